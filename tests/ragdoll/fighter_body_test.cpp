/*
 * Runs the fighters' jointed bodies in the physics world and checks that they stand, fall limp,
 * walk, turn, take a hit and lose an arm. The parameterised tests run once for each side, Player
 * facing right and Enemy facing left, and multiply distances by a sign so that forward is positive
 * for both. Most loops step one frame at a time and compare the head's height with the hip's, so
 * that a fall is reported with its frame. The last two tests cover the whole template folder and
 * the drawn picture.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "ragdoll/ragdoll_creature.h"
#include "ragdoll/ragdoll_walk_drive.h"
#include "tests/ragdoll/fighter_scene.h"
#include "tests/ragdoll/offscreen.h"

using namespace engine;
using namespace ragdoll;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The parameter is both the end of the template name and the choice of facing: "Player" loads
// People_Soldier_Player and turns it right.
class FighterBodyTest : public ::testing::TestWithParam<const char*>,
                        protected ragdoll::test::FighterScene {
protected:
    std::string Name() const { return std::string("People_Soldier_") + GetParam(); }
    bool FacesRight() const { return std::string(GetParam()) == "Player"; }
    // Gives null when the template fails to load, so each test asserts on the result first.
    GameObject* Spawn(float x = 0) {
        GameObject* f = Fighter(Name(), {x, 0});
        if (f) Face(f, FacesRight());
        return f;
    }
};

TEST_P(FighterBodyTest, StandsTenSecondsWithItsHeadAboveItsHips) {
    GameObject* f = Spawn();
    ASSERT_TRUE(f);
    auto* creature = f->GetComponent<RagdollCreature>();
    ASSERT_EQ(creature->ragdollLimbs.size(), 12u);
    EXPECT_EQ(creature->centerOfMass.get(),
              f->transform()->Find("Body")->GetComponent<RagdollLimb>());
    float worstAfterSettling = 0;
    for (int frame = 0; frame < 600; ++frame) {
        runtime.RunFrames(1, kFrame);
        ASSERT_GT(Pos(f, "Head").y, Pos(f, "Hip").y) << "fell at frame " << frame;
        // The first second is left out while the body settles from its spawn pose; the worst of
        // the other 540 frames counts.
        if (frame >= 60) worstAfterSettling = std::max(worstAfterSettling, StandingError(f));
    }
    std::printf("[ standing ] %s: worst muscle error %.3f deg, chest drift %.3f m\n",
                Name().c_str(), worstAfterSettling, Pos(f, "Body").x);
    EXPECT_LT(worstAfterSettling, 0.5f);
    EXPECT_NEAR(Pos(f, "Head").y, 1.66f, 0.05f);
    // It was spawned at x = 0, so its position is the drift itself.
    EXPECT_NEAR(Pos(f, "Body").x, 0, 0.1f);
    EXPECT_TRUE(creature->isGrounded);
}

TEST_P(FighterBodyTest, GoesLimpOnDeactivationAndLiesDown) {
    GameObject* f = Spawn();
    ASSERT_TRUE(f);
    // Lets it stand first, so the fall starts from a settled pose.
    runtime.RunSeconds(1, kFrame);
    auto* creature = f->GetComponent<RagdollCreature>();
    creature->DeactivateAllMuscles();
    runtime.RunSeconds(4, kFrame);
    for (const auto& limb : creature->ragdollLimbs) EXPECT_FALSE(limb->isMuscleActive);
    EXPECT_LT(Pos(f, "Head").y, 0.5f) << "still upright";
    EXPECT_LT(Pos(f, "Body").y, 0.5f);
    // Box2D puts a body to sleep after half a second of stillness; the fall's last settling varies
    // by a few frames with the pose it starts from.
    runtime.RunSeconds(1, kFrame);
    int asleep = 0;
    // Each true adds 1, so 12 means that no limb is still awake.
    for (const auto& limb : creature->ragdollLimbs) asleep += limb->rigidbody->IsSleeping();
    EXPECT_EQ(asleep, 12) << "the dead come to rest";
}

TEST_P(FighterBodyTest, WalkClipCarriesItTowardItsFacing) {
    GameObject* f = Spawn();
    ASSERT_TRUE(f);
    runtime.RunSeconds(0.5f, kFrame);
    const float start = Pos(f, "Body").x;
    Walk(f, true);
    for (int frame = 0; frame < 300; ++frame) {
        runtime.RunFrames(1, kFrame);
        // Stricter than the standing test: the head must stay 0.3 above the hip, so a deep stoop
        // fails too.
        ASSERT_GT(Pos(f, "Head").y, Pos(f, "Hip").y + 0.3f) << "fell at frame " << frame;
    }
    // An enemy walking from 0 to -3.5 has travelled 3.5, as the sign turns its leftward motion
    // positive.
    const float travelled = (Pos(f, "Body").x - start) * (FacesRight() ? 1 : -1);
    std::printf("[ walking  ] %s: %.2f m in 5 s (%.2f m/s)\n", Name().c_str(), travelled,
                travelled / 5);
    EXPECT_GE(travelled, 3.0f);
    // And it stops again.
    Walk(f, false);
    runtime.RunSeconds(2, kFrame);
    // Two seconds are allowed for slowing down; only movement in the second after that counts
    // against it.
    const float stopped = Pos(f, "Body").x;
    runtime.RunSeconds(1, kFrame);
    EXPECT_NEAR(Pos(f, "Body").x, stopped, 0.05f);
}

TEST_P(FighterBodyTest, TurningAroundWalksTheOtherWay) {
    GameObject* f = Spawn();
    ASSERT_TRUE(f);
    runtime.RunSeconds(0.5f, kFrame);
    Face(f, !FacesRight());
    Walk(f, true);
    // Read before any frame has run with the new facing, so the time spent turning counts in the
    // three seconds.
    const float start = Pos(f, "Body").x;
    for (int frame = 0; frame < 180; ++frame) {
        runtime.RunFrames(1, kFrame);
        ASSERT_GT(Pos(f, "Head").y, Pos(f, "Hip").y + 0.3f) << "fell at frame " << frame;
    }
    // The sign is the reverse of the walking test's, because the fighter now moves against its
    // side's usual facing.
    const float travelled = (Pos(f, "Body").x - start) * (FacesRight() ? -1 : 1);
    EXPECT_GE(travelled, 1.5f);
}

// A blade hit pushes the struck limb and the torso with 15 N s each (about 3 m/s for the whole
// body): the fighter reels and is back on its pose within a second.
TEST_P(FighterBodyTest, RecoversFromAKnockBack) {
    GameObject* f = Spawn();
    ASSERT_TRUE(f);
    runtime.RunSeconds(1, kFrame);
    // Opposite to its facing, as if struck from the front.
    const float away = FacesRight() ? -1 : 1;
    // Both impulses land before the next step, so the body takes 30 N s at once.
    for (const char* limb : {"Body2", "Body"})
        f->transform()->Find(limb)->GetComponent<Rigidbody2D>()->AddForce({15 * away, 0},
                                                                          ForceMode2D::Impulse);
    float worst = 0;
    for (int frame = 0; frame < 60; ++frame) {
        runtime.RunFrames(1, kFrame);
        ASSERT_GT(Pos(f, "Head").y, Pos(f, "Hip").y) << "knocked over at frame " << frame;
        worst = std::max(worst, StandingError(f));
    }
    // Without this lower bound, a push that did nothing would pass the recovery check.
    EXPECT_GT(worst, 1) << "the hit was felt";
    EXPECT_LT(StandingError(f), 1) << "back on its pose";
    EXPECT_GT(Pos(f, "Head").y, 1.5f);
}

// A severed arm (muscle off, joint gone) drops to the ground; the rest walks on.
TEST_P(FighterBodyTest, ASeveredArmFallsAndTheBodyWalksOn) {
    GameObject* f = Spawn();
    ASSERT_TRUE(f);
    runtime.RunSeconds(0.5f, kFrame);
    Walk(f, true);
    runtime.RunSeconds(0.5f, kFrame);
    Transform* arm = f->transform()->Find("UpArm_R");
    // Both steps are needed: with only the muscle off the arm would still hang from the shoulder,
    // and with only the joint off its muscle would stay active. The forearm's own joint is left
    // alone, so it falls along.
    arm->GetComponent<RagdollLimb>()->isMuscleActive = false;
    arm->GetComponent<HingeJoint2D>()->SetEnabled(false);
    // Measured from the cut, so the earlier walking does not help to reach the 2 m.
    const float start = Pos(f, "Body").x;
    runtime.RunSeconds(3, kFrame);
    EXPECT_LT(Pos(f, "UpArm_R").y, 0.5f) << "down from the shoulder, on the ground";
    EXPECT_LT(Pos(f, "LowArm_R").y, 0.5f) << "the forearm came with it";
    const float travelled = (Pos(f, "Body").x - start) * (FacesRight() ? 1 : -1);
    EXPECT_GT(travelled, 2.0f);
    EXPECT_GT(Pos(f, "Head").y, Pos(f, "Hip").y + 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Sides, FighterBodyTest, ::testing::Values("Player", "Enemy"));

// Takes no parameter, since these tests pick their templates themselves.
class FighterTemplatesTest : public ::testing::Test, protected ragdoll::test::FighterScene {};

// Joined parts stay within 10:1 in mass so the joints hold; every shipped fighter stands.
TEST_F(FighterTemplatesTest, EveryFighterTemplateLoadsAndStands) {
    int count = 0;
    // Three units apart, 16 fighters stand from -20 to 25. The directory's order is unspecified,
    // so no check may depend on who stands where.
    float x = -20;
    // Every entry in the folder is taken for a fighter, so adding or removing one changes the
    // count expected below.
    for (const auto& entry : std::filesystem::directory_iterator(AssetPath("templates/fighters"))) {
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        GameObject* f = Fighter(name, {x, 0});
        ASSERT_TRUE(f);
        x += 3;
        ++count;
        auto* creature = f->GetComponent<RagdollCreature>();
        ASSERT_EQ(creature->ragdollLimbs.size(), 12u);
        for (const auto& limb : creature->ragdollLimbs) {
            // The muscle scales the box's own inertia, m (w^2 + h^2) / 12.
            const Vector2 size = limb->GetComponent<BoxCollider2D>()->size();
            const float boxInertia =
                limb->rigidbody->mass() * (size.x * size.x + size.y * size.y) / 12;
            // The tolerance is a thousandth of the expected value, so small limbs are held as
            // strictly as large ones.
            EXPECT_NEAR(limb->baseInertia(), boxInertia, boxInertia * 1e-3f)
                << limb->gameObject()->name();
            auto* hinge = limb->GetComponent<HingeJoint2D>();
            // A limb without a hinge has no partner to compare its mass with.
            if (!hinge) continue;
            const float ratio = limb->rigidbody->mass() / hinge->connectedBody()->mass();
            // Taking the larger of the ratio and its inverse makes the order irrelevant: 0.2 and 5
            // both count as 5.
            EXPECT_LT(std::max(ratio, 1 / ratio), 10.0f) << limb->gameObject()->name();
        }
    }
    EXPECT_EQ(count, 16) << "8 fighters, 2 sides";
    // All fighters are simulated together, after the loop has placed them.
    runtime.RunSeconds(3, kFrame);
    for (auto* creature : scene().FindObjectsOfType<RagdollCreature>()) {
        GameObject* f = creature->gameObject();
        EXPECT_GT(Pos(f, "Head").y, 1.5f) << f->name();
    }
}

TEST_F(FighterTemplatesTest, ScreenshotOfAStandingFighterOfEachSide) {
    // The picture check needs the sprites; skipping leaves the body before any offscreen target is
    // opened.
    if (!std::filesystem::exists(AssetPath("sprites")))
        GTEST_SKIP() << "the limb sprites are not in this tree";
    std::string error;
    ASSERT_TRUE(ragdoll::test::OpenOffscreen(scene(), 480, 360, &error)) << error;
    GameObject* cam = scene().CreateGameObject("Camera");
    // About half the height of a standing fighter, whose head is near 1.66.
    cam->transform()->SetPosition({0, 0.85f, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 1.1f;
    // Also the reference for the pixel check at the end, so it must differ from what is drawn at
    // the chest.
    camera->backgroundColor = Color(0.85f, 0.9f, 0.95f, 1);
    GameObject* player = Fighter("People_Soldier_Player", {-0.7f, 0});
    GameObject* enemy = Fighter("People_Soldier_Enemy", {0.7f, 0});
    ASSERT_TRUE(player && enemy);
    Face(player, true);
    Face(enemy, false);
    runtime.RunSeconds(1, kFrame);
    const std::string dir = std::string(BRAWLSAND_BINARY_DIR) + "/test-output";
    // Does nothing when the directory already exists, so repeated runs are fine.
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/fighters.png";
    ASSERT_TRUE(ragdoll::test::Screenshot(scene(), path, &error)) << error;
    // One more frame runs between asking for the screenshot and looking for its file.
    runtime.RunFrames(1, kFrame);
    EXPECT_TRUE(std::filesystem::exists(path));
    // The fighters stand where they were put, and something is drawn over each of them.
    for (GameObject* f : {player, enemy}) {
        // The chest's current position is projected, not the spawn point, so a slight sway does
        // not move the sample off the body.
        const Vector3 chest =
            camera->WorldToScreenPoint(Vector3(Pos(f, "Body").x, Pos(f, "Body").y, 0));
        const Color c = ragdoll::test::ReadPixel(scene(), int(chest.x), int(chest.y));
        EXPECT_NE(c, camera->backgroundColor) << f->name();
    }
}

}  // namespace
