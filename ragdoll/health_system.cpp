#include "ragdoll/health_system.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/random.h"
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
    subscriptions_.SubscribeNew(*this, &HealthSystem::doHitDamage);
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
    // Wide enough for any health and damage a template can hold; a heal stops at the top.
    const int64_t left = int64_t{health->health} - weapon->GetDamage();
    if (left >= 1) {
        health->health = static_cast<int>(std::min<int64_t>(left, std::numeric_limits<int>::max()));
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
