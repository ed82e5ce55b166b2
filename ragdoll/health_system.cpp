#include "ragdoll/health_system.h"

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics/joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "ragdoll/health.h"
#include "ragdoll/ragdoll_creature.h"
#include "ragdoll/ragdoll_limb.h"
#include "ragdoll/touched_weapon.h"

namespace ragdoll {

namespace {
// Each limb of a dead creature is pushed by a random force of up to this much on each axis.
constexpr int kScatterForce = 300;
}  // namespace

void HealthSystem::Update() {
    engine::Scene* s = scene();
    if (!s) return;
    engine::Ref<HealthSystem> self(this);
    subscriptions_.SubscribeNew(*s, [self](RagdollLimb* limb, const engine::Collision2D& report) {
        // The creatures outlive a system that is being removed: its listener goes quiet at once.
        if (self && !self->IsBeingDestroyed()) self->doHitDamage(limb, report);
    });
}

void HealthSystem::OnDestroy() {
    subscriptions_.UnsubscribeAll();
}

void HealthSystem::doHitDamage(RagdollLimb* limb, const engine::Collision2D& report) {
    if (!limb) return;
    RagdollCreature* creature = limb->GetRootParent();
    if (!creature || creature->isDead) return;
    auto* health = creature->GetComponent<Health>();
    if (!health) return;
    IWeapon* weapon = TouchedWeapon(report);
    if (!weapon || weapon->GetWeaponType() == WeaponType::Harmless) return;
    const int damage = weapon->GetDamage();
    if (health->health - damage >= 1) {
        health->health -= damage;
        return;
    }
    health->health = 0;
    Kill(*creature);
}

void HealthSystem::Kill(RagdollCreature& creature) {
    creature.DeactivateAllMuscles();
    creature.isDead = true;
    OnDeath.Invoke(creature.gameObject());
    // By index: a death listener may have changed the list.
    engine::Random& random = engine::Random::Global();
    for (size_t i = 0; i < creature.ragdollLimbs.size(); ++i) {
        RagdollLimb* limb = creature.ragdollLimbs[i].get();
        if (!limb) continue;
        if (auto* joint = limb->GetComponent<engine::Joint2D>()) joint->SetEnabled(false);
        const int x = random.Range(-kScatterForce, kScatterForce);
        const int y = random.Range(-kScatterForce, kScatterForce);
        if (limb->rigidbody)
            limb->rigidbody->AddForce({static_cast<float>(x), static_cast<float>(y)});
    }
}

}  // namespace ragdoll
