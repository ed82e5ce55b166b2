#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_action.h"
#include "engine/input/input_system.h"
#include "engine/physics/rigidbody_2d.h"
#include "ragdoll/input_system_switcher.h"
#include "ragdoll/ragdoll_creature.h"
#include "ragdoll/ragdoll_creature_controller.h"
#include "ragdoll/ragdoll_creature_movement.h"
#include "tests/ragdoll/ragdoll_scene.h"

namespace ragdoll::test {

// A two-limb walker in a world without gravity: a heavy chest (the centre limb) and a foot that
// probes for ground 2.4 below itself, so the body counts as grounded over a ground box without
// touching it and nothing but the controller changes its velocities.
struct Walker {
    engine::GameObject* root = nullptr;
    RagdollCreature* creature = nullptr;
    RagdollCreatureController* controller = nullptr;
    RagdollLimb* chest = nullptr;
    RagdollLimb* foot = nullptr;

    engine::Rigidbody2D& com() const { return *chest->rigidbody; }
    engine::Rigidbody2D& footBody() const { return *foot->rigidbody; }
};

class WalkScene : public RagdollScene {
public:
    static constexpr float kChestMass = 200;  // a jump impulse of 200 adds 1 m/s
    static constexpr float kFootMass = 1;

    WalkScene() {
        world().SetGravity({0, 0});
        input().SetSdlPolling(false);
    }
    ~WalkScene() {
        engine::Input::SetPollingEnabled(true);
        InputSystemSwitcher::UseNewInputSystem = false;
    }

    engine::InputSystem& input() { return scene().GetSystem<engine::InputSystem>(); }

    // `grounded`: a ground box under the probe; otherwise nothing below at all.
    Walker MakeWalker(const std::string& name, engine::Vector2 at, bool grounded,
                      RagdollCreatureMovement* movement = nullptr) {
        if (grounded) Ground({at.x, at.y - 3.0f}, {40, 0.5f});
        Walker w;
        w.root = scene().CreateGameObject(name);
        w.root->SetActive(false);
        w.chest = Limb("Chest", at, w.root->transform(), 1, {0.4f, 0.6f});
        w.chest->isCenterOfRagdoll = true;
        w.foot = Limb("Foot", {at.x, at.y - 0.6f}, w.root->transform(), 1, {0.1f, 0.3f});
        w.foot->isActiveGroundDetection = true;
        w.foot->groundLayer.value = 1u << kGroundLayer;
        w.foot->groundCheckOriginOffset = {0, -2.4f};
        w.foot->groundCheckRadius = 0.3f;
        w.creature = w.root->AddComponent<RagdollCreature>();
        // Muscles stay as they are: the stand-up damping would touch the vertical velocities.
        w.creature->deactivateMusclesInAir = false;
        w.controller = w.root->AddComponent<RagdollCreatureController>();
        w.controller->movement = movement;
        w.root->SetActive(true);
        w.com().SetMass(kChestMass);
        w.footBody().SetMass(kFootMass);
        return w;
    }

    // Runs until the creature's grounded flag is current and the limbs' stand-up is over.
    void Settle() { Frames(20); }

    static engine::InputActionContext Move(engine::Vector2 value) {
        engine::InputActionContext c;
        c.phase = engine::InputActionPhase::Performed;
        c.value = value;
        return c;
    }

    // The action path with a fixed movement input.
    static void Hold(Walker& w, engine::Vector2 value) {
        w.controller->SetUseNewInputSystem(true);
        w.controller->OnMove(Move(value));
    }

    static void SetAllVelocities(Walker& w, engine::Vector2 com, engine::Vector2 foot) {
        w.com().SetVelocity(com);
        w.footBody().SetVelocity(foot);
    }
};

}  // namespace ragdoll::test
