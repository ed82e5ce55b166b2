#pragma once

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/template.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/input/register_input_components.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "ragdoll/input_system_switcher.h"
#include "tests/ragdoll/ragdoll_scene.h"

namespace ragdoll::test {

// A weightless player: a creature with 20 health, a chest with the reach and the hands' Interact,
// and a hand (layer 10) that grabs on layer 10 at its tip. Its actions call the grab and the
// Interact by name; Drop (key Q) lets go of the held item.
inline constexpr const char* kPlayerTemplate = R"({"name": "Player", "components": [
    {"type": "PlayerInput", "actions": [
      {"name": "Grab", "type": "Button", "bindings": ["mouse/right"],
       "onAction": [{"target": "Hand", "method": "OnGrab"}]},
      {"name": "Interact", "type": "Button", "bindings": ["key/e"],
       "onAction": [{"target": "Chest/Reach", "method": "OnInteract"}]},
      {"name": "Attack", "type": "Button", "bindings": ["mouse/left"],
       "onAction": [{"target": "Chest/Reach", "method": "OnAttack"}]},
      {"name": "Drop", "type": "Button", "bindings": ["key/q"],
       "onAction": [{"target": "Chest/Reach", "method": "Reset"}]}]},
    {"type": "Health", "health": 20},
    {"type": "RagdollCreature", "deactivateMusclesInAir": false}],
  "children": [
    {"name": "Chest", "components": [
        {"type": "Rigidbody2D", "gravityScale": 0},
        {"type": "BoxCollider2D", "size": [0.4, 0.6]},
        {"type": "RagdollLimb", "isMuscleActive": false}],
     "children": [{"name": "Reach", "components": [
        {"type": "CircleCollider2D", "radius": 1.2, "isTrigger": true},
        {"type": "Interact", "root": ".", "position": "Hand", "parent": "Chest"}]}]},
    {"name": "Hand", "layer": 10, "transform": {"position": [0.5, 0, 0]}, "components": [
        {"type": "Rigidbody2D", "gravityScale": 0},
        {"type": "BoxCollider2D", "size": [0.1, 0.1]},
        {"type": "RagdollLimb", "isMuscleActive": false},
        {"type": "Grab", "grabMode": "Spring", "springfrequency": 3, "grabPoint": "Hand/Tip",
         "grabLayer": {"value": 1024}}],
     "children": [{"name": "Tip", "transform": {"position": [0.05, -0.05, 0]}}]}]})";

// A ragdoll scene whose input comes from a script and whose templates come from `templates`.
class HoldScene : public ::testing::Test, protected RagdollScene {
protected:
    void SetUp() override {
        engine::RegisterInputComponents();
        input = &scene().GetSystem<engine::InputSystem>();
        input->SetSdlPolling(false);
        scene().SetTemplateResolver(
            [this](const std::string& name) -> std::shared_ptr<const engine::Template> {
                auto it = templates.find(name);
                return it == templates.end() ? nullptr : it->second;
            });
    }
    void TearDown() override {
        engine::Input::SetPollingEnabled(true);
        InputSystemSwitcher::UseNewInputSystem = false;
    }

    void Weightless() { engine::Physics2D::SetGravity({0, 0}); }
    engine::ScriptedInput& script() { return input->script(); }

    void AddTemplate(const std::string& name, const std::string& json) {
        std::string error;
        templates[name] = engine::Template::Parse(name, json, &error);
        ASSERT_TRUE(templates[name]) << error;
    }

    // A trigger circle on `owner` (it joins the body of its nearest ancestor).
    engine::CircleCollider2D* Trigger(engine::GameObject* owner, float radius) {
        auto* circle = owner->AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(radius);
        circle->SetIsTrigger(true);
        return circle;
    }

    engine::InputSystem* input = nullptr;
    std::map<std::string, std::shared_ptr<const engine::Template>> templates;
};

}  // namespace ragdoll::test
