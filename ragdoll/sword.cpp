/*
 * A swing pushes the carrier, if it has a rigidbody, and starts the Hit routine, which opens and
 * closes the time in which the sword counts as a melee weapon. The delay runs from the start of
 * the swing.
 */
#include "ragdoll/sword.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody_2d.h"

namespace ragdoll {

void Sword::interact(engine::GameObject* parent) {
    if (engine::Time::time() < lastHitTime_ + hitDelay) return;
    if (engine::Rigidbody2D* body =
            parent ? parent->GetComponent<engine::Rigidbody2D>() : nullptr) {
        // Brings the angle into -180..180; fmod keeps the sign, so 630 becomes 270 and then -90,
        // and -270 becomes 90.
        float angle = std::fmod(body->rotation(), 360.0f);
        if (angle > 180) angle -= 360;
        if (angle < -180) angle += 360;
        // (0, -1) turned by the body's angle: its own downward axis.
        const float radians = angle * engine::Mathf::Deg2Rad;
        // At 90 degrees this is (1, 0), a push toward +x.
        body->AddForce(engine::Vector2(std::sin(radians), -std::cos(radians)) * hitForce);
    }
    StartRoutine(Hit());
    lastHitTime_ = engine::Time::time();
}

engine::Routine Sword::Hit() {
    weaponType_ = WeaponType::Meele;
    co_await engine::Seconds{kHitSeconds};
    // Ends as harmless whatever the type was before the swing, so a melee type set by a template
    // does not outlast the first one.
    weaponType_ = WeaponType::Harmless;
}

}  // namespace ragdoll
