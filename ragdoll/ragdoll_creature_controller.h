#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"
#include "ragdoll/i_ragdoll_creature_controller.h"
#include "ragdoll/ragdoll_creature.h"
#include "ragdoll/ragdoll_creature_movement.h"

namespace ragdoll {

// Puts a creature under walk and jump control: builds the controller for the RagdollCreature on
// its own object when it wakes and hands it the frame, the physics step and the move action.
class RagdollCreatureController : public engine::Component, public IRagdollCreatureController {
public:
    // The tuning record; when unset the controller uses a default one of its own.
    engine::Ref<RagdollCreatureMovement> movement;
    std::unique_ptr<IRagdollCreatureController> controller;
    // Effects kept with the body for its walk and jump (not played by the controller).
    bool playWalkEffect = false;
    engine::Ref<engine::ParticleSystem> walkParticleSystem;
    bool playJumpEffect = false;
    engine::Ref<engine::ParticleSystem> jumpParticleSystem;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    // The move action's callback (every phase): its 2D value is the movement input.
    void OnMove(const engine::InputActionContext& context) override;

    bool UseNewInputSystem() override;
    void SetUseNewInputSystem(bool useNewInputSystem) override;

    void OnRagdollLimbCollisionEnter2D(engine::Object*, const engine::Collision2D&) override {}
    void OnRagdollLimbCollisionExit2D(engine::Object*, const engine::Collision2D&) override {}
    void OnTriggerEnter2D(engine::Collider2D&) override {}
    void OnTriggerExit2D(engine::Collider2D&) override {}

private:
    engine::Ref<RagdollCreature> ragdollCreature_;
};

}  // namespace ragdoll
