/*
 * Each physics step either pushes one body along x or slows all held limbs together. FixedUpdate
 * chooses: a nonzero drive applies CurrentForce to PushedBody and refills the brake time, while a
 * zero drive spends that time on Brake. Both paths sum mass over the same limbs, those with an
 * active muscle and a rigidbody, so the two filters must stay alike for push and brake to share
 * one friction limit.
 */
#include "ragdoll/ragdoll_walk_drive.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "ragdoll/ragdoll_creature.h"

namespace ragdoll {

engine::Rigidbody2D* RagdollWalkDrive::PushedBody(const RagdollCreature& creature) const {
    if (engine::Rigidbody2D* b = body.get()) return b;
    RagdollLimb* center = creature.centerOfMass.get();
    return center ? center->rigidbody.get() : nullptr;
}

float RagdollWalkDrive::CurrentForce() const {
    const auto* creature = GetComponent<RagdollCreature>();
    if (drive == 0 || !creature || !creature->isGrounded) return 0;
    engine::Rigidbody2D* pushed = PushedBody(*creature);
    if (!pushed) return 0;
    float mass = 0;
    bool pushedHeld = false;
    for (const auto& limb : creature->ragdollLimbs) {
        if (!limb || !limb->isMuscleActive || !limb->rigidbody) continue;
        mass += limb->rigidbody->mass();
        if (limb->rigidbody.get() == pushed) pushedHeld = true;
    }
    if (!pushedHeld) return 0;
    const float g = std::fabs(engine::Physics2D::gravity().y);
    const float share = std::clamp(drive, -kMaxDrive, kMaxDrive);
    // With drive 0.5, friction 0.6, mass 10 and g 9.81 this gives 29.43; a drive of 1.5 counts as
    // 0.9.
    return share * friction * mass * g;
}

void RagdollWalkDrive::FixedUpdate() {
    const auto* creature = GetComponent<RagdollCreature>();
    if (drive != 0) {
        // Refilled on every driven step, even one whose force is 0, so the countdown starts from
        // the last step with a drive.
        brakeLeft_ = stopBrake > 0 ? kMaxBrakeSeconds : 0;
        const float force = CurrentForce();
        // A nonzero force implies that CurrentForce found both the creature and the pushed body,
        // hence no null checks here.
        if (force != 0) PushedBody(*creature)->AddForce(engine::Vector2(force, 0));
        return;
    }
    if (brakeLeft_ <= 0) return;
    // Counted before the ground check, so time in the air uses up the brake as well.
    brakeLeft_ -= engine::Time::deltaTime();
    // Off the ground (a stride's hop, a knock-back) nothing can brake: the brake waits for the
    // landing instead of giving up, or a walk that ends mid-hop would coast on.
    if (creature && !creature->isGrounded) return;
    if (!creature || !Brake(*creature)) brakeLeft_ = 0;
}

bool RagdollWalkDrive::Brake(const RagdollCreature& creature) const {
    float mass = 0;
    float momentum = 0;
    for (const auto& limb : creature.ragdollLimbs) {
        if (!limb || !limb->isMuscleActive || !limb->rigidbody) continue;
        mass += limb->rigidbody->mass();
        momentum += limb->rigidbody->mass() * limb->rigidbody->velocity().x;
    }
    if (mass <= 0) return false;
    // Mass-weighted mean: 2 kg at speed 3 and 1 kg at rest give 2.
    const float speed = momentum / mass;
    constexpr float kStandingSpeed = 0.02f;
    if (std::fabs(speed) < kStandingSpeed) return false;
    const float g = std::fabs(engine::Physics2D::gravity().y);
    const float step = engine::Time::fixedDeltaTime();
    // It never overshoots a stand, so unlike the drive it may exceed the friction limit.
    const float most = std::max(stopBrake, 0.0f) * friction * g;
    // The second term would stop the mean motion within one step. With a limit of 11.8 and a step
    // of 0.02, speed 0.1 needs only 5 and gets it, while speed 1 would need 50 and is held to
    // 11.8.
    const float slow = std::min(most, std::fabs(speed) / step);
    const float ax = speed > 0 ? -slow : slow;
    for (const auto& limb : creature.ragdollLimbs) {
        if (!limb || !limb->isMuscleActive || !limb->rigidbody) continue;
        // Scaling by each limb's mass gives all of them the same acceleration, so braking does not
        // pull the limbs apart.
        limb->rigidbody->AddForce(engine::Vector2(limb->rigidbody->mass() * ax, 0));
    }
    return true;
}

}  // namespace ragdoll
