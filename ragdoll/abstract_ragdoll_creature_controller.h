#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/core/vector2.h"
#include "ragdoll/i_ragdoll_creature_controller.h"
#include "ragdoll/ragdoll_creature.h"
#include "ragdoll/ragdoll_creature_movement.h"

namespace ragdoll {

// Walks and jumps one creature from a 2D movement input: walking sets the centre limb's velocity
// alone (the other limbs follow through joints and muscles), a jump is one impulse on it, and the
// gravity of every limb follows the phase (on the ground, rising, falling).
class AbstractRagdollCreatureController : public IRagdollCreatureController {
public:
    // Polled axes of the movement input.
    static constexpr const char* kHorizontalAxis = "Horizontal";
    static constexpr const char* kVerticalAxis = "Vertical";

    // Without a movement record the controller uses a fresh default one of its own. Either way
    // the record takes the process-wide input path.
    AbstractRagdollCreatureController(RagdollCreature* ragdollCreature,
                                      RagdollCreatureMovement* movement);
    ~AbstractRagdollCreatureController() override;

    bool UseNewInputSystem() override;
    void SetUseNewInputSystem(bool useNewInputSystem) override;

    void Update() override;
    void FixedUpdate() override;
    void OnMove(const engine::InputActionContext& context) override;
    void OnRagdollLimbCollisionEnter2D(engine::Object*, const engine::Collision2D&) override {}
    void OnRagdollLimbCollisionExit2D(engine::Object*, const engine::Collision2D&) override {}
    void OnTriggerEnter2D(engine::Collider2D&) override {}
    void OnTriggerExit2D(engine::Collider2D&) override {}

    virtual engine::Vector2 GetVertivalMovementInput();
    virtual engine::Vector2 GetMovementInput();
    virtual float GetJumpMovementInput();
    virtual engine::Vector2 GetHorizontalMovementInput();

    // The record in use (a shared one, or the controller's own default).
    RagdollCreatureMovement& movement();
    float lastJumpTime() const { return lastJumpTime_; }

private:
    void Walk(RagdollCreature& creature, engine::Rigidbody2D& com, float h);
    void Jump(RagdollCreature& creature, engine::Rigidbody2D& com, float h);

    engine::Ref<RagdollCreature> ragdollCreature_;
    engine::Ref<RagdollCreatureMovement> movement_;
    // The default record when none was given, or once the shared one is destroyed.
    std::unique_ptr<RagdollCreatureMovement> ownMovement_;
    bool lastUseNewInputSystem_ = false;  // kept for a shared record that goes away
    float lastJumpTime_ = 0;
    engine::Vector2 moveInput_;
};

}  // namespace ragdoll
