#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody_2d.h"

namespace ragdoll {

class RagdollCreature;

// The horizontal push that walk clips add to the leg gait, on the creature's object. `drive` is a
// fraction of the friction limit µ·M·g of the body (M: the limbs still held by their muscles),
// signed by direction; below the limit the feet keep their grip, at or above it they slide and the
// body would speed up without end, so it is capped just under. The limit is recomputed every step,
// so a lost limb lowers the push with the mass. No push in the air or once the pushed limb is limp.
// When the drive ends, `stopBrake` (a multiple of the same limit, 0: none) slows every held limb
// alike to a stand instead of letting the body coast on, so a walker stops about where it stopped
// driving; it ends at a stand, so it may exceed the limit without ever pushing the body back.
class RagdollWalkDrive : public engine::Component {
public:
    // Largest share of the friction limit that is ever applied.
    static constexpr float kMaxDrive = 0.9f;

    float drive = 0;        // animated: + pushes toward +x
    float friction = 0.6f;  // µ between the feet and the ground
    float stopBrake = 0;    // multiple of the friction limit that brakes a walk to a stand
    // The pushed body; when unset, the creature's centre limb.
    engine::Ref<engine::Rigidbody2D> body;

    // The force this step would apply (x only), for tests and tuning.
    float CurrentForce() const;

    void FixedUpdate() override;

private:
    engine::Rigidbody2D* PushedBody(const RagdollCreature& creature) const;
    // Slows every held limb alike, toward a stand, by at most stopBrake of the friction limit;
    // false once the body stands (or has nothing held). Only called on the ground.
    bool Brake(const RagdollCreature& creature) const;

    // Seconds the brake may still act: a walk's stop takes well under this, and a body that is
    // carried on (by a mount, say) is not held back for long.
    static constexpr float kMaxBrakeSeconds = 1.0f;
    float brakeLeft_ = 0;
};

}  // namespace ragdoll
