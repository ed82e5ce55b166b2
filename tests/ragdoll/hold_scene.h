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
