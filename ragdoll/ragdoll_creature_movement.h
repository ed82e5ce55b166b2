#pragma once

#include "engine/core/component.h"

namespace ragdoll {

// The walk and jump tuning of creatures. One record may serve several creatures (they name the
// object that holds it), so a change through one of them, the input path included, reaches all.
class RagdollCreatureMovement : public engine::Component {
public:
    int movementSpeed = 18;       // target ground speed at full input, units/s
    int movementLerpFactor = 25;  // approach rate to the target speed, per second
    int jumpMovementSpeed = 8;    // target speed in the air
    float jumpDelay = 0.75f;      // seconds between two jumps at least
    int jumpForce = 200;          // jump impulse, on both axes
    float jumpGravityScale = 2;   // every limb while rising
    float fallGravityScale = 2;   // every limb while falling
    float groundGravityScale = 0.5f;
    bool isRemoveYVelocityBeforeJumping = true;
    bool isRemoveXVelocityBeforeDirectionSwitch = true;
    bool isSmootherWalking = false;  // damps the bounce of the ground-probing limbs
    bool useNewInputSystem = false;  // input path of every controller using this record
};

}  // namespace ragdoll
