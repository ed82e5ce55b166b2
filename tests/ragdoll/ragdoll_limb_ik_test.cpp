/*
 * Runs the IK component through whole frames of a small physics scene, then checks the chain it
 * found, the points it solved and the muscle angles it wrote to the limbs. Segment builds one
 * jointed limb, MakeArm stacks three of them, and MakeIK puts the component on an object of its
 * own, so a test sets its options between MakeIK and the first Frames call. Chains are named from
 * the free end, the hand, but stored root first. Table tests build new limbs for each row and
 * remove them with EndCase. The last test alone turns gravity on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/physics/fixed_joint_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/spring_joint_2d.h"
#include "ragdoll/ragdoll_limb_ik.h"
#include "tests/ragdoll/ragdoll_scene.h"

using namespace engine;
using namespace ragdoll;

namespace {

constexpr float kUpperArm = 0.5f;
constexpr float kForearm = 0.5f;
constexpr float kHand = 0.2f;

// Gives the angle in the form the muscles use: 0 hangs straight down and counter-clockwise is
// positive, so (1, 0) gives 90 and (-1, 0) gives -90.
float AngleOf(Vector2 direction) {
    return Vector2::SignedAngle(Vector2::Down(), direction.Normalized());
}

class RagdollLimbIKTest : public ::testing::Test, protected ragdoll::test::RagdollScene {
protected:
    struct Arm {
        RagdollLimb* upper;
        RagdollLimb* fore;
        RagdollLimb* hand;
    };

    // A limb whose object's origin is its joint end: its box hangs `length` below the origin,
    // and a joint of type J at the origin holds it to `parent` (the world when null), so the limb
    // points its own downward axis along its segment.
    template <class J = HingeJoint2D>
    RagdollLimb* Segment(const std::string& name, Vector2 top, float length, RagdollLimb* parent,
                         float gravityScale = 1) {
        GameObject* go = scene().CreateGameObject(name);
        go->transform()->SetPosition({top.x, top.y, 0});
        go->AddComponent<Rigidbody2D>()->SetGravityScale(gravityScale);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize({0.1f, length});
        // With a length of 0.5 the box is centred at -0.25 and runs from 0 to -0.5, so its lower
        // end meets the origin of the next segment.
        box->SetOffset({0, -length / 2});
        auto* joint = go->AddComponent<J>();
        // The parent has to be a finished limb, since its body is read here; arms are therefore
        // built from the shoulder outward.
        if (parent) joint->SetConnectedBody(parent->rigidbody.get());
        // The limb comes last because it looks for its body as it is added and reports an error
        // when there is none.
        return go->AddComponent<RagdollLimb>();
    }

    // Shoulder at `shoulder`, the arm hanging straight down: upper arm, forearm, hand.
    Arm MakeArm(Vector2 shoulder = {0, 0}, float gravityScale = 1) {
        // With the default shoulder the joints lie at y = 0, -0.5 and -1, the last being the
        // wrist.
        Arm arm{};
        arm.upper = Segment("UpperArm", shoulder, kUpperArm, nullptr, gravityScale);
        arm.fore = Segment("Forearm", {shoulder.x, shoulder.y - kUpperArm}, kForearm, arm.upper,
                           gravityScale);
        arm.hand = Segment("Hand", {shoulder.x, shoulder.y - kUpperArm - kForearm}, kHand, arm.fore,
                           gravityScale);
        return arm;
    }

    Transform* Target(Vector3 at) {
        GameObject* go = scene().CreateGameObject("Target");
        go->transform()->SetPosition(at);
        return go->transform();
    }

    // The chain is walked from `first`, the end that reaches, toward `last`, the root end. Either
    // may be null, which some tests use on purpose. Options not set here, such as iterations and
    // ikMuscleForce, keep the component's defaults until a test changes them.
    RagdollLimbIK* MakeIK(RagdollLimb* first, RagdollLimb* last, Transform* target,
                          ChainLengthResolver resolver, int chainLength = 0) {
        auto* ik = scene().CreateGameObject("IK")->AddComponent<RagdollLimbIK>();
        ik->firstLimb = first ? first->transform() : nullptr;
        ik->lastLimb = last ? last->transform() : nullptr;
        ik->ikTarget = target;
        ik->chainLengthResolver = resolver;
        ik->chainLength = chainLength;
        ik->isActive = true;
        return ik;
    }

    // Clears one case of a table away: its limbs, the IK and the IK's target.
    void EndCase(RagdollLimbIK* ik, std::initializer_list<const RagdollLimb*> limbs) {
        // The IK object must go last: the target is found through its ikTarget field.
        for (const RagdollLimb* l : limbs) scene().DestroyImmediate(l->gameObject());
        if (ik->ikTarget) scene().DestroyImmediate(ik->ikTarget->gameObject());
        scene().DestroyImmediate(ik->gameObject());
    }

    // Unwraps the stored handles into plain pointers so that a whole chain, root first, can be
    // compared with one EXPECT_EQ.
    static std::vector<Transform*> Entries(const RagdollLimbIK& ik) {
        std::vector<Transform*> out;
        for (const auto& t : ik.chainTransforms()) out.push_back(t.get());
        return out;
    }

    // Successive solved points are one bone apart and the root point stays on the root limb.
    static void ExpectBonesKept(const RagdollLimbIK& ik, Vector2 root) {
        const auto& points = ik.chainPoints();
        // Two bones need three points. The check also guarantees a first point for the lines
        // below. A failed ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_EQ(points.size(), ik.boneLengths().size() + 1);
        EXPECT_NEAR(points[0].x, root.x, 1e-6f);
        EXPECT_NEAR(points[0].y, root.y, 1e-6f);
        // Written as k + 1 < size so that the unsigned count is never taken below zero.
        for (size_t k = 0; k + 1 < points.size(); ++k)
            EXPECT_NEAR(Vector2::Distance(points[k], points[k + 1]), ik.boneLengths()[k], 1e-4f)
                << "bone " << k;
    }
};

TEST_F(RagdollLimbIKTest, TheChainIsFoundThroughTheJoints) {
    struct Case {
        const char* name;
        ChainLengthResolver resolver;
        int chainLength;
        bool toUpperArm;           // lastLimb: the upper arm, else the forearm
        std::vector<int> entries;  // 0 upper arm, 1 forearm, 2 hand
    };
    // The walk starts at the hand. Automatic counts up to lastLimb and ignores the set length, so
    // the 5 in the second row has no effect. Manual takes the set length but keeps it within what
    // the joints offer: 1 gives forearm and hand, 5 is cut to 2, and -3 becomes 0, which leaves
    // the hand alone.
    const Case cases[] = {
        {"automatic to the upper arm", ChainLengthResolver::Automatic, 0, true, {0, 1, 2}},
        {"automatic to the forearm", ChainLengthResolver::Automatic, 5, false, {1, 2}},
        {"manual, as set", ChainLengthResolver::Manually, 1, true, {1, 2}},
        {"manual, longer than the chain", ChainLengthResolver::Manually, 5, true, {0, 1, 2}},
        {"manual, negative", ChainLengthResolver::Manually, -3, true, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Arm arm = MakeArm({0, 0}, 0);
        const RagdollLimb* limbs[] = {arm.upper, arm.fore, arm.hand};
        RagdollLimbIK* ik = MakeIK(arm.hand, c.toUpperArm ? arm.upper : arm.fore,
                                   Target({0.3f, -0.6f, 0}), c.resolver, c.chainLength);
        Frames(1);
        std::vector<Transform*> expected;
        for (int e : c.entries) expected.push_back(limbs[e]->transform());
        // The component writes the length it really used back into chainLength. It counts bones,
        // hence one less than the limbs: three entries give 2.
        EXPECT_EQ(ik->chainLength, int(c.entries.size()) - 1);
        EXPECT_EQ(Entries(*ik), expected);
        EXPECT_EQ(ik->chainPoints().size(), c.entries.size());
        // Has to be an ASSERT, as the loop below indexes boneLengths by the expected count.
        ASSERT_EQ(ik->boneLengths().size(), c.entries.size() - 1);
        for (size_t k = 0; k + 1 < c.entries.size(); ++k)
            EXPECT_NEAR(ik->boneLengths()[k], kUpperArm, 1e-4f) << "both arm bones are 0.5 long";
        EndCase(ik, {arm.upper, arm.fore, arm.hand});
    }
}

TEST_F(RagdollLimbIKTest, AnyAnchoredJointLinksTheChainAndALoopEndsIt) {
    // A -> B through a spring, B -> C through a fixed joint, C -> A through a hinge: a loop.
    RagdollLimb* a = Segment<SpringJoint2D>("A", {0, 0}, 0.3f, nullptr, 0);
    RagdollLimb* b = Segment<FixedJoint2D>("B", {0, 1}, 0.3f, nullptr, 0);
    RagdollLimb* c = Segment<HingeJoint2D>("C", {0, 2}, 0.3f, nullptr, 0);
    // The links are closed only now because each limb needs the body of one built after it, or,
    // for C, of the first.
    a->GetComponent<SpringJoint2D>()->SetConnectedBody(b->rigidbody.get());
    b->GetComponent<FixedJoint2D>()->SetConnectedBody(c->rigidbody.get());
    c->GetComponent<HingeJoint2D>()->SetConnectedBody(a->rigidbody.get());
    RagdollLimb* elsewhere = Segment("Elsewhere", {5, 0}, 0.3f, nullptr, 0);
    Transform* target = Target({3, 0, 0});

    // Asks for 9 bones. The walk goes A, B, C, and C leads back to A, which is already in the
    // chain, so it stops at 2 bones. Stored root first, that reads C, B, A.
    RagdollLimbIK* manual = MakeIK(a, nullptr, target, ChainLengthResolver::Manually, 9);
    // The last limb is not on the chain: the count runs once round the loop and stops.
    RagdollLimbIK* automatic = MakeIK(a, elsewhere, target, ChainLengthResolver::Automatic);
    Frames(2);
    const std::vector<Transform*> expected{c->transform(), b->transform(), a->transform()};
    EXPECT_EQ(manual->chainLength, 2);
    EXPECT_EQ(Entries(*manual), expected);
    EXPECT_EQ(automatic->chainLength, 2);
    EXPECT_EQ(Entries(*automatic), expected);
}

TEST_F(RagdollLimbIKTest, TheAngleTurnsTheLimbsDownAxisTowardTheTarget) {
    struct Case {
        const char* name;
        Vector2 target;  // from the limb
        float angleOffset;
        float expected;
    };
    // Angles are compared as plain numbers without wrapping, so the row for a target straight
    // above also fixes the sign of the half turn: 180, not -180. The offset is added to the
    // direction's angle: 90 + 15 = 105, and 0 - 30 = -30.
    const Case cases[] = {
        {"below", {0, -2}, 0, 0},
        {"right", {2, 0}, 0, 90},
        {"left", {-2, 0}, 0, -90},
        {"above", {0, 2}, 0, 180},
        {"below-right", {1, -1}, 0, 45},
        {"right, offset", {2, 0}, 15, 105},
        {"below, offset", {0, -2}, -30, -30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the hand: a chain of no segments always lies straight at its target.
        RagdollLimb* hand = Segment("Hand", {1, 1}, kHand, nullptr, 0);
        hand->isMuscleActive = false;
        // The limb stands at (1, 1), so a solver that measured the target from the world origin
        // would miss the expected angles.
        RagdollLimbIK* ik = MakeIK(hand, nullptr, Target({1 + c.target.x, 1 + c.target.y, 0}),
                                   ChainLengthResolver::Manually, 0);
        ik->angleOffset = c.angleOffset;
        ik->ikMuscleForce = 3;
        Frames(1);
        EXPECT_EQ(ik->chainLength, 0);
        EXPECT_NEAR(hand->muscleRotation, c.expected, 1e-3f);
        EXPECT_TRUE(hand->isMuscleActive);
        EXPECT_FLOAT_EQ(hand->muscleForce, 3);
        EndCase(ik, {hand});
    }
}

TEST_F(RagdollLimbIKTest, ALoneLimbWithNoDirectionToTakeKeepsItsAngle) {
    struct Case {
        const char* name;
        Vector2 target;        // from the limb
        bool switchesWritten;  // muscle switched on, IK force written
    };
    // The two rows fail at different depths. A target on the limb gives no direction, so only the
    // angle is left alone while the muscle is still switched on and given the force 3. A target
    // that is not a number stops the write altogether, and the muscle stays off with its force of
    // 7.
    const Case cases[] = {
        {"already on its target", {0, 0}, true},
        {"target not a number", {std::nanf(""), 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RagdollLimb* hand = Segment("Hand", {1, 1}, kHand, nullptr, 0);
        hand->isMuscleActive = false;
        // 7 and 12 are markers that differ from what the IK would write, so a changed value shows
        // at once.
        hand->muscleForce = 7;
        hand->muscleRotation = 12;
        RagdollLimbIK* ik = MakeIK(hand, nullptr, Target({1 + c.target.x, 1 + c.target.y, 0}),
                                   ChainLengthResolver::Manually, 0);
        ik->ikMuscleForce = 3;
        Frames(1);
        EXPECT_EQ(ik->chainLength, 0);
        EXPECT_FLOAT_EQ(hand->muscleRotation, 12) << "the old angle stays";
        EXPECT_EQ(hand->isMuscleActive, c.switchesWritten);
        EXPECT_FLOAT_EQ(hand->muscleForce, c.switchesWritten ? 3 : 7);
        EndCase(ik, {hand});
    }
}

TEST_F(RagdollLimbIKTest, MuscleSwitchesAreWrittenOnlyWhenAsked) {
    RagdollLimb* hand = Segment("Hand", {0, 0}, kHand, nullptr, 0);
    hand->isMuscleActive = false;
    hand->muscleForce = 7;
    // The chain length defaults to 0, so the hand alone is turned. The target lies to its right,
    // which makes 90 the expected angle.
    RagdollLimbIK* ik = MakeIK(hand, nullptr, Target({2, 0, 0}), ChainLengthResolver::Manually);
    ik->forceLimbToBeActive = false;
    ik->isUseIKForce = false;
    Frames(1);
    EXPECT_FALSE(hand->isMuscleActive);
    EXPECT_FLOAT_EQ(hand->muscleForce, 7);
    EXPECT_NEAR(hand->muscleRotation, 90, 1e-3f) << "the angle is always written";
}

TEST_F(RagdollLimbIKTest, InReachTheSolveKeepsBonesAndRootAndReachesTheTarget) {
    const Arm arm = MakeArm({0, 0}, 0);
    // Its distance from the shoulder is the square root of 0.45, about 0.67. That is within the
    // reach of 1, so the arm has to bend.
    const Vector2 target{0.6f, -0.3f};
    RagdollLimbIK* ik = MakeIK(arm.hand, arm.upper, Target({target.x, target.y, 0}),
                               ChainLengthResolver::Automatic);
    // Enough passes to bring the wrist within the 1e-4 asked for below.
    ik->iterations = 30;
    Frames(1);
    ASSERT_EQ(ik->chainLength, 2);
    ExpectBonesKept(*ik, {0, 0});
    const auto& p = ik->chainPoints();
    EXPECT_LT(Vector2::Distance(p[2], target), 1e-4f) << "the wrist is on the target";
    // The elbow starts at (0, -0.5). Had it stayed there, the other checks would say little about
    // a real bend.
    EXPECT_GT(Vector2::Distance(p[1], {0, -kUpperArm}), 0.05f) << "the elbow moved";
    // Points run from the root: p[0] shoulder, p[1] elbow, p[2] wrist. A limb's muscle angle is
    // that of the bone starting at its own point.
    EXPECT_NEAR(arm.upper->muscleRotation, AngleOf(p[1] - p[0]), 1e-3f);
    EXPECT_NEAR(arm.fore->muscleRotation, AngleOf(p[2] - p[1]), 1e-3f);
    // On the target the direction to it is noise: the hand goes on along the forearm.
    EXPECT_NEAR(arm.hand->muscleRotation, arm.fore->muscleRotation, 1e-3f);
}

TEST_F(RagdollLimbIKTest, ATargetAtAnotherDepthIsSolvedInThePlane) {
    const Arm arm = MakeArm({0, 0}, 0);
    // 0.67 from the shoulder in x/y, far beyond the arm's length of 1 in 3D.
    const Vector2 target{0.6f, -0.3f};
    RagdollLimbIK* ik = MakeIK(arm.hand, arm.upper, Target({target.x, target.y, -10}),
                               ChainLengthResolver::Automatic);
    Frames(1);
    ExpectBonesKept(*ik, {0, 0});
    // If depth counted, the target would be about 10 away and the arm would be laid straight. The
    // wrist would then end at about (0.89, -0.45), some 0.33 from the target, far outside this
    // tolerance.
    EXPECT_LT(Vector2::Distance(ik->chainPoints()[2], target), 1e-3f)
        << "solved as in reach, not laid straight";
}

TEST_F(RagdollLimbIKTest, OutOfReachTheChainLiesStraightTowardTheTarget) {
    struct Case {
        const char* name;
        Vector2 target;
        int iterations;
    };
    // The second target is exactly the arm's length from the shoulder; without iterations only
    // laying the chain straight can reach it.
    const Case cases[] = {{"far", {3, -4}, 10}, {"at full length", {0.6f, -0.8f}, 0}};
    // Both rows end in the same pose: (3, -4) has length 5 and direction (0.6, -0.8), which puts
    // the elbow at (0.3, -0.4) and the wrist at (0.6, -0.8), the second row's target.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Arm arm = MakeArm({0, 0}, 0);
        RagdollLimbIK* ik = MakeIK(arm.hand, arm.upper, Target({c.target.x, c.target.y, 0}),
                                   ChainLengthResolver::Automatic);
        ik->iterations = c.iterations;
        Frames(1);
        ExpectBonesKept(*ik, {0, 0});
        const Vector2 d = c.target.Normalized();
        const auto& p = ik->chainPoints();
        EXPECT_NEAR(p[1].x, d.x * kUpperArm, 1e-5f);
        EXPECT_NEAR(p[1].y, d.y * kUpperArm, 1e-5f);
        EXPECT_NEAR(p[2].x, d.x * (kUpperArm + kForearm), 1e-5f);
        EXPECT_NEAR(p[2].y, d.y * (kUpperArm + kForearm), 1e-5f);
        // The hand is left out: it points from the wrist to the target, and in the second row that
        // distance is nil.
        for (const RagdollLimb* limb : {arm.upper, arm.fore})
            EXPECT_NEAR(limb->muscleRotation, AngleOf(d), 1e-3f);
        EndCase(ik, {arm.upper, arm.fore, arm.hand});
    }
}

TEST_F(RagdollLimbIKTest, WithoutIterationsThePointsStayOnTheLimbs) {
    const Arm arm = MakeArm({0, 0}, 0);
    // The target is about 0.71 from the shoulder. It must be in reach, because a chain out of
    // reach is laid straight even without iterations.
    RagdollLimbIK* ik =
        MakeIK(arm.hand, arm.upper, Target({0.5f, -0.5f, 0}), ChainLengthResolver::Automatic);
    ik->iterations = 0;
    Frames(1);
    const auto& p = ik->chainPoints();
    // The solve starts from the limbs' own positions, so with no pass made the points must still
    // equal them.
    for (int i = 0; i < 3; ++i) {
        const Vector3 at = ik->chainTransforms()[i]->position();
        EXPECT_NEAR(p[i].x, at.x, 1e-6f);
        EXPECT_NEAR(p[i].y, at.y, 1e-6f);
    }
    EXPECT_NEAR(arm.upper->muscleRotation, AngleOf(p[1] - p[0]), 1e-3f) << "the current pose";
    EXPECT_NEAR(arm.upper->muscleRotation, 0, 0.1f) << "hanging straight";
    // The wrist hangs at about (0, -1), so the way to (0.5, -0.5) is up and to the right: 135
    // degrees from straight down.
    EXPECT_NEAR(arm.hand->muscleRotation, AngleOf(Vector2{0.5f, -0.5f} - p[2]), 1e-3f)
        << "the last segment points at the target";
}

TEST_F(RagdollLimbIKTest, AutomaticWithoutALastLimbRebuildsEveryFrame) {
    struct Case {
        const char* name;
        ChainLengthResolver resolver;
        int lengthAfterTheHandLetsGo;
    };
    // With no last limb to count to, both rows fall back to the set length of 2 and differ only in
    // how long the result is kept. Automatic walks the joints again in the next frame, finds the
    // hand tied to nothing and drops to 0; manual holds on to the chain it has.
    const Case cases[] = {{"automatic: rebuilt", ChainLengthResolver::Automatic, 0},
                          {"manual: kept", ChainLengthResolver::Manually, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Arm arm = MakeArm({0, 0}, 0);
        RagdollLimbIK* ik = MakeIK(arm.hand, nullptr, Target({0.4f, -0.6f, 0}), c.resolver, 2);
        Frames(1);
        EXPECT_EQ(ik->chainLength, 2) << "the length as set";
        EXPECT_EQ(ik->appliedChainLengthResolver(), ChainLengthResolver::Manually);
        // The hand's joint lets go: only a new walk along the joints sees it.
        arm.hand->GetComponent<HingeJoint2D>()->SetConnectedBody(nullptr);
        Frames(1);
        EXPECT_EQ(ik->chainLength, c.lengthAfterTheHandLetsGo);
        EndCase(ik, {arm.upper, arm.fore, arm.hand});
    }
}

TEST_F(RagdollLimbIKTest, ALostLimbMakesTheChainBeFoundAgain) {
    const Arm arm = MakeArm({0, 0}, 0);
    RagdollLimbIK* ik =
        MakeIK(arm.hand, arm.upper, Target({0.4f, -0.6f, 0}), ChainLengthResolver::Automatic);
    Frames(1);
    ASSERT_EQ(ik->chainLength, 2);
    // The forearm is the middle link. Once it is gone the hand's joint leads nowhere, so the upper
    // arm cannot be reached although it is still set as the last limb.
    scene().Destroy(arm.fore->gameObject());
    Frames(2);
    EXPECT_EQ(ik->chainLength, 0) << "the hand hangs on nothing now";
    EXPECT_EQ(Entries(*ik), std::vector<Transform*>{arm.hand->transform()});
}

TEST_F(RagdollLimbIKTest, IdleWhileOffOrWithoutTargetOrFirstLimb) {
    const Arm arm = MakeArm({0, 0}, 0);
    Transform* target = Target({2, 0, 0});
    RagdollLimbIK* ik = MakeIK(nullptr, arm.upper, target, ChainLengthResolver::Automatic);
    // A marker: it must survive until both the target and the first limb are set.
    arm.hand->muscleRotation = 12;
    Frames(1);
    EXPECT_TRUE(ik->chainTransforms().empty()) << "no first limb: nothing built";
    ik->firstLimb = arm.hand->transform();
    ik->isActive = false;
    Frames(1);
    EXPECT_TRUE(ik->chainTransforms().empty()) << "off";
    ik->isActive = true;
    // The first limb is set and the IK is on, so the missing target alone must keep the angle at
    // 12.
    ik->ikTarget = nullptr;
    Frames(1);
    EXPECT_FLOAT_EQ(arm.hand->muscleRotation, 12);
    ik->ikTarget = target;
    Frames(1);
    EXPECT_EQ(ik->chainLength, 2) << "built once both are set";
    // The target is 2 away, beyond the reach of 1. The arm is laid straight to the right with the
    // wrist at (1, 0), and the hand goes on in the same direction.
    EXPECT_NEAR(arm.hand->muscleRotation, 90, 1e-3f);
}

TEST_F(RagdollLimbIKTest, ARealArmReachesForItsTarget) {
    // Gravity on, muscles on: the physics turns the limbs to the written angles.
    const Arm arm = MakeArm({0, 0}, 1);
    // Starts with the muscles off so that the check at the end proves the IK switched them on.
    for (RagdollLimb* limb : {arm.upper, arm.fore, arm.hand}) limb->isMuscleActive = false;
    const Vector2 target{0.7f, -0.3f};
    RagdollLimbIK* ik = MakeIK(arm.hand, arm.upper, Target({target.x, target.y, 0}),
                               ChainLengthResolver::Automatic);
    ik->ikMuscleForce = 5;
    // The hand's origin is its joint end, so its position is that of the wrist. The function reads
    // it anew at each call.
    auto wrist = [&] {
        const Vector3 p = arm.hand->transform()->position();
        return Vector2::Distance({p.x, p.y}, target);
    };
    // Must be taken before any frame runs. The wrist starts at (0, -1), about 0.99 from the
    // target, so it has to end within about 0.25.
    const float before = wrist();
    Frames(50);
    EXPECT_TRUE(arm.upper->isMuscleActive) << "switched on by the IK";
    EXPECT_LT(wrist(), before * 0.25f) << "from " << before;
}

}  // namespace
