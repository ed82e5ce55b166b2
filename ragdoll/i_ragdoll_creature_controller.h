#pragma once

#include "engine/core/object.h"
#include "engine/input/input_action.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "ragdoll/input_system.h"

namespace ragdoll {

// What drives a ragdoll creature from movement input: the frame and physics-step work, the move
// action's callback and the body's contacts.
class IRagdollCreatureController : public IInputSystem {
public:
    virtual void Update() = 0;
    virtual void FixedUpdate() = 0;
    virtual void OnMove(const engine::InputActionContext& context) = 0;
    virtual void OnRagdollLimbCollisionEnter2D(engine::Object* sender,
                                               const engine::Collision2D& collision) = 0;
    virtual void OnRagdollLimbCollisionExit2D(engine::Object* sender,
                                              const engine::Collision2D& collision) = 0;
    virtual void OnTriggerEnter2D(engine::Collider2D& other) = 0;
    virtual void OnTriggerExit2D(engine::Collider2D& other) = 0;
};

}  // namespace ragdoll
