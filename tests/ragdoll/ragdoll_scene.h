#pragma once

#include <string>

#include "engine/core/runtime.h"
#include "engine/core/vector2.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "ragdoll/ragdoll_components.h"
#include "ragdoll/ragdoll_limb.h"

namespace ragdoll::test {

constexpr float kStep = 0.02f;
constexpr int kGroundLayer = 9;

// A headless scene with the real physics world, one fixed step per frame by default.
class RagdollScene {
public:
    RagdollScene() {
        RegisterRagdollComponents();
        scene().MakeCurrent();
        world();
    }

    engine::Scene& scene() { return runtime.scene(); }
    engine::PhysicsWorld2D& world() { return scene().GetSystem<engine::PhysicsWorld2D>(); }
    void Frames(int count, float seconds = kStep) { runtime.RunFrames(count, seconds); }

    // An object with a dynamic body and a box collider (in that order), at `position`.
    engine::GameObject* Body(const std::string& name, engine::Vector2 position,
                             engine::Vector2 size = {0.1f, 0.3f},
                             engine::Transform* parent = nullptr, float gravityScale = 1) {
        engine::GameObject* go = scene().CreateGameObject(name, parent);
        go->transform()->SetPosition({position.x, position.y, 0});
        auto* body = go->AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(gravityScale);
        go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return go;
    }

    // A body with a limb on it.
    RagdollLimb* Limb(const std::string& name, engine::Vector2 position,
                      engine::Transform* parent = nullptr, float gravityScale = 1,
                      engine::Vector2 size = {0.1f, 0.3f}) {
        return Body(name, position, size, parent, gravityScale)->AddComponent<RagdollLimb>();
    }

    // A static box on the ground layer.
    engine::BoxCollider2D* Ground(engine::Vector2 center, engine::Vector2 size = {20, 1}) {
        engine::GameObject* go = scene().CreateGameObject("Ground");
        go->SetLayer(kGroundLayer);
        go->transform()->SetPosition({center.x, center.y, 0});
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        return box;
    }

    engine::Runtime runtime;
};

}  // namespace ragdoll::test
