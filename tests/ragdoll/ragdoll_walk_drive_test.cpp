#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/physics_2d.h"
#include "ragdoll/ragdoll_creature.h"
#include "ragdoll/ragdoll_walk_drive.h"
#include "tests/ragdoll/ragdoll_scene.h"

using namespace engine;
using namespace ragdoll;
using ragdoll::test::kGroundLayer;

namespace {

class WalkDriveTest : public ::testing::Test, protected ragdoll::test::RagdollScene {
protected:
    // Two stacked limbs of 2 and 3 kg standing on the ground, the lower one probing for it.
    void SetUp() override {
        Ground({0, -0.5f});
        root = scene().CreateGameObject("Creature");
        upper = Limb("Upper", {0, 0.45f}, root->transform());
        upper->rigidbody->SetMass(2);
        lower = Limb("Lower", {0, 0.15f}, root->transform());
        lower->rigidbody->SetMass(3);
        lower->isActiveGroundDetection = true;
        lower->groundLayer = LayerMask::Only(kGroundLayer);
        lower->groundCheckOriginOffset = {0, -0.15f};
        lower->groundCheckRadius = 0.05f;
        creature = root->AddComponent<RagdollCreature>();
        creature->deactivateMusclesInAir = false;
        drive = root->AddComponent<RagdollWalkDrive>();
        drive->friction = 0.5f;
        drive->body = lower->rigidbody;
        Frames(5);
        ASSERT_TRUE(creature->isGrounded);
    }
    float Limit(float mass) const { return 0.5f * mass * std::fabs(Physics2D::gravity().y); }

    GameObject* root = nullptr;
    RagdollLimb* upper = nullptr;
    RagdollLimb* lower = nullptr;
    RagdollCreature* creature = nullptr;
    RagdollWalkDrive* drive = nullptr;
};

TEST_F(WalkDriveTest, PushIsAShareOfTheFrictionLimit) {
    EXPECT_EQ(drive->CurrentForce(), 0) << "no drive, no push";
    drive->drive = 0.5f;
    EXPECT_NEAR(drive->CurrentForce(), 0.5f * Limit(5), 1e-3);
    drive->drive = -0.5f;
    EXPECT_NEAR(drive->CurrentForce(), -0.5f * Limit(5), 1e-3);
    drive->drive = 3;
    EXPECT_NEAR(drive->CurrentForce(), RagdollWalkDrive::kMaxDrive * Limit(5), 1e-3)
        << "never at or above the limit, where the feet would slide";
}

TEST_F(WalkDriveTest, ALimpLimbNoLongerCountsAndALimpBodyIsNotPushed) {
    drive->drive = 0.5f;
    upper->isMuscleActive = false;  // a cut-off limb
    EXPECT_NEAR(drive->CurrentForce(), 0.5f * Limit(3), 1e-3);
    lower->isMuscleActive = false;
    EXPECT_EQ(drive->CurrentForce(), 0);
}

TEST_F(WalkDriveTest, NoPushInTheAir) {
    drive->drive = 0.5f;
    creature->isGrounded = false;
    EXPECT_EQ(drive->CurrentForce(), 0);
}

// Capped under the friction limit, even the largest drive leaves a rigid stack standing where it
// is: the push only adds to what the gait does and can never make the feet slide away.
TEST_F(WalkDriveTest, ThePushNeverBeatsFriction) {
    drive->friction = 0.4f;  // the colliders' own friction, mixed with the ground's
    drive->drive = 100;
    Frames(100);
    EXPECT_NEAR(lower->transform()->position().x, 0, 0.01f);
    drive->friction = 0.6f;  // overstated: now the capped push exceeds the real limit
    Frames(100);
    EXPECT_GT(lower->transform()->position().x, 0.1f);
}

TEST_F(WalkDriveTest, WithoutABodyItPushesTheCentreLimb) {
    drive->body = nullptr;
    drive->drive = 0.5f;
    ASSERT_EQ(creature->centerOfMass, lower) << "the heavier limb";
    Frames(20);
    EXPECT_GT(lower->rigidbody->velocity().x, 0);
}

// When a walk ends, the brake slows every held limb alike to a stand, sooner than the body would
// stop by itself, and never pushes it back; without a brake nothing changes.
TEST_F(WalkDriveTest, StopBrakeEndsAWalkAtAStand) {
    struct Run {
        float distance;
        float slowest;  // the lowest forward speed seen
    };
    auto slide = [&](float brake) {
        drive->stopBrake = brake;
        drive->drive = 0.5f;
        Frames(1);
        for (RagdollLimb* limb : {upper, lower})
            limb->rigidbody->SetVelocity({2.0f, limb->rigidbody->velocity().y});
        const float from = lower->transform()->position().x;
        drive->drive = 0;
        Run run{0, 1e9f};
        for (int i = 0; i < 60; ++i) {
            Frames(1);
            run.slowest = std::min(run.slowest, lower->rigidbody->velocity().x);
        }
        run.distance = lower->transform()->position().x - from;
        return run;
    };
    const Run coasting = slide(0);
    const Run braked = slide(2.5f);
    EXPECT_LT(braked.distance, coasting.distance * 0.75f);
    EXPECT_GT(braked.distance, 0);
    EXPECT_GT(braked.slowest, -0.05f);
    EXPECT_NEAR(upper->rigidbody->velocity().x, 0, 0.05f);
}

// A walk that ends while the body is off the ground (mid-stride, or knocked up) brakes once it
// lands, instead of coasting on as if there were no brake.
TEST_F(WalkDriveTest, AWalkThatEndsInTheAirBrakesOnLanding) {
    auto slide = [&](float brake) {
        drive->stopBrake = brake;
        drive->drive = 0.5f;
        Frames(1);
        // Lifted clear of the ground, moving on at 2 m/s, as the walk ends.
        for (RagdollLimb* limb : {upper, lower}) {
            const Vector2 p = limb->rigidbody->position();
            limb->rigidbody->SetPosition({p.x, p.y + 0.15f});
            limb->rigidbody->SetVelocity({2.0f, 0});
        }
        Frames(1);
        EXPECT_FALSE(creature->isGrounded);
        const float from = lower->transform()->position().x;
        drive->drive = 0;
        bool landed = false;
        for (int i = 0; i < 60; ++i) {
            Frames(1);
            landed |= creature->isGrounded;
        }
        EXPECT_TRUE(landed);
        return lower->transform()->position().x - from;
    };
    const float coasting = slide(0);
    const float braked = slide(2.5f);
    // About the flight alone (2 m/s for the 0.17 s of a 0.15 m fall), then a short stop.
    EXPECT_LT(braked, coasting * 0.5f);
    EXPECT_GT(braked, 0.3f);
    EXPECT_NEAR(upper->rigidbody->velocity().x, 0, 0.05f) << "at a stand";
}

}  // namespace
