/*
 * One call to interact is one attempted shot: it spawns the bullet at the muzzle, hands it the
 * rifle's damage, sets its velocity and pushes the carrier the opposite way. Each check that fails
 * logs the rifle's name with a reason and ends the attempt.
 */
#include "ragdoll/sniper.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody_2d.h"
#include "ragdoll/sniper_bullet.h"
#include "ragdoll/template_spawn.h"

namespace ragdoll {

void Sniper::interact(engine::GameObject* parent) {
    // The last shot time starts at 0, so with a delay of 2 the rifle also refuses to fire before
    // game second 2.
    if (engine::Time::time() < lastShotTime_ + shootDelay) return;
    engine::Scene* s = scene();
    engine::Transform* muzzle = startPosition ? startPosition->transform() : nullptr;
    auto fail = [this](const std::string& why) {
        engine::Log::Error(engine::Str("rifle '", gameObject()->name(), "': ", why));
    };
    if (!s || !muzzle) return fail("no muzzle (startPosition) to fire from");
    // The barrel's direction is the line from the rifle's origin to the muzzle, not the muzzle's
    // rotation, so the two points must differ in x or y.
    const engine::Vector3 from = muzzle->position() - transform()->position();
    std::string error;
    engine::Ref<engine::GameObject> bullet =
        SpawnTemplate(*s, bulletPrefab, muzzle->position(), muzzle->rotation(), &error);
    if (!bullet) return fail("bullet " + error);
    auto* body = bullet->GetComponent<engine::Rigidbody2D>();
    if (!body) {
        // It could never fly, and every shot would leave one more of them behind.
        s->Destroy(bullet.get());
        return fail("bullet template '" + bulletPrefab + "' has no Rigidbody2D");
    }
    // Optional: a template without a SniperBullet still flies, but carries no damage from the
    // rifle.
    if (auto* round = bullet->GetComponent<SniperBullet>()) round->SetDamage(damage);
    const engine::Vector2 dir = engine::Vector2(from.x, from.y).Normalized();
    body->SetVelocity(dir * bulletSpeed);
    if (engine::Rigidbody2D* carrier =
            parent ? parent->GetComponent<engine::Rigidbody2D>() : nullptr)
        carrier->AddForce(-dir * recoil);
    // Reached only after a completed shot, so a failed one does not start the delay.
    lastShotTime_ = engine::Time::time();
}

}  // namespace ragdoll
