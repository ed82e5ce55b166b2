/*
 * Checks what a single limb does as frames run: turning to its muscle angle, scaling its inertia,
 * moving its centre of mass, probing for ground and running the stand-up routine. The probe and
 * stand-up fixtures build on the first one and add a limb prepared for their subject. Within a
 * frame the physics step comes before the frame update, so a muscle change noticed by an update
 * takes effect in the following step. The stand-up tests count frames by that order.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "ragdoll/ragdoll_creature.h"
#include "tests/ragdoll/ragdoll_scene.h"

using namespace engine;
using namespace ragdoll;
using ragdoll::test::kGroundLayer;
using ragdoll::test::kStep;

namespace {

class RagdollLimbTest : public ::testing::Test, protected ragdoll::test::RagdollScene {
protected:
    // A weightless free limb, so only the muscle turns it.
    RagdollLimb* FreeLimb(float startAngle = 0) {
        RagdollLimb* limb = Limb("Limb", {0, 0}, nullptr, 0);
        limb->rigidbody->SetRotation(startAngle);
        // Angular drag would take a sliver off every move.
        limb->rigidbody->SetAngularDrag(0);
        return limb;
    }
};

TEST_F(RagdollLimbTest, MuscleBringsAFreeLimbToItsTargetInOneStep) {
    RagdollLimb* limb = FreeLimb();
    limb->muscleRotation = 40;
    Frames(1);
    // The body itself must have turned; the next check makes sure the transform follows it.
    EXPECT_NEAR(limb->rigidbody->rotation(), 40, 0.01);
    EXPECT_NEAR(limb->transform()->eulerAngles().z, 40, 0.01);
    // The muscle may only turn the limb, not push it along.
    EXPECT_NEAR(limb->rigidbody->velocity().Magnitude(), 0, 1e-5);
}

TEST_F(RagdollLimbTest, WithTheMuscleOffTheLimbTurnsFreely) {
    RagdollLimb* limb = FreeLimb();
    limb->isMuscleActive = false;
    limb->muscleRotation = 40;
    // 90 degrees per second gives 90 * kStep for each step. The target of 40 is left set to show
    // that it is ignored while the muscle is off.
    limb->rigidbody->SetAngularVelocity(90);
    Frames(1);
    EXPECT_NEAR(limb->rigidbody->rotation(), 90 * kStep, 0.05);
    Frames(9);
    EXPECT_NEAR(limb->rigidbody->rotation(), 90 * kStep * 10, 0.5);
}

// The muscle takes the shorter way round: -30 and 330 are the same angle, and 300 is 30 degrees
// clockwise of -30, not 330 degrees counter-clockwise.
TEST_F(RagdollLimbTest, MuscleTakesTheShortestArc) {
    struct Case {
        float start, target, expected;
    };
    // 330 equals -30, so the first limb stays put. 300 equals -60, a turn of -30. From 170 to -170
    // the short way is +20, which ends at 190.
    for (const Case& c : {Case{-30, 330, -30}, Case{-30, 300, -60}, Case{170, -170, 190}}) {
        SCOPED_TRACE(testing::Message() << c.start << " -> " << c.target);
        RagdollLimb* limb = FreeLimb(c.start);
        limb->muscleRotation = c.target;
        Frames(1);
        // Compared as an angle difference, so it does not matter by how many full turns the body's
        // rotation differs from the expected one.
        EXPECT_NEAR(Mathf::DeltaAngle(limb->rigidbody->rotation(), c.expected), 0, 0.01);
        // A long way round would have shown as a large turn in the step.
        EXPECT_LT(std::fabs(limb->rigidbody->rotation() - c.start), 31);
        scene().DestroyImmediate(limb->gameObject());
    }
}

TEST_F(RagdollLimbTest, InertiaFollowsMuscleForce) {
    struct Case {
        float muscleForce;
        bool customCenter;
    };
    // Zero, a tiny force and a normal one, each with and without a custom centre, because moving
    // the centre must not change the resulting inertia.
    for (const Case& c : {Case{0, false}, Case{0.001f, false}, Case{2, false}, Case{0, true},
                          Case{0.001f, true}, Case{2, true}}) {
        SCOPED_TRACE(testing::Message()
                     << "muscleForce " << c.muscleForce << " custom centre " << c.customCenter);
        RagdollLimb* limb = FreeLimb();
        // Read before the first step, while the limb has not yet scaled it.
        const float base = limb->rigidbody->inertia();
        ASSERT_GT(base, 0);
        EXPECT_FLOAT_EQ(limb->baseInertia(), base);
        limb->muscleForce = c.muscleForce;
        if (c.customCenter) {
            limb->useCustomCenterOfMass = true;
            limb->customCenterOfMass = {0, 0.1f};
        }
        Frames(2);
        // Only a force of exactly 0 gets the fixed 0.001. A force of 0.001 still gives a
        // thousandth of the base, however small that is, and 2 gives twice the base. The tolerance
        // below is relative for the same reason.
        const float expected = c.muscleForce == 0 ? 0.001f : base * c.muscleForce;
        EXPECT_NEAR(limb->rigidbody->inertia(), expected, expected * 1e-4f);
        if (c.customCenter) {
            EXPECT_NEAR(limb->rigidbody->centerOfMass().y, 0.1f, 1e-6);
        }
        scene().DestroyImmediate(limb->gameObject());
    }
}

TEST_F(RagdollLimbTest, InertiaWrittenByOthersIsOverwrittenEveryStep) {
    RagdollLimb* limb = FreeLimb();
    const float base = limb->rigidbody->inertia();
    limb->muscleForce = 3;
    Frames(1);
    // The limb must scale its stored base, not the value it finds: working from this one would
    // give 150 times the base instead of 3.
    limb->rigidbody->SetInertia(base * 50);
    Frames(1);
    EXPECT_NEAR(limb->rigidbody->inertia(), base * 3, base * 1e-4f);
}

TEST_F(RagdollLimbTest, CustomCentreEqualToTheCurrentOneLeavesTheBodyAlone) {
    RagdollLimb* limb = Limb("Limb", {0, 0}, nullptr, 0);
    limb->isMuscleActive = false;
    limb->useCustomCenterOfMass = true;
    Frames(1);
    // Copied from the body so that the two are exactly equal and the limb has nothing to set.
    limb->customCenterOfMass = limb->rigidbody->centerOfMass();
    limb->rigidbody->Sleep();
    Frames(1);
    // Setting the centre would have woken the body.
    EXPECT_TRUE(limb->rigidbody->IsSleeping());
    // The counterpart: a centre that does differ has to be set, and that wakes the body.
    limb->customCenterOfMass = {0.02f, 0};
    Frames(1);
    EXPECT_TRUE(limb->rigidbody->IsAwake());
    EXPECT_NEAR(limb->rigidbody->centerOfMass().x, 0.02f, 1e-6);
}

TEST_F(RagdollLimbTest, SyncTakesTheLocalAngleInZeroTo360) {
    GameObject* parent = scene().CreateGameObject("Parent");
    // Turns the parent so that local and world angles differ. A local -30 is 20 in the world, and
    // the expected 330 can only come from the local one.
    parent->transform()->SetEulerAngles({0, 0, 50});
    RagdollLimb* limb = Limb("Limb", {0, 0}, parent->transform(), 0);
    limb->transform()->SetLocalEulerAngles({0, 0, -30});
    limb->SyncMuscleRotationWithGameObject();
    EXPECT_NEAR(limb->muscleRotation, 330, 1e-3);
    // Two full turns and 5 degrees, which must come out as 5.
    limb->transform()->SetLocalEulerAngles({0, 0, 725});
    limb->SyncMuscleRotationWithGameObject();
    EXPECT_NEAR(limb->muscleRotation, 5, 1e-3);
    limb->ResetMuscleRotation();
    EXPECT_EQ(limb->muscleRotation, 0);
}

TEST_F(RagdollLimbTest, GetRootParentLooksAboveTheLimbOnly) {
    GameObject* top = scene().CreateGameObject("Top");
    auto* creature = top->AddComponent<RagdollCreature>();
    GameObject* middle = scene().CreateGameObject("Middle", top->transform());
    // The object between has no creature, so the search has to climb more than one level.
    RagdollLimb* deep = Limb("Deep", {0, 0}, middle->transform(), 0);
    EXPECT_EQ(deep->GetRootParent(), creature);

    // The creature sits on the limb's own object with nothing above it, so it must not be found.
    GameObject* own = Body("Own", {3, 0}, {0.1f, 0.3f}, nullptr, 0);
    own->AddComponent<RagdollCreature>();
    EXPECT_EQ(own->AddComponent<RagdollLimb>()->GetRootParent(), nullptr);
}

// A limb needs a body; a template without one is reported and the limb stays idle.
TEST_F(RagdollLimbTest, ALimbWithoutBodyIsReportedAndDoesNothing) {
    // Has to exist before the limb is added, because the error is reported at that moment.
    LogCapture log;
    GameObject* go = scene().CreateGameObject("Bare");
    auto* limb = go->AddComponent<RagdollLimb>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Bare"));
    // Off for two frames and then on again leads the limb into its stand-up without a body; 30
    // frames outlast the 18 passes of that routine.
    limb->isMuscleActive = false;
    Frames(2);
    limb->isMuscleActive = true;
    Frames(30);
    EXPECT_FALSE(limb->rigidbody);
}

TEST_F(RagdollLimbTest, LosingItsBodyLaterIsSurvived) {
    RagdollLimb* limb = FreeLimb();
    limb->muscleRotation = 30;
    Frames(1);
    // Takes the body away after the limb has already worked with it, then goes through the same
    // off and on as a limb that never had one.
    scene().Destroy(limb->GetComponent<Rigidbody2D>());
    limb->isMuscleActive = false;
    Frames(2);
    limb->isMuscleActive = true;
    Frames(30);
    EXPECT_FALSE(limb->rigidbody);
}

// --- Ground probe ---------------------------------------------------------------------------

class GroundProbeTest : public RagdollLimbTest {
protected:
    // The offset is in the limb's own space, so by default the probe sits one unit below an
    // unturned limb. The muscle is off so that it does not turn the limb, and the probe with it.
    RagdollLimb* ProbingLimb(Vector2 offset = {0, -1}) {
        RagdollLimb* limb = Limb("Foot", {0, 0}, nullptr, 0);
        limb->isMuscleActive = false;
        limb->isActiveGroundDetection = true;
        limb->groundLayer = LayerMask::Only(kGroundLayer);
        limb->groundCheckOriginOffset = offset;
        return limb;
    }
    Collider2D* OwnCollider(RagdollLimb* limb) { return limb->GetComponent<Collider2D>(); }
};

TEST_F(GroundProbeTest, GroundBelowTheProbeGroundsTheLimb) {
    RagdollLimb* limb = ProbingLimb();
    Ground({0, -1.2f}, {2, 0.2f});
    Frames(1);
    EXPECT_TRUE(limb->isGrounded);
}

TEST_F(GroundProbeTest, NothingCountsWhenTheProbeIsOffOrHasNoLayers) {
    Ground({0, -1.2f}, {2, 0.2f});
    // Each of the three limbs would find the ground but for the one setting changed here.
    RagdollLimb* off = ProbingLimb();
    off->isActiveGroundDetection = false;
    off->isGrounded = true;  // written every frame
    RagdollLimb* empty = ProbingLimb();
    empty->groundLayer = LayerMask();
    RagdollLimb* otherLayer = ProbingLimb();
    otherLayer->groundLayer = LayerMask::Only(kGroundLayer + 1);
    Frames(1);
    EXPECT_FALSE(off->isGrounded);
    EXPECT_FALSE(empty->isGrounded);
    EXPECT_FALSE(otherLayer->isGrounded);
}

TEST_F(GroundProbeTest, OwnColliderAndIgnoredPairsAreNotGroundButAThirdHitIs) {
    // The probe sits on the limb itself, which is on the ground layer.
    RagdollLimb* limb = ProbingLimb({0, 0});
    // Puts the limb's own collider through the layer filter, so only a check for the limb itself
    // can rule it out.
    limb->gameObject()->SetLayer(kGroundLayer);
    Frames(1);
    EXPECT_FALSE(limb->isGrounded) << "own collider";

    BoxCollider2D* ignored = Ground({0, 0}, {0.5f, 0.5f});
    world().IgnoreCollision(*OwnCollider(limb), *ignored, true);
    Frames(1);
    EXPECT_FALSE(limb->isGrounded) << "ignored pair";

    // The limb's collider and the ignored box still overlap the probe, so the limb has to look
    // past hits that do not count rather than judge by the first one.
    Ground({0.1f, 0}, {0.5f, 0.5f});
    Frames(1);
    EXPECT_TRUE(limb->isGrounded) << "third hit";
}

TEST_F(GroundProbeTest, OffsetTurnsWithTheLimb) {
    RagdollLimb* limb = ProbingLimb();
    Ground({1.2f, 0}, {0.2f, 2});  // a wall one unit to the right
    Frames(1);
    EXPECT_FALSE(limb->isGrounded);
    limb->rigidbody->SetRotation(90);
    Frames(1);
    EXPECT_TRUE(limb->isGrounded) << "turned 90 degrees, (0, -1) points to +x";
}

TEST_F(GroundProbeTest, ALimbWithoutColliderNeverProbes) {
    GameObject* go = scene().CreateGameObject("Bare");
    go->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* limb = go->AddComponent<RagdollLimb>();
    limb->isActiveGroundDetection = true;
    // All layers, and ground right on the probe point: the missing collider is the only thing left
    // that can prevent a hit.
    limb->groundLayer = LayerMask::All();
    limb->groundCheckOriginOffset = {0, 0};
    Ground({0, 0}, {2, 2});
    Frames(1);
    EXPECT_FALSE(limb->isGrounded);
}

// --- Stand-up -------------------------------------------------------------------------------

class StandUpTest : public RagdollLimbTest {
protected:
    // Counts the routines of the whole scene, not of one limb, so each of these tests keeps to a
    // single limb.
    size_t Routines() { return scene().routines().Count(); }
    // A free limb whose muscle a frame update saw off and the next one saw on: the next step
    // starts its stand-up.
    RagdollLimb* TurnedOn() {
        // A new limb counts as one whose muscle has just come on. The frame with the muscle off
        // clears that, so the stand-up that follows comes from the switch made here.
        RagdollLimb* limb = FreeLimb();
        limb->isMuscleActive = false;
        Frames(1);
        limb->isMuscleActive = true;
        Frames(1);  // the step runs before the frame update that sees it on
        return limb;
    }
};

TEST_F(StandUpTest, MuscleSeenComingOnStartsOneStandUpInTheNextStep) {
    TurnedOn();
    EXPECT_EQ(Routines(), 0u);
    Frames(1);
    EXPECT_EQ(Routines(), 1u);
    // The routine from the frame before is still running; a count of 2 would mean that this step
    // had started another.
    Frames(1);
    EXPECT_EQ(Routines(), 1u) << "only the step right after the update starts one";
}

TEST_F(StandUpTest, OffAndOnBetweenTwoUpdatesStartsNone) {
    // The limb is not kept here; it is looked up in the scene further down.
    FreeLimb();
    Frames(1);
    // A new limb starts as if its muscle had just come on (it was never seen on before).
    Frames(1);
    EXPECT_EQ(Routines(), 1u);
    // Longer than the 18 passes, so the first stand-up is over and the count starts from 0.
    Frames(30);
    ASSERT_EQ(Routines(), 0u);
    RagdollLimb* limb = scene().FindObjectOfType<RagdollLimb>();
    // No update runs between the two writes. The next one sees the muscle on as it did before, so
    // there is no change to act on.
    limb->isMuscleActive = false;
    limb->isMuscleActive = true;
    Frames(3);
    EXPECT_EQ(Routines(), 0u);
}

TEST_F(StandUpTest, TwoStepsInOneFrameStartTwo) {
    TurnedOn();
    // The frame is long enough for two steps, and both run before the update that would clear the
    // mark, so each starts its own routine.
    Frames(1, 2 * kStep);
    EXPECT_EQ(Routines(), 2u);
}

TEST_F(StandUpTest, StandUpDampsTheFallFor18Frames) {
    RagdollLimb* limb = TurnedOn();
    // The limb is weightless, so a change in its fall speed can only come from the routine. The
    // sideways 1 is there to show that only the vertical part is damped.
    limb->rigidbody->SetVelocity({1, -5});
    Frames(1);  // starts the routine; its first pass runs at once
    ASSERT_EQ(Routines(), 1u);
    const Vector2 afterFirst = limb->rigidbody->velocity();
    EXPECT_FLOAT_EQ(afterFirst.x, 1);
    EXPECT_GT(afterFirst.y, -5);
    // One pass has been made, and 17 more complete the 18. The routine still counts as running
    // until the next frame ends it.
    Frames(17);  // passes 2 to 18
    EXPECT_EQ(Routines(), 1u);
    EXPECT_NEAR(limb->rigidbody->velocity().y, 0, 0.05);
    Frames(1);
    EXPECT_EQ(Routines(), 0u) << "18 passes, one per frame";
}

TEST_F(StandUpTest, StandUpStartedWhileTheMuscleIsOffWaitsOneFrame) {
    RagdollLimb* limb = TurnedOn();
    // The last update has already seen the muscle on, so the next step starts a stand-up all the
    // same.
    limb->isMuscleActive = false;  // off again before the step that starts the stand-up
    limb->rigidbody->SetVelocity({0, -5});
    Frames(1);
    ASSERT_EQ(Routines(), 1u);
    EXPECT_FLOAT_EQ(limb->rigidbody->velocity().y, -5) << "no pass yet";
    // The muscle is still off, yet the damping begins: the routine puts off its first pass by one
    // frame and does not wait for the muscle.
    Frames(1);
    EXPECT_GT(limb->rigidbody->velocity().y, -5);
}

}  // namespace
