/*
 * Tests how RagdollCreatureController turns input into limb velocities, jumps and gravity scales,
 * and what it does for a dead or incomplete creature. Most tests build a walker with a centre limb
 * (the chest) and a foot, let it settle, hold an input, force the limb velocities and run a single
 * frame, so the result can be worked out by hand. Tuning comes from a RagdollCreatureMovement
 * record on an object of its own; a walker given none uses its own default. Walkers in one test
 * stand 100 units apart or are destroyed after use, so they do not touch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/animation_library.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "ragdoll/abstract_ragdoll_creature_controller.h"
#include "tests/ragdoll/walk_scene.h"

using namespace engine;
using namespace ragdoll;
using ragdoll::test::kStep;
using ragdoll::test::Walker;

namespace {

class RagdollCreatureControllerTest : public ::testing::Test, protected ragdoll::test::WalkScene {
protected:
    // Time of the physics steps in which the walker jumped, over `frames` frames. Before each step
    // the test gives every limb a slow fall (slow enough to stay over the ground), which a jump
    // replaces by its impulse.
    std::vector<float> JumpTimes(Walker& w, int frames) {
        std::vector<float> times;
        for (int i = 0; i < frames; ++i) {
            // Reset on every frame, so an earlier jump does not carry over. Without jumps, 80
            // frames of this sink a limb by only 80 * 0.02 * 0.05 = 0.08 units.
            SetAllVelocities(w, {0, -0.05f}, {0, -0.05f});
            const float before = Time::time();
            Frames(1);
            // The step started at -0.05, so an upward speed can only come from a jump. The step's
            // own time is the clock before the frame plus one step.
            if (w.com().velocity().y > 0) times.push_back(before + kStep);
        }
        return times;
    }
};

// One step moves the centre limb half way to its target speed: 18 times the input on the ground, 8
// times in the air, 0 without input. From rest that gives 9 or 4, and 4 slows to 2. On a turn the
// limbs first lose their x velocity, so 5 becomes -9; with that switched off it becomes (5 - 18) /
// 2 = -6.5. The foot is touched only by the turn.
TEST_F(RagdollCreatureControllerTest, WalkStep) {
    struct Case {
        const char* name;
        bool grounded;
        float h;
        Vector2 start;               // the centre limb's velocity, before the step
        Vector2 foot;                // the other limb's, before the step
        Vector2 expected;            // the centre limb's after one step
        Vector2 expectedFoot;        // the other limb's after one step
        bool keepOnTurning = false;  // a record that does not zero the limbs on a turn
    };
    const Case cases[] = {
        {"grounded from rest", true, 1, {0, 0}, {0.7f, 0}, {9, 0}, {0.7f, 0}},
        {"in the air the target is 8", false, 1, {0, 0}, {0.7f, 0}, {4, 0}, {0.7f, 0}},
        {"turning zeroes every limb first", true, -1, {5, 0}, {3, 0}, {-9, 0}, {0, 0}},
        {"turning gives every limb the centre's vy", true, -1, {5, 1}, {3, -2}, {-9, 1}, {0, 1}},
        {"turning without zeroing", true, -1, {5, 1}, {3, -2}, {-6.5f, 1}, {3, -2}, true},
        {"no input slows down, no turn", true, 0, {4, 0}, {3, 0}, {2, 0}, {3, 0}},
        {"no input from the left", true, 0, {-4, 0}, {-3, 0}, {-2, 0}, {-3, 0}},
    };
    // Lives on its own object, so it outlasts the walkers that are destroyed after each case.
    auto* keep = scene().CreateGameObject("Keep")->AddComponent<RagdollCreatureMovement>();
    keep->isRemoveXVelocityBeforeDirectionSwitch = false;
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Walker w = MakeWalker(c.name, {x, 10}, c.grounded, c.keepOnTurning ? keep : nullptr);
        x += 100;  // far apart, each over its own ground
        Settle();
        ASSERT_EQ(w.creature->isGrounded, c.grounded);
        // The input is held only after settling, so no walk step comes before the measured one.
        // The velocities are set last and replace whatever settling left.
        Hold(w, {c.h, 0});
        SetAllVelocities(w, c.start, c.foot);
        Frames(1);
        EXPECT_NEAR(w.com().velocity().x, c.expected.x, 1e-4f);
        EXPECT_NEAR(w.com().velocity().y, c.expected.y, 1e-4f);
        EXPECT_NEAR(w.footBody().velocity().x, c.expectedFoot.x, 1e-4f) << "only the centre walks";
        EXPECT_NEAR(w.footBody().velocity().y, c.expectedFoot.y, 1e-4f);
        scene().DestroyImmediate(w.root);
    }
}

// The target is 18 and each step halves what is missing: (0 + 18) / 2 = 9, (9 + 18) / 2 = 13.5,
// (13.5 + 18) / 2 = 15.75.
TEST_F(RagdollCreatureControllerTest, WalkingApproachesTheTargetSpeedHalfWayEachStep) {
    Walker w = MakeWalker("Walker", {0, 10}, true);
    Settle();
    Hold(w, {1, 0});
    std::vector<float> speeds;
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        speeds.push_back(w.com().velocity().x);
    }
    EXPECT_NEAR(speeds[0], 9, 1e-4f);
    EXPECT_NEAR(speeds[1], 13.5f, 1e-4f);
    EXPECT_NEAR(speeds[2], 15.75f, 1e-4f);
}

// Smoothing acts on a limb's vertical speed only if the record asks for it, the creature is
// grounded, and the limb has a ground probe and an active muscle. Each case after the first takes
// one of these away. The damped value comes from the usual smooth-damp formula with 2 * step /
// time = 2: (1 + 2) / (1 + 2 + 0.48 * 4 + 0.235 * 8) = 3 / 6.8, about 0.44.
TEST_F(RagdollCreatureControllerTest, SmootherWalkingDampsTheGroundProbesBounce) {
    struct Case {
        const char* name;
        bool smoother;
        bool grounded;
        bool footMuscle;
        float expectedFootVy;  // from 1
    };
    // Critically damped toward 0 with the step as smoothing time: 1 / 2.267 of it remains.
    const float damped = 3.0f / 6.8f;
    const Case cases[] = {
        {"smoothing a probing limb", true, true, true, damped},
        {"off by default", false, true, true, 1},
        {"not in the air", true, false, true, 1},
        {"not a limp limb", true, true, false, 1},
    };
    auto* smooth = scene().CreateGameObject("Smooth")->AddComponent<RagdollCreatureMovement>();
    smooth->isSmootherWalking = true;
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Walker w = MakeWalker(c.name, {x, 10}, c.grounded, c.smoother ? smooth : nullptr);
        x += 100;
        Settle();
        // Changed after settling and just before the measured step, so the walker comes to rest
        // the same way in each case.
        w.foot->isMuscleActive = c.footMuscle;
        SetAllVelocities(w, {0, 1}, {0, 1});
        Frames(1);
        EXPECT_NEAR(w.footBody().velocity().y, c.expectedFootVy, 1e-4f);
        EXPECT_NEAR(w.com().velocity().y, 1, 1e-4f) << "the chest has no ground probe";
        scene().DestroyImmediate(w.root);
    }
}

// Up is held from the start, so only the delay decides when a jump happens. With steps of 0.02 s
// the first falls at 0.76 s, and the second at 1.52 s, the first step at or after 0.76 + 0.75 =
// 1.51. A third would need more than the 1.6 s that run here.
TEST_F(RagdollCreatureControllerTest, JumpsWaitForTheDelayOnTheGameClock) {
    Walker w = MakeWalker("Walker", {0, 10}, true);
    Hold(w, {0, 1});
    const std::vector<float> jumps = JumpTimes(w, 80);  // to 1.6 s
    ASSERT_EQ(jumps.size(), 2u);
    // The first jump in the first step at or after 0.75 s, the next 0.75 s after it.
    EXPECT_GE(jumps[0], 0.75f - 1e-4f);
    EXPECT_LT(jumps[0], 0.75f + kStep);
    EXPECT_GE(jumps[1], jumps[0] + 0.75f - 1e-4f);
    EXPECT_LT(jumps[1], jumps[0] + 0.75f + kStep);
    EXPECT_GE(jumps[1], 1.5f - 1e-4f);
}

// Measures the first step in which a jump is allowed, which holds the walk step, the optional
// reset of the limbs' velocities and the impulse, in that order. The centre starts with no x
// velocity, so no turn takes part. For h = -1 the walk gives -9 and the impulse adds -200 / mass
// in x and 200 / mass in y.
TEST_F(RagdollCreatureControllerTest, JumpImpulse) {
    struct Case {
        float h;
        bool keepFall;  // a record that leaves the y velocities before the impulse
    };
    const Case cases[] = {{1, false}, {-1, false}, {0, false}, {1, true}};
    auto* keep = scene().CreateGameObject("Keep")->AddComponent<RagdollCreatureMovement>();
    keep->isRemoveYVelocityBeforeJumping = false;
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "h " << c.h << (c.keepFall ? ", keeping the fall" : ""));
        Walker w = MakeWalker("Walker", {x, 10}, true, c.keepFall ? keep : nullptr);
        x += 100;
        // Neutral input during the wait, so the walker neither walks nor jumps before the measured
        // frame.
        Hold(w, {0, 0});
        Settle();
        while (Time::time() + kStep < 0.75f) Frames(1);
        // The loop above leaves the clock at 0.74 s, so the next frame's step, at 0.76 s, is the
        // first past the 0.75 s delay.
        Hold(w, {c.h, 1});
        // The two limbs get different falls and the foot some x velocity, so it shows whether the
        // limbs were levelled to the centre or left as they were.
        SetAllVelocities(w, {0, -3}, {0.4f, -2});
        Frames(1);
        // The walk step first (from rest: h * 9), then every limb takes that x velocity with no y
        // velocity (unless the record keeps them), then the impulse (h * 200, 200) on the centre
        // limb adds impulse / mass.
        const float walked = c.h * 9;
        const float dv = 200 / kChestMass;
        EXPECT_NEAR(w.com().velocity().x, walked + c.h * dv, 1e-3f);
        EXPECT_NEAR(w.com().velocity().y, (c.keepFall ? -3 : 0) + dv, 1e-3f);
        // The impulse acts on the centre limb alone. The foot ends with the walk speed and no
        // fall, or with its own old velocity if the record keeps it.
        EXPECT_NEAR(w.footBody().velocity().x, c.keepFall ? 0.4f : walked, 1e-3f);
        EXPECT_NEAR(w.footBody().velocity().y, c.keepFall ? -2 : 0, 1e-3f);
        scene().DestroyImmediate(w.root);
    }
}

TEST_F(RagdollCreatureControllerTest, NoJumpInTheAirOrWithoutUpwardInput) {
    struct Case {
        const char* name;
        bool grounded;
        Vector2 input;
    };
    const Case cases[] = {
        {"in the air", false, {0, 1}},
        {"pushing down", true, {0, -1}},
        {"sideways only", true, {1, 0}},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Walker w = MakeWalker(c.name, {x, 10}, c.grounded);
        x += 100;
        Hold(w, c.input);
        // 50 frames are 1 s, past the 0.75 s delay, so a permitted jump would have shown up.
        EXPECT_TRUE(JumpTimes(w, 50).empty());
        scene().DestroyImmediate(w.root);
    }
}

// On the ground the ground scale applies whatever the vertical speed. In the air the sign of the
// speed picks the rising or falling scale, and a speed of exactly 0 changes nothing. The default
// record uses 2 for both, so only the tuned one can tell them apart.
TEST_F(RagdollCreatureControllerTest, GravityScaleFollowsThePhase) {
    struct Case {
        const char* name;
        bool grounded;
        float vy;
        float expected;
    };
    // A record with distinct scales, so rising and falling can be told apart.
    auto* tuning = scene().CreateGameObject("Tuning")->AddComponent<RagdollCreatureMovement>();
    tuning->jumpGravityScale = 3;
    tuning->fallGravityScale = 1.5f;
    tuning->groundGravityScale = 0.25f;
    const Case cases[] = {
        {"ground, default record", true, 0, 0.5f},
        {"falling, default record", false, -1, 2},
        {"rising, default record", false, 1, 2},
        {"ground", true, 1, 0.25f},
        {"falling", false, -1, 1.5f},
        {"rising", false, 1, 3},
        {"at rest in the air keeps its scale", false, 0, 0.7f},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's name decides which record is used: names containing "default" get the
        // walker's own. Renaming a case can therefore change what it tests.
        const bool defaults = std::string(c.name).find("default") != std::string::npos;
        Walker w = MakeWalker(c.name, {x, 10}, c.grounded, defaults ? nullptr : tuning);
        x += 100;
        Settle();
        // 0.7 is none of the scales in either record, so it remains only if the controller leaves
        // the limb alone.
        w.com().SetGravityScale(0.7f);
        w.footBody().SetGravityScale(0.7f);
        SetAllVelocities(w, {0, c.vy}, {0, c.vy});
        Frames(1);
        EXPECT_FLOAT_EQ(w.com().gravityScale(), c.expected);
        EXPECT_FLOAT_EQ(w.footBody().gravityScale(), c.expected);
        scene().DestroyImmediate(w.root);
    }
}

// The choice goes by each limb's own vertical speed, not by the centre's: in the same step the
// rising chest gets 3 and the falling foot 1.5.
TEST_F(RagdollCreatureControllerTest, EachLimbTakesTheScaleOfItsOwnMotion) {
    auto* tuning = scene().CreateGameObject("Tuning")->AddComponent<RagdollCreatureMovement>();
    tuning->jumpGravityScale = 3;
    tuning->fallGravityScale = 1.5f;
    Walker w = MakeWalker("Walker", {0, 10}, false, tuning);
    Settle();
    SetAllVelocities(w, {0, 1}, {0, -1});
    Frames(1);
    EXPECT_FLOAT_EQ(w.com().gravityScale(), 3);
    EXPECT_FLOAT_EQ(w.footBody().gravityScale(), 1.5f);
}

TEST_F(RagdollCreatureControllerTest, TheDeadFallNormallyAndStopWalking) {
    // The smallest controller that has the two walk flags. It lets the test read what the creature
    // sets without needing any clips.
    AnimationLibrary::Register("WalkFlagsTest", R"({"parameters": [
        {"name": "WalkRight", "type": "bool"}, {"name": "WalkLeft", "type": "bool"}],
        "defaultState": "Idle", "states": [{"name": "Idle"}]})");
    Walker w = MakeWalker("Walker", {0, 10}, true);
    auto* animator = w.root->AddComponent<Animator>();
    ASSERT_TRUE(animator->SetController("WalkFlagsTest"));
    w.creature->animator = animator;
    w.creature->useAnimation = true;
    Settle();
    // Walking in place past the first jump time, so a living walker would jump below.
    Hold(w, {1, 0});
    // The velocities are zeroed before each frame, so the walker stays over its ground and stays
    // grounded while the jump delay runs out.
    while (Time::time() < 0.75f + kStep) {
        SetAllVelocities(w, {0, 0}, {0, 0});
        Frames(1);
    }
    EXPECT_TRUE(animator->GetBool("WalkRight")) << "the living set the walk flags";
    ASSERT_TRUE(w.creature->isGrounded);

    w.creature->isDead = true;
    // Left and up: a living walker would now swap its walk flags, speed up to the left and jump.
    Hold(w, {-1, 1});
    SetAllVelocities(w, {0, 0}, {0, 0});
    for (int i = 0; i < 3; ++i) {
        // Set to 0.3 again before each frame, so a scale of 1 afterwards proves that it is written
        // in each step and not just once on dying.
        w.com().SetGravityScale(0.3f);
        w.footBody().SetGravityScale(0.3f);
        Frames(1);
        EXPECT_FLOAT_EQ(w.com().gravityScale(), 1) << "every step";
        EXPECT_FLOAT_EQ(w.footBody().gravityScale(), 1);
    }
    EXPECT_TRUE(animator->GetBool("WalkRight")) << "the flags stay as they were";
    EXPECT_FALSE(animator->GetBool("WalkLeft"));
    EXPECT_FLOAT_EQ(w.com().velocity().x, 0) << "no walking";
    EXPECT_FLOAT_EQ(w.com().velocity().y, 0) << "no jumping";
}

// The centre limb is still there but has lost its body. For a living creature the update ends
// there, before walking, jumping and gravity scales, so the foot keeps its 0.7 and its velocity.
TEST_F(RagdollCreatureControllerTest, WithoutACentreBodyNothingMoves) {
    Walker w = MakeWalker("Walker", {0, 10}, true);
    Settle();
    // The centre limb stays, but its body is gone.
    scene().DestroyImmediate(w.chest->GetComponent<Rigidbody2D>());
    ASSERT_TRUE(w.creature->centerOfMass);
    Hold(w, {1, 1});
    w.footBody().SetGravityScale(0.7f);
    w.footBody().SetVelocity({0.3f, 0});
    // 40 frames are 0.8 s, longer than the jump delay, so a jump would also have been due.
    Frames(40);
    EXPECT_FLOAT_EQ(w.footBody().gravityScale(), 0.7f) << "stops before the gravity scales";
    EXPECT_FLOAT_EQ(w.footBody().velocity().x, 0.3f);
    EXPECT_FLOAT_EQ(w.footBody().velocity().y, 0);

    // Death is handled before the centre body is looked at, so the foot still gets normal gravity.
    // Swapping those two checks would break this.
    w.creature->isDead = true;
    Frames(1);
    EXPECT_FLOAT_EQ(w.footBody().gravityScale(), 1) << "the dead still fall normally";
}

// With no limbs there is no centre of mass. Neither the living nor the dead path may report that
// as an error or a warning.
TEST_F(RagdollCreatureControllerTest, ACreatureWithoutLimbsIsLeftAlone) {
    LogCapture log;
    GameObject* root = scene().CreateGameObject("Empty");
    auto* creature = root->AddComponent<RagdollCreature>();
    auto* controller = root->AddComponent<RagdollCreatureController>();
    controller->SetUseNewInputSystem(true);
    controller->OnMove(Move({1, 1}));
    Frames(3);
    ASSERT_FALSE(creature->centerOfMass);
    creature->isDead = true;
    Frames(1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "nothing to move is no fault";
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

// Runner uses a shared record that is then destroyed; Stroller was given none and must stay quiet
// throughout. Three frames pass after the loss, so a warning repeated in each step would be
// counted more than once.
TEST_F(RagdollCreatureControllerTest, ALostRecordIsReportedOnceByTheCreaturesName) {
    GameObject* holder = scene().CreateGameObject("Tuning");
    auto* tuning = holder->AddComponent<RagdollCreatureMovement>();
    Walker w = MakeWalker("Runner", {0, 10}, true, tuning);
    Walker other = MakeWalker("Stroller", {100, 10}, true);
    Settle();
    LogCapture log;
    Hold(w, {1, 0});
    Hold(other, {1, 0});
    Frames(3);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << "a live record and the own default are quiet";
    scene().DestroyImmediate(holder);
    Frames(3);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Runner'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "RagdollCreatureMovement was destroyed"));
}

// The error has to name the object, so it can be found in a scene. The inner controller object
// exists all the same.
TEST_F(RagdollCreatureControllerTest, AControllerWithoutACreatureReportsIt) {
    LogCapture log;
    GameObject* root = scene().CreateGameObject("Lonely");
    auto* controller = root->AddComponent<RagdollCreatureController>();
    Frames(3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no RagdollCreature"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Lonely"));
    ASSERT_NE(controller->controller, nullptr);
}

}  // namespace
