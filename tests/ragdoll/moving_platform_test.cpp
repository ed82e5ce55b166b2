#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "ragdoll/moving_platform.h"
#include "tests/ragdoll/ragdoll_scene.h"

using namespace engine;
using namespace ragdoll;

namespace {

class MovingPlatformTest : public ::testing::Test, protected ragdoll::test::RagdollScene {
protected:
    MovingPlatform* Platform(Vector3 start, Vector3 target, float speed) {
        GameObject* go = scene().CreateGameObject("Platform");
        go->transform()->SetPosition(start);
        auto* platform = go->AddComponent<MovingPlatform>();
        platform->targetPosition = target;
        platform->speed = speed;
        return platform;
    }
};

TEST_F(MovingPlatformTest, ShuttlesBetweenItsEndsAtConstantSpeed) {
    scene().clock().maximumDeltaTime = 1;  // half-second frames count whole
    MovingPlatform* platform = Platform({0, 0, 0}, {4, 0, 0}, 2);
    EXPECT_EQ(platform->startPosition(), (Vector3{0, 0, 0}));
    std::vector<float> xs;
    for (int i = 0; i < 9; ++i) {
        Frames(1, 0.5f);
        const Vector3 p = platform->transform()->position();
        EXPECT_EQ(p.y, 0);
        xs.push_back(p.x);
    }
    EXPECT_EQ(xs, (std::vector<float>{1, 2, 3, 4, 3, 2, 1, 0, 1}));
}

TEST_F(MovingPlatformTest, WithoutSpeedItStays) {
    MovingPlatform* platform = Platform({1, 2, 0}, {4, 0, 0}, 0);
    Frames(20);
    EXPECT_EQ(platform->transform()->position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(platform->currentGoal(), (Vector3{4, 0, 0})) << "it heads out, without moving";
}

TEST_F(MovingPlatformTest, AKinematicPlatformCarriesWhatStandsOnIt) {
    MovingPlatform* platform = Platform({0, 0, 0}, {3, 0, 0}, 1);
    auto* body = platform->gameObject()->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    platform->gameObject()->AddComponent<BoxCollider2D>()->SetSize({4, 0.5f});
    // A one-limb ragdoll standing on it, its muscle holding it upright.
    RagdollLimb* rider = Limb("Rider", {0, 0.4f}, nullptr, 1, {0.3f, 0.3f});
    Frames(25);  // settle on the platform while it starts out
    const float riderStart = rider->transform()->position().x;
    const float platformStart = platform->transform()->position().x;
    Frames(50);
    const float platformMoved = platform->transform()->position().x - platformStart;
    const float riderMoved = rider->transform()->position().x - riderStart;
    EXPECT_NEAR(platformMoved, 1, 0.03f);
    EXPECT_NEAR(riderMoved, platformMoved, 0.1f) << "carried by friction";
    // It turns at the far end and comes back to where it started.
    Frames(175);  // 250 frames in all: 3 s out, 2 s back
    const float back = platform->transform()->position().x;
    EXPECT_NEAR(back, 1.0f, 0.05f);
    Frames(1);
    EXPECT_NEAR(platform->transform()->position().x - back, -0.02f, 1e-4f) << "heading back";
}

}  // namespace
