/*
 * Contact events drive this code once Update has subscribed doColorSplat to each creature it has
 * not met before. doColorSplat filters a contact and picks the effects by weapon type; SpawnSplats
 * and SpawnBulletHit work out colour, place and rotation; PlayEffect fills the slot through
 * MakeEffect if needed and plays it. The two slots are shared by all creatures, so a new hit moves
 * an effect that may still be playing for an earlier one.
 */
#include "ragdoll/color_splat_system.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "ragdoll/ragdoll_creature.h"
#include "ragdoll/ragdoll_limb.h"
#include "ragdoll/template_spawn.h"
#include "ragdoll/touched_weapon.h"

namespace ragdoll {

using engine::Vector3;

void ColorSplatSystem::Update() {
    subscriptions_.SubscribeNew(*this, &ColorSplatSystem::doColorSplat);
}

void ColorSplatSystem::OnDestroy() {
    subscriptions_.UnsubscribeAll();
}

void ColorSplatSystem::doColorSplat(RagdollLimb* limb, const engine::Collision2D& report) {
    if (!limb) return;
    IWeapon* weapon = TouchedWeapon(report);
    if (!weapon) return;
    // A limb with no root creature passes this test and is still painted. HealthSystem listens to
    // the same event and sets isDead while handling it, so if its listener runs first, the killing
    // hit paints nothing.
    if (RagdollCreature* creature = limb->GetRootParent(); creature && creature->isDead) return;
    // Effects go where the contact began; a report without points has nowhere to put them.
    if (report.contacts.empty()) return;
    switch (weapon->GetWeaponType()) {
        case WeaponType::Bullet:
            // Both effects can run for one bullet because each has its own slot.
            SpawnSplats(*limb, report);
            SpawnBulletHit(*limb, report);
            break;
        case WeaponType::Meele:
            SpawnSplats(*limb, report);
            break;
        case WeaponType::Harmless:
            break;
    }
}

void ColorSplatSystem::SpawnSplats(RagdollLimb& limb, const engine::Collision2D& report) {
    // The limb's sprite supplies the colour, so a limb without a renderer gets no effect.
    auto* renderer = limb.GetComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    const engine::Vector2 point = report.contacts[0].point;
    // The touched collider may no longer exist by now; the splat then plays unrotated.
    engine::GameObject* touched = report.collider ? report.collider->gameObject() : nullptr;
    const engine::Quaternion rotation =
        touched ? touched->transform()->rotation() : engine::Quaternion::Identity();
    PlayEffect(splatParticles_, colorSplatParticleSystemPrefab, renderer->color,
               Vector3(point.x, point.y, 0), rotation);
}

// Reads contacts[0] unchecked, relying on doColorSplat having turned away reports without points.
void ColorSplatSystem::SpawnBulletHit(RagdollLimb& limb, const engine::Collision2D& report) {
    auto* renderer = limb.GetComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    const engine::ContactPoint2D& contact = report.contacts[0];
    // The effect's forward axis follows the bullet (zero motion leaves it unturned).
    const engine::Quaternion rotation = engine::Quaternion::LookRotation(
        Vector3(contact.relativeVelocity.x, contact.relativeVelocity.y, 0));
    PlayEffect(hitParticles_, hitParticleSystemPrefab, renderer->color,
               Vector3(contact.point.x, contact.point.y, 0), rotation);
}

void ColorSplatSystem::PlayEffect(engine::Ref<engine::ParticleSystem>& slot,
                                  const std::string& templateName, const engine::Color& color,
                                  const Vector3& position, const engine::Quaternion& rotation) {
    // One removed earlier in this frame is still readable but about to go: make a new one.
    if (!slot || slot->IsBeingDestroyed()) slot = MakeEffect(templateName);
    // Still null when MakeEffect failed. The slot stays empty, so the next hit asks again and is
    // stopped by failed_.
    engine::ParticleSystem* effect = slot.get();
    if (!effect) return;
    // Colour and placement are set before Play so that the particles it starts already use them.
    effect->startColor = color;
    effect->transform()->SetPositionAndRotation(position, rotation);
    effect->Play();
}

engine::ParticleSystem* ColorSplatSystem::MakeEffect(const std::string& templateName) {
    // Having no scene is not recorded as a failure, so a later hit can still make the effect.
    engine::Scene* s = scene();
    // A template that gave no effect once never will: no new instance on every hit.
    if (!s || failed_.count(templateName)) return nullptr;
    std::string error;
    engine::Ref<engine::GameObject> instance = SpawnTemplate(*s, templateName, &error);
    if (!instance) {
        Fail(templateName, error);
        return nullptr;
    }
    auto* effect = instance->GetComponentInChildren<engine::ParticleSystem>(true);
    if (!effect) {
        Fail(templateName, "the template has no ParticleSystem");
        // The instance is of no use without a particle system and would otherwise stay in the
        // scene. The return below then yields null.
        s->Destroy(instance.get());
    }
    return effect;
}

void ColorSplatSystem::Fail(const std::string& templateName, const std::string& why) {
    failed_.insert(templateName);
    engine::Log::Error(engine::Str("ColorSplatSystem on '", gameObject()->name(),
                                   "': no effect from '", templateName, "': ", why));
}

}  // namespace ragdoll
