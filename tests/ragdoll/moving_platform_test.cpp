#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "ragdoll/moving_platform.h"
#include "tests/ragdoll/ragdoll_scene.h"

using namespace engine;
using namespace ragdoll;

namespace {

// Notes where an object is at every physics step.
class StepWatch : public Component {
public:
    void FixedUpdate() override { xs.push_back(watched->position().x); }
    Transform* watched = nullptr;
    std::vector<float> xs;
};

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

    // The platform moves through a kinematic body, with a flat box to stand on.
    static void MakeKinematic(MovingPlatform* platform) {
        auto* body = platform->gameObject()->AddComponent<Rigidbody2D>();
        body->SetBodyType(RigidbodyType2D::Kinematic);
        platform->gameObject()->AddComponent<BoxCollider2D>()->SetSize({4, 0.5f});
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
    MakeKinematic(platform);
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

TEST_F(MovingPlatformTest, AKinematicPlatformKeepsItsPaceWhateverTheFrameLength) {
    struct Case {
        const char* name;
        float frame;  // seconds; the physics steps stay 0.02 s
        int frames;   // one second of them
    };
    const Case cases[] = {{"short frames", 0.01f, 100}, {"long frames", 0.04f, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MovingPlatform* platform = Platform({0, 0, 0}, {3, 0, 0}, 1);
        MakeKinematic(platform);
        RagdollLimb* rider = Limb("Rider", {0, 0.4f}, nullptr, 1, {0.3f, 0.3f});
        Frames(c.frames / 2, c.frame);  // settle on the platform while it starts out
        auto* watch = scene().CreateGameObject("Watch")->AddComponent<StepWatch>();
        watch->watched = platform->transform();
        const float riderStart = rider->transform()->position().x;
        const float platformStart = platform->transform()->position().x;
        Frames(c.frames, c.frame);
        const float platformMoved = platform->transform()->position().x - platformStart;
        EXPECT_NEAR(platformMoved, 1, 0.02f) << "one second at one unit per second";
        EXPECT_NEAR(rider->transform()->position().x - riderStart, platformMoved, 0.1f)
            << "carried by friction";
        // Each step covers the same ground: no burst followed by a halt.
        ASSERT_GE(watch->xs.size(), 40u);
        for (size_t i = 1; i < watch->xs.size(); ++i)
            EXPECT_NEAR(watch->xs[i] - watch->xs[i - 1], ragdoll::test::kStep, 1e-4f)
                << "step " << i;
        scene().DestroyImmediate(watch->gameObject());
        scene().DestroyImmediate(rider->gameObject());
        scene().DestroyImmediate(platform->gameObject());
    }
}

TEST_F(MovingPlatformTest, AKinematicPlatformReachesAnEndAtAnotherDepthAndTurns) {
    // 2 across and 1 in depth: sqrt(5) = 2.236 apart, 56 steps of 0.04 at speed 2.
    MovingPlatform* platform = Platform({0, 0, 1}, {2, 0, 0}, 2);
    MakeKinematic(platform);
    Frames(28);
    const Vector3 halfway = platform->transform()->position();
    EXPECT_NEAR(halfway.x, 1.0f, 0.01f);
    EXPECT_NEAR(halfway.z, 0.5f, 0.01f) << "the depth moves with it";
    Frames(28);
    const Vector3 end = platform->transform()->position();
    EXPECT_NEAR(end.x, 2, 1e-4f);
    EXPECT_FLOAT_EQ(end.z, 0);
    Frames(1);
    EXPECT_EQ(platform->currentGoal(), (Vector3{0, 0, 1})) << "turned at the far end";
    EXPECT_LT(platform->transform()->position().x, 2 - 0.03f) << "heading back";
    EXPECT_GT(platform->transform()->position().z, 0.01f);
}

}  // namespace
