#include "ragdoll/ragdoll_walk_drive.h"

#include <algorithm>
#include <cmath>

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
    return share * friction * mass * g;
}

void RagdollWalkDrive::FixedUpdate() {
    const float force = CurrentForce();
    if (force == 0) return;
    const auto* creature = GetComponent<RagdollCreature>();
    PushedBody(*creature)->AddForce(engine::Vector2(force, 0));
}

}  // namespace ragdoll
