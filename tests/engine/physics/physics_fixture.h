#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/frame_2d.h"
#include "engine/physics/physics_math.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

// Records the contact callbacks its object receives, in order ("enter:Other", "exit:Other",
// "trigger-enter:Other", ...).
class ContactLog : public Component {
public:
    std::vector<std::string> entries;
    std::vector<Collision2D> collisions;

    void OnCollisionEnter2D(const Collision2D& c) override {
        entries.push_back("enter:" + Name(c));
        collisions.push_back(c);
    }
    void OnCollisionExit2D(const Collision2D& c) override { entries.push_back("exit:" + Name(c)); }
    void OnTriggerEnter2D(Collider2D& other) override {
        entries.push_back("trigger-enter:" + other.gameObject()->name());
    }
    void OnTriggerExit2D(Collider2D& other) override {
        entries.push_back("trigger-exit:" + other.gameObject()->name());
    }
    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : entries) n += e == entry;
        return n;
    }

private:
    static std::string Name(const Collision2D& c) {
        return c.gameObject ? c.gameObject->name() : "?";
    }
};

// A headless scene with a real Box2D world, stepped one fixed step (0.02 s) per frame.
class PhysicsTest : public ::testing::Test {
protected:
    Scene& scene() { return runtime_.scene(); }
    PhysicsWorld2D& world() { return scene().GetSystem<PhysicsWorld2D>(); }
    void Steps(int n) { runtime_.RunFrames(n, 0.02f); }

    GameObject* Object(const std::string& name, Vector2 position, Transform* parent = nullptr) {
        GameObject* go = scene().CreateGameObject(name, parent);
        go->transform()->SetPosition(Vector3(position));
        return go;
    }
    // A box with a body of the given type (dynamic by default).
    GameObject* BoxBody(const std::string& name, Vector2 position, Vector2 size,
                        RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        GameObject* go = Object(name, position);
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        go->AddComponent<Rigidbody2D>()->SetBodyType(type);
        return go;
    }
    GameObject* Ground(Vector2 position = Vector2(0, -0.5f), Vector2 size = Vector2(20, 1)) {
        GameObject* go = Object("Ground", position);
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        return go;
    }

    // The body's transform shows the body's pose and is not marked as moved by game code.
    static void ExpectTransformFollowsBody(const Rigidbody2D& rb) {
        const Frame2D frame = FrameOf(*rb.transform());
        EXPECT_NEAR(frame.position.x, rb.position().x, 1e-4f);
        EXPECT_NEAR(frame.position.y, rb.position().y, 1e-4f);
        EXPECT_NEAR(WrapRadians(frame.angle - rb.rotation() * Mathf::Deg2Rad), 0, 1e-4f);
        EXPECT_FALSE(rb.transform()->hasChanged);
    }

    Runtime runtime_;
};

}  // namespace engine
