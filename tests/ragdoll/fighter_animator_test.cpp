/*
 * Drives whole fighters through their animator parameters and checks the muscle angles, walk
 * drive, joint limits and animation events that result. Spawn loads a fighter, turns it, and adds
 * a probe that records the events; the tests then set a parameter, run simulated time and compare.
 * Left-facing fighters are expected to mirror right-facing ones, so many expected values just
 * change sign. The probe and animator pointers refer to the latest fighter spawned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/physics/hinge_joint_2d.h"
#include "ragdoll/ragdoll_facing.h"
#include "ragdoll/ragdoll_walk_drive.h"
#include "tests/ragdoll/fighter_scene.h"

using namespace engine;
using namespace ragdoll;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Stands in for the fighter's Atk and Done handlers, which the animation events call by name.
class AttackProbe : public Component {
public:
    // The frame number follows the @, so the checks compare only the start of the text.
    void Atk() { calls.push_back("Atk@" + std::to_string(Time::frameCount())); }
    void Done() { calls.push_back("Done@" + std::to_string(Time::frameCount())); }
    void AddF_R() { hops.push_back(1); }
    void AddF_L() { hops.push_back(-1); }
    std::vector<std::string> calls;
    std::vector<int> hops;
};

class FighterAnimatorTest : public ::testing::Test, protected ragdoll::test::FighterScene {
protected:
    // Animation events find their handlers by name, so the probe has to be registered before a
    // clip plays. The constructor runs for each test, so the registration must bear being repeated
    // within one process.
    FighterAnimatorTest() {
        RegisterComponent<AttackProbe>("AttackProbe")
            .Method("Atk", &AttackProbe::Atk)
            .Method("Done", &AttackProbe::Done)
            .Method("AddF_R", &AttackProbe::AddF_R)
            .Method("AddF_L", &AttackProbe::AddF_L);
    }
    // Returns null when the fighter can't be loaded and then leaves probe and animator as they
    // were, so callers assert on the result before using either.
    GameObject* Spawn(const std::string& name, bool right) {
        GameObject* f = Fighter(name, {0, 0});
        if (!f) return nullptr;
        Face(f, right);
        probe = f->AddComponent<AttackProbe>();
        animator = f->GetComponent<Animator>();
        return f;
    }
    // Reads the angle stored on the limb rather than the body's physical rotation, which is why
    // poses can be compared to 0.01. The limb must exist, since the chain is followed unchecked.
    static float Muscle(GameObject* f, const char* limb) {
        return f->transform()->Find(limb)->GetComponent<RagdollLimb>()->muscleRotation;
    }
    // Both point to components of the spawned fighter and dangle once it is destroyed, until the
    // next Spawn.
    AttackProbe* probe = nullptr;
    Animator* animator = nullptr;
};

// Every attack kind (the animator's attack-kind float) plays once per trigger, with its blow
// (Atk) before its end (Done), in both facings, and moves the weapon arm.
TEST_F(FighterAnimatorTest, EveryAttackKindRaisesAtkThenDone) {
    const std::vector<std::pair<const char*, float>> kinds = {
        {"Hand", 0},      {"Spear", 1}, {"SmallGun", 2}, {"LightChop", 3},
        {"HeavyChop", 4}, {"Knife", 5}, {"BigGun", 6},   {"RPG", 7}};
    for (bool right : {true, false}) {
        GameObject* f = Spawn("People_Soldier_Player", right);
        ASSERT_TRUE(f);
        runtime.RunSeconds(0.5f, kFrame);
        // Taken once per facing after the pose has settled; every kind has to bring the arm back
        // to this angle.
        const float rest = Muscle(f, "LowArm_R");
        for (const auto& [kind, value] : kinds) {
            SCOPED_TRACE(testing::Message() << kind << (right ? " right" : " left"));
            // Cleared per attack so that the count of two below covers this trigger alone.
            probe->calls.clear();
            animator->SetFloat("Weapon", value);
            animator->SetTrigger("Atk");
            float furthest = 0;
            // Sixty frames are one second, in which the attack must both play and return to rest,
            // as the next trigger follows at once.
            for (int i = 0; i < 60; ++i) {
                runtime.RunFrames(1, kFrame);
                furthest = std::max(furthest, std::fabs(Muscle(f, "LowArm_R") - rest));
            }
            ASSERT_EQ(probe->calls.size(), 2u);
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test: "Atk@131" gives 0.
            EXPECT_EQ(probe->calls[0].rfind("Atk@", 0), 0u);
            EXPECT_EQ(probe->calls[1].rfind("Done@", 0), 0u);
            EXPECT_GT(furthest, 20) << "the weapon arm moves";
            EXPECT_NEAR(Muscle(f, "LowArm_R"), rest, 0.01f) << "back at rest";
            EXPECT_GT(Pos(f, "Head").y, 1.5f);
        }
        // The next fighter spawns on the same spot, so this one has to be gone first.
        scene().DestroyImmediate(f);
    }
}

TEST_F(FighterAnimatorTest, GunsAreLevelWhenTheyFire) {
    GameObject* f = Spawn("People_Soldier_Player", true);
    ASSERT_TRUE(f);
    runtime.RunSeconds(0.5f, kFrame);
    // SmallGun, BigGun and RPG in the table of the test above.
    for (float kind : {2.0f, 6.0f, 7.0f}) {
        probe->calls.clear();
        animator->SetFloat("Weapon", kind);
        animator->SetTrigger("Atk");
        // 99 means not fired yet. The loop ends on the frame that brings the first event; if none
        // comes, 99 remains and the check fails.
        float atFire = 99;
        for (int i = 0; i < 60 && atFire == 99; ++i) {
            runtime.RunFrames(1, kFrame);
            if (!probe->calls.empty()) atFire = Muscle(f, "LowArm_R");
        }
        // The weapon's x axis runs across the forearm: a hanging forearm holds it level.
        EXPECT_NEAR(atFire, 0, 1) << "kind " << kind;
        // Lets the rest of the attack play out before the next kind is triggered.
        runtime.RunSeconds(1, kFrame);
    }
}

TEST_F(FighterAnimatorTest, ShieldAndRidingPoses) {
    for (bool right : {true, false}) {
        // Facing left negates the pose angles: the forearm's 90 becomes -90.
        const float s = right ? 1 : -1;
        GameObject* f = Spawn("People_Knight_Enemy", right);
        ASSERT_TRUE(f);
        runtime.RunSeconds(0.5f, kFrame);
        animator->SetFloat("HoldShield", 1);
        runtime.RunSeconds(0.5f, kFrame);
        EXPECT_NEAR(Muscle(f, "LowArm_L"), 90 * s, 0.01f) << "forearm straight ahead";
        EXPECT_NEAR(Muscle(f, "UpArm_R"), 15 * s, 0.01f) << "the weapon arm keeps its pose";
        animator->SetBool("Ride", true);
        runtime.RunSeconds(0.5f, kFrame);
        EXPECT_NEAR(Muscle(f, "Thigh_L"), 85 * s, 0.01f) << "seated";
        // A rider must not walk by itself, so the drive has to be exactly zero.
        EXPECT_EQ(f->GetComponent<RagdollWalkDrive>()->drive, 0);
        animator->SetBool("Ride", false);
        animator->SetFloat("HoldShield", 0);
        runtime.RunSeconds(0.5f, kFrame);
        EXPECT_NEAR(Muscle(f, "LowArm_L"), 35 * s, 0.01f);
        EXPECT_NEAR(Muscle(f, "Thigh_L"), 4 * s, 0.01f);
        scene().DestroyImmediate(f);
    }
}

TEST_F(FighterAnimatorTest, TurningMirrorsPoseDriveAndJointLimits) {
    GameObject* f = Spawn("People_Soldier_Player", true);
    ASSERT_TRUE(f);
    auto* knee = f->transform()->Find("Shin_L")->GetComponent<HingeJoint2D>();
    ASSERT_TRUE(knee);
    EXPECT_FLOAT_EQ(knee->limits().min, -150);
    Walk(f, true);
    runtime.RunSeconds(0.5f, kFrame);
    EXPECT_GT(f->GetComponent<RagdollWalkDrive>()->drive, 0);
    // Walking is still on, so turning alone has to flip the sign of the drive.
    Face(f, false);
    runtime.RunSeconds(0.5f, kFrame);
    EXPECT_LT(f->GetComponent<RagdollWalkDrive>()->drive, 0);
    EXPECT_FALSE(f->GetComponent<RagdollFacing>()->facingRight());
    // Mirroring a range negates and swaps its ends: [-150, 5] becomes [-5, 150]. Turning back must
    // restore the first range exactly.
    EXPECT_FLOAT_EQ(knee->limits().min, -5);
    EXPECT_FLOAT_EQ(knee->limits().max, 150);
    Face(f, true);
    runtime.RunSeconds(0.5f, kFrame);
    EXPECT_FLOAT_EQ(knee->limits().min, -150);
    EXPECT_FLOAT_EQ(knee->limits().max, 5);
}

TEST_F(FighterAnimatorTest, ToiletHopsWhileWalkingAndKeepsItsHeadOnTop) {
    for (bool right : {true, false}) {
        GameObject* f = Spawn(right ? "People_Toilet_Player" : "People_Toilet_Enemy", right);
        ASSERT_TRUE(f);
        Transform* head = f->transform()->Find("Body/ToiletHeadPivot/ToiletHead");
        ASSERT_TRUE(head);
        // Where the game's facing puts it, it sits about where a head would.
        head->SetLocalPosition({right ? -0.383f : 0.383f, 0.83f, 0});
        runtime.RunSeconds(0.5f, kFrame);
        const Vector3 p = head->position();
        EXPECT_NEAR(p.x, Pos(f, "Head").x, 0.1f);
        EXPECT_NEAR(p.y, Pos(f, "Head").y, 0.05f);
        // A head left mirrored by its parents would read -1 here.
        EXPECT_NEAR(head->lossyScale().x, 1, 1e-3);
        Walk(f, true);
        runtime.RunSeconds(2, kFrame);
        // Requiring three hops keeps the loop below from passing on an empty list.
        ASSERT_GE(probe->hops.size(), 3u);
        for (int h : probe->hops) EXPECT_EQ(h, right ? 1 : -1);
        scene().DestroyImmediate(f);
    }
}

}  // namespace
