/*
 * Turns movement input into velocities, gravity scales and jump impulses for a ragdoll. Input
 * comes from OnMove's stored value or from polled axes, chosen by a flag in the movement record.
 * Update only feeds the walk animation, while FixedUpdate does the physics: Walk first, then Jump,
 * which can copy the centre's freshly blended speed to the limbs. Both get their tuning through
 * movement(), which also copes with a shared record vanishing.
 */
#include "ragdoll/abstract_ragdoll_creature_controller.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody_2d.h"
#include "ragdoll/input_polling.h"
#include "ragdoll/input_system_switcher.h"

namespace ragdoll {

namespace {

// The bodies of the creature's limbs that still exist.
std::vector<engine::Rigidbody2D*> LimbBodies(const RagdollCreature& creature) {
    // Raw pointers, gathered anew for each use, since limbs can disappear between steps.
    std::vector<engine::Rigidbody2D*> bodies;
    for (const auto& limb : creature.ragdollLimbs)
        if (limb && limb->rigidbody) bodies.push_back(limb->rigidbody.get());
    return bodies;
}

}  // namespace

AbstractRagdollCreatureController::AbstractRagdollCreatureController(
    RagdollCreature* ragdollCreature, RagdollCreatureMovement* movement)
    : ragdollCreature_(ragdollCreature), movement_(movement) {
    // Made before the next call, because movement() would take a missing record for a destroyed
    // one and log a warning.
    if (!movement) ownMovement_ = std::make_unique<RagdollCreatureMovement>();
    // With a shared record this writes the flag into it for everyone who uses that record.
    SetUseNewInputSystem(InputSystemSwitcher::UseNewInputSystem);
}

AbstractRagdollCreatureController::~AbstractRagdollCreatureController() = default;

RagdollCreatureMovement& AbstractRagdollCreatureController::movement() {
    if (RagdollCreatureMovement* shared = movement_.get()) {
        lastUseNewInputSystem_ = shared->useNewInputSystem;
        return *shared;
    }
    // Entered at most once, since ownMovement_ then stays set; so the warning appears a single
    // time.
    if (!ownMovement_) {
        // The shared record was destroyed under us: go on with the defaults on the same path.
        ownMovement_ = std::make_unique<RagdollCreatureMovement>();
        ownMovement_->useNewInputSystem = lastUseNewInputSystem_;
        const RagdollCreature* creature = ragdollCreature_.get();
        engine::Log::Warning(engine::Str(
            "ragdoll creature '", creature ? creature->gameObject()->name() : "(gone)",
            "': its RagdollCreatureMovement was destroyed, walking on with the default tuning"));
    }
    return *ownMovement_;
}

bool AbstractRagdollCreatureController::UseNewInputSystem() {
    return movement().useNewInputSystem;
}

void AbstractRagdollCreatureController::SetUseNewInputSystem(bool useNewInputSystem) {
    movement().useNewInputSystem = useNewInputSystem;
    // Must come second: for a shared record, movement() first stores the old flag here.
    lastUseNewInputSystem_ = useNewInputSystem;
}

void AbstractRagdollCreatureController::OnMove(const engine::InputActionContext& context) {
    // Held until the next event, so a steady input needs no repeated calls.
    moveInput_ = context.ReadValue();
}

engine::Vector2 AbstractRagdollCreatureController::GetMovementInput() {
    if (movement().useNewInputSystem) return moveInput_;
    return {InputPolling::Axis(kHorizontalAxis), InputPolling::Axis(kVerticalAxis)};
}

engine::Vector2 AbstractRagdollCreatureController::GetHorizontalMovementInput() {
    return {GetMovementInput().x, 0};
}

engine::Vector2 AbstractRagdollCreatureController::GetVertivalMovementInput() {
    return {0, GetMovementInput().y};
}

// Reads the sources itself, so overriding GetMovementInput changes the walking input but not what
// triggers a jump.
float AbstractRagdollCreatureController::GetJumpMovementInput() {
    if (movement().useNewInputSystem) return moveInput_.y;
    return InputPolling::Axis(kVerticalAxis);
}

void AbstractRagdollCreatureController::Update() {
    RagdollCreature* creature = ragdollCreature_.get();
    if (!creature || creature->isDead) return;
    creature->PlayWalkAnimation(GetMovementInput());
}

void AbstractRagdollCreatureController::FixedUpdate() {
    RagdollCreature* creature = ragdollCreature_.get();
    if (!creature) return;
    // Dead limbs get scale 1 on each step, replacing the scale the last walking phase left on
    // them.
    if (creature->isDead) {
        for (engine::Rigidbody2D* body : LimbBodies(*creature)) body->SetGravityScale(1);
        return;
    }
    const float h = GetHorizontalMovementInput().x;
    RagdollLimb* center = creature->centerOfMass.get();
    engine::Rigidbody2D* com = center ? center->rigidbody.get() : nullptr;
    if (!com) return;
    Walk(*creature, *com, h);
    Jump(*creature, *com, h);
}

void AbstractRagdollCreatureController::Walk(RagdollCreature& creature, engine::Rigidbody2D& com,
                                             float h) {
    const RagdollCreatureMovement& m = movement();
    const bool grounded = creature.isGrounded;
    const float speed = static_cast<float>(grounded ? m.movementSpeed : m.jumpMovementSpeed);
    const float step = engine::Time::fixedDeltaTime();
    const std::vector<engine::Rigidbody2D*> bodies = LimbBodies(creature);

    if (m.isSmootherWalking && grounded) {
        // Settles the feet's bounce: each step takes the vertical velocity part of the way to 0.
        for (const auto& limb : creature.ragdollLimbs) {
            if (!limb || !limb->rigidbody || !limb->isMuscleActive ||
                !limb->isActiveGroundDetection)
                continue;
            engine::Rigidbody2D& body = *limb->rigidbody;
            const engine::Vector2 v = body.velocity();
            // Starts at 0 for each limb and step, so the damping carries nothing over.
            float rate = 0;
            body.SetVelocity({v.x, engine::Mathf::SmoothDamp(v.y, 0, rate, step, step)});
        }
    }

    for (engine::Rigidbody2D* body : bodies) {
        // At exactly 0 in the air neither branch applies and the last scale stays.
        const float vy = body->velocity().y;
        if (grounded)
            body->SetGravityScale(m.groundGravityScale);
        else if (vy < 0)
            body->SetGravityScale(m.fallGravityScale);
        else if (vy > 0)
            body->SetGravityScale(m.jumpGravityScale);
    }

    const engine::Vector2 before = com.velocity();
    const bool switching = (h < 0 && before.x > 0) || (before.x < 0 && h > 0);
    if (m.isRemoveXVelocityBeforeDirectionSwitch && switching) {
        // Every limb takes the centre's vertical velocity, so the body turns as one.
        for (engine::Rigidbody2D* body : bodies) body->SetVelocity({0, before.y});
    }

    // Moves the centre's speed towards h * speed by the share t, clamped to 1 so a large factor
    // cannot overshoot. With speed 5, h -1, step 0.02 and factor 10, t is 0.2: from 4 the speed
    // becomes 2.2, or -1 when the step above has zeroed it first.
    const float t = engine::Mathf::Clamp01(step * static_cast<float>(m.movementLerpFactor));
    // Read again, because the direction switch may have changed it since `before`.
    const engine::Vector2 v = com.velocity();
    com.SetVelocity({v.x + (h * speed - v.x) * t, v.y});
}

void AbstractRagdollCreatureController::Jump(RagdollCreature& creature, engine::Rigidbody2D& com,
                                             float h) {
    const RagdollCreatureMovement& m = movement();
    const float now = engine::Time::time();
    // lastJumpTime_ starts at 0, so the delay also holds back a jump in the first moments of game
    // time.
    if (!(GetJumpMovementInput() > 0) || !creature.isGrounded || now < lastJumpTime_ + m.jumpDelay)
        return;
    if (m.isRemoveYVelocityBeforeJumping) {
        const float vx = com.velocity().x;
        for (engine::Rigidbody2D* body : LimbBodies(creature)) body->SetVelocity({vx, 0});
    }
    const float force = static_cast<float>(m.jumpForce);
    // h tilts the jump and adds to its strength: with force 10 and h 0.5 the impulse is (5, 10).
    com.AddForce({h * force, force}, engine::ForceMode2D::Impulse);
    lastJumpTime_ = now;
}

}  // namespace ragdoll
