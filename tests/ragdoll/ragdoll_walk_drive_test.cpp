#include <gtest/gtest.h>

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

}  // namespace
