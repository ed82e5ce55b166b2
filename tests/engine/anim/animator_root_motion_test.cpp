/*
 * Checks how an Animator turns a clip's root motion into movement of its object, by stepping a
 * scene in fixed 0.1 s frames and comparing transforms with hand-worked distances and angles. The
 * fixture registers clips with constant velocities or turn rates and one controller that plays
 * them; a test then builds a walker, picks a state with Play or CrossFade, runs frames and reads
 * both the transform and the animator's reported deltas. The second half adds handler components
 * that take the motion over, and covers handlers coming and going while frames run. The last tests
 * cover parsing of the clip's rootMotion block and a state that has none.
 */
#include <functional>
#include <iterator>
#include <string>

#include "anim_fixture.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_move_handler.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"

using namespace anim_test;

namespace {

// Seconds per frame in Run. The expected distances multiply by it, so 10 frames stand for one
// second of unscaled time.
constexpr float kStep = 0.1f;
// These speeds repeat by hand the numbers in the clip JSON registered by SetUp. Change both
// together, or the expected values no longer describe the clips that play.
constexpr float kStrideSpeed = 2;  // Stride's forward speed, units per second
constexpr float kStrafeSpeed = 1;  // Strafe's sideways speed
constexpr float kTurnSpeed = 90;   // Turn's degrees per second
constexpr float kLungeSpeed = 4;   // Lunge's forward speed over its 0.5 s

// Calls `onMove` (when set) from OnAnimatorMove and counts the calls.
struct MoveHandler : Component, IAnimatorMoveHandler {
    int calls = 0;
    std::function<void(MoveHandler&)> onMove;
    void OnAnimatorMove() override {
        ++calls;
        if (onMove) onMove(*this);
    }
};

// The comparison is less-or-equal, so a tolerance of 0 is a valid argument and demands an exact
// match. A failure is recorded without ending the test, and `what` tells which case of a loop it
// came from.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance,
                const std::string& what) {
    EXPECT_LE(Vector3::Distance(actual, expected), tolerance)
        << what << ": " << actual << " expected " << expected;
}

// Compares by the angle between the two rotations, not component by component, so one tolerance
// fits whatever the axis is.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected,
                        const std::string& what) {
    EXPECT_LE(Quaternion::Angle(actual, expected), 0.05f)
        << what << ": " << actual << " expected " << expected;
}

// Leg.angle marks which state's curves play: Stride holds 0, Strafe holds 10.
class AnimatorRootMotionTest : public AnimFixture {
protected:
    // Circle joins Stride's velocity with Turn's angular speed, and Stand has no rootMotion at
    // all. Lunge is the one clip that does not loop, and its state leaves out the loop flag too,
    // so it runs out after 0.5 s. Only Stride and Strafe carry a Leg curve, which lets the
    // crossfade test compare curve weight with motion weight.
    void SetUp() override {
        AnimFixture::SetUp();
        RegisterComponent<MoveHandler>("MoveHandler");
        AnimationLibrary::Register("Stride", R"({"length": 1, "loop": true,
            "curves": [{"path": "Leg", "type": "Limb", "field": "angle", "keys": [[0, 0]]}],
            "rootMotion": {"velocity": [0, 0, 2]}})");
        AnimationLibrary::Register("Strafe", R"({"length": 1, "loop": true,
            "curves": [{"path": "Leg", "type": "Limb", "field": "angle", "keys": [[0, 10]]}],
            "rootMotion": {"velocity": [1, 0, 0]}})");
        AnimationLibrary::Register("Turn", R"({"length": 1, "loop": true,
            "rootMotion": {"angularSpeed": 90}})");
        AnimationLibrary::Register("Circle", R"({"length": 1, "loop": true,
            "rootMotion": {"velocity": [0, 0, 2], "angularSpeed": 90}})");
        AnimationLibrary::Register("Lunge", R"({"length": 0.5,
            "rootMotion": {"velocity": [0, 0, 4]}})");
        AnimationLibrary::Register("Stand", R"({"length": 1, "loop": true})");
        AnimationLibrary::Register("Walker", R"({
            "parameters": [{"name": "pace", "type": "float", "default": 1}],
            "defaultState": "Stride",
            "states": [
                {"name": "Stride", "clip": "Stride", "loop": true},
                {"name": "Jog", "clip": "Stride", "loop": true, "speed": 1.5, "speedParameter": "pace"},
                {"name": "Strafe", "clip": "Strafe", "loop": true},
                {"name": "Turn", "clip": "Turn", "loop": true},
                {"name": "Circle", "clip": "Circle", "loop": true},
                {"name": "Lunge", "clip": "Lunge"},
                {"name": "Stand", "clip": "Stand", "loop": true}]})");
    }

    // A walker from a template, so applyRootMotion is read like any template field.
    GameObject* MakeWalker(bool applyRootMotion, const Vector3& position = Vector3(),
                           const Vector3& euler = Vector3()) {
        // Returns null after recording a failure when the template does not parse or instantiate,
        // so callers assert on the result before using it. The local Ref ends on return and the
        // scene keeps the object. Position and rotation are set before any frame runs, so the
        // first frame's motion already starts from them.
        std::string error;
        auto tpl = Template::Parse("Walker",
                                   Str(R"({"name": "Walker",
            "components": [{"type": "Receiver"},
                           {"type": "Animator", "controller": "Walker", "applyRootMotion": )",
                                       applyRootMotion ? "true" : "false", R"(}],
            "children": [{"name": "Leg", "components": [{"type": "Limb"}]}]})"),
                                   &error);
        EXPECT_TRUE(tpl) << error;
        if (!tpl) return nullptr;
        Ref<GameObject> go = runtime.scene().Instantiate(*tpl, nullptr, &error);
        EXPECT_TRUE(go) << error;
        if (!go) return nullptr;
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles(euler);
        return go.get();
    }

    // Steps the scene's own Frame with unscaled time; Animator::speed and the clock's timeScale
    // act on top of this.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) runtime.scene().Frame(kStep);
    }
};

TEST_F(AnimatorRootMotionTest, ForwardVelocityMovesARotatedObjectAlongItsOwnFacing) {
    struct Case {
        Vector3 euler;
        float animatorSpeed;
        int frames;
    };
    // The third case covers 2 * 0.5 * 0.8 s = 0.8 units, and the last 2 * 2 * 0.5 s = 2 units
    // along a facing that also has a vertical part.
    const Case cases[] = {
        {{0, 0, 0}, 1, 10},
        {{0, 90, 0}, 1, 10},
        {{0, -135, 0}, 0.5f, 8},
        {{30, 45, 0}, 2, 5},  // pitched: the motion follows the object's own axes
    };
    for (const Case& c : cases) {
        const std::string what = Str("euler ", c.euler, " speed ", c.animatorSpeed);
        const Vector3 start(3, -1, 2);
        GameObject* walker = MakeWalker(true, start, c.euler);
        ASSERT_TRUE(walker);
        auto* animator = walker->GetComponent<Animator>();
        animator->speed = c.animatorSpeed;
        // Both are read before the frames run, so a walker that wrongly turned on its way fails
        // the checks instead of shifting what is expected.
        const Vector3 facing = walker->transform()->forward();
        const Quaternion rotation = walker->transform()->rotation();
        Run(c.frames);
        const float seconds = c.frames * kStep;
        ExpectNear(walker->transform()->position(),
                   start + facing * (kStrideSpeed * c.animatorSpeed * seconds), 1e-3f, what);
        ExpectSameRotation(walker->transform()->rotation(), rotation, what + ": no turn");
        ExpectNear(animator->velocity(), facing * (kStrideSpeed * c.animatorSpeed), 1e-3f,
                   what + ": velocity");
        // Only the last frame's move is reported: 0.2 units at speed 1, however many frames came
        // before.
        ExpectNear(animator->deltaPosition(), facing * (kStrideSpeed * c.animatorSpeed * kStep),
                   1e-4f, what + ": one frame's move");
        ExpectNear(animator->rootPosition(), walker->transform()->position(), 1e-4f,
                   what + ": where the motion took it");
        // Removed at once, so the next case's frames do not also step this walker.
        runtime.scene().DestroyImmediate(walker);
    }
}

TEST_F(AnimatorRootMotionTest, EffectiveStateSpeedScalesTheMotion) {
    // Jog plays Stride at state speed 1.5 times the "pace" parameter times Animator::speed.
    struct Case {
        float pace;
        float animatorSpeed;
    };
    // Pace 0.5 gives 2 * 1.5 * 0.5 = 1.5 units in the one second run. Pace 2 at half speed must
    // match the plain first case, 3 units, since the factors multiply. A zero in either factor
    // must stop the motion altogether.
    const Case cases[] = {{1, 1}, {0.5f, 1}, {2, 0.5f}, {0, 1}, {1, 0}};
    for (const Case& c : cases) {
        const std::string what = Str("pace ", c.pace, " speed ", c.animatorSpeed);
        GameObject* walker = MakeWalker(true);
        ASSERT_TRUE(walker);
        auto* animator = walker->GetComponent<Animator>();
        animator->Play("Jog");
        animator->SetFloat("pace", c.pace);
        animator->speed = c.animatorSpeed;
        Run(10);
        const float distance = kStrideSpeed * 1.5f * c.pace * c.animatorSpeed * 10 * kStep;
        ExpectNear(walker->transform()->position(), Vector3::Forward() * distance, 1e-3f, what);
        // The run lasts 10 * kStep = 1 s, so the reported velocity has the same number as the
        // distance.
        EXPECT_NEAR(animator->velocity().z, distance / (10 * kStep), 1e-3f) << what;
        runtime.scene().DestroyImmediate(walker);
    }
}

// After 3 frames the walker is at 4 * 0.3 = 1.2. The next 7 frames bring the time to 1 s, but only
// the clip's 0.5 s count, so it ends at 2 and not at 4.
TEST_F(AnimatorRootMotionTest, NonLoopingClipStopsMovingAtItsEnd) {
    GameObject* walker = MakeWalker(true);
    ASSERT_TRUE(walker);
    auto* animator = walker->GetComponent<Animator>();
    animator->Play("Lunge");
    Run(3);
    EXPECT_NEAR(walker->transform()->position().z, kLungeSpeed * 3 * kStep, 1e-4f);
    Run(7);  // 0.5 s of clip, then it holds its last pose
    EXPECT_NEAR(walker->transform()->position().z, kLungeSpeed * 0.5f, 1e-4f);
    ExpectNear(animator->velocity(), Vector3(), 1e-6f, "an ended clip moves nothing");
}

TEST_F(AnimatorRootMotionTest, CrossfadeBlendsBothStatesMotionByTheCurvesWeight) {
    GameObject* walker = MakeWalker(true);
    ASSERT_TRUE(walker);
    auto* animator = walker->GetComponent<Animator>();
    Limb* leg = LegOf(walker);
    // One frame of plain Stride comes first, so the fade starts from a state that is already
    // playing.
    Run(1);
    ASSERT_TRUE(animator->CrossFade("Strafe", 0.4f));
    // A 0.4 s fade in 0.1 s frames: Strafe's weight after each frame, then it plays alone.
    const float weights[] = {0.25f, 0.5f, 0.75f, 1, 1, 1};
    for (size_t frame = 0; frame < std::size(weights); ++frame) {
        const float weight = weights[frame];
        const std::string what = Str("frame ", frame + 1, " weight ", weight);
        // Taken anew each frame, so the check below measures a single step and errors of earlier
        // frames do not add up.
        const Vector3 before = walker->transform()->position();
        Run(1);
        // The leg's curve (Stride 0, Strafe 10) fades by the same weight.
        EXPECT_NEAR(leg->angle, 10 * weight, 1e-4f) << what;
        // Each state's velocity is scaled by its own weight and the two are added. In the first
        // frame that is 0.25 * 1 * 0.1 = 0.025 sideways and 0.75 * 2 * 0.1 = 0.15 forward; from
        // the fourth frame on only Strafe's 0.1 sideways is left.
        const Vector3 expected((weight * kStrafeSpeed) * kStep, 0,
                               ((1 - weight) * kStrideSpeed) * kStep);
        ExpectNear(animator->deltaPosition(), expected, 1e-4f, what);
        ExpectNear(walker->transform()->position() - before, expected, 1e-4f, what);
    }
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Strafe");
}

// The walker starts with a yaw of 20 degrees and turns 90 in a second, so it ends at 110. The
// one-frame delta is 9 degrees and does not include the starting yaw. Clips give the rate in
// degrees while angularVelocity reports radians, here about 1.571 per second.
TEST_F(AnimatorRootMotionTest, AngularSpeedTurnsTheObjectAboutTheWorldUpAxis) {
    const Vector3 start(1, 2, 3);
    GameObject* walker = MakeWalker(true, start, Vector3(0, 20, 0));
    ASSERT_TRUE(walker);
    auto* animator = walker->GetComponent<Animator>();
    animator->Play("Turn");
    const Quaternion rotation = walker->transform()->rotation();
    Run(10);
    ExpectSameRotation(walker->transform()->rotation(),
                       Quaternion::AngleAxis(kTurnSpeed, Vector3::Up()) * rotation,
                       "a second of 90 degrees per second");
    ExpectNear(walker->transform()->position(), start, 1e-5f, "turning does not move it");
    ExpectSameRotation(animator->deltaRotation(),
                       Quaternion::AngleAxis(kTurnSpeed * kStep, Vector3::Up()),
                       "one frame's turn");
    ExpectNear(animator->angularVelocity(), Vector3::Up() * (kTurnSpeed * Mathf::Deg2Rad), 1e-4f,
               "radians per second");
}

TEST_F(AnimatorRootMotionTest, WalkingWhileTurningGoesRoundACircle) {
    // 2 units/s while turning 90 degrees/s: a full circle in 4 s, of diameter 2 * 2 / (pi / 2).
    GameObject* walker = MakeWalker(true);
    ASSERT_TRUE(walker);
    walker->GetComponent<Animator>()->Play("Circle");
    // Twenty frames are 2 s, a turn of 180 degrees, which puts the walker straight across the
    // circle from its start.
    Run(20);
    // The path is 2 * 4 = 8 units round, so the diameter is 8 / pi, about 2.55. The 2 percent
    // margin, about 0.05, leaves room for a path made of 0.1 s steps instead of a true arc.
    const float diameter = 2 * kStrideSpeed / (kTurnSpeed * Mathf::Deg2Rad);
    EXPECT_NEAR(Vector3::Distance(walker->transform()->position(), Vector3()), diameter,
                0.02f * diameter)
        << "half way round, across the circle";
    ExpectNear(walker->transform()->forward(), -Vector3::Forward(), 1e-3f, "facing back");
    Run(20);
    // The tolerance is much tighter here: steps of equal length, each turned by 9 degrees, add up
    // to nothing after 40 of them, even though they do not follow the circle exactly.
    ExpectNear(walker->transform()->position(), Vector3(), 1e-3f, "back at the start");
    ExpectNear(walker->transform()->forward(), Vector3::Forward(), 1e-3f, "facing as at the start");
}

// rootPosition and rootRotation say where this frame's motion would take the object from where it
// stands now. As nothing moves it, rootPosition stays 0.2 units ahead of the start in each of the
// five frames and does not creep forward.
TEST_F(AnimatorRootMotionTest, WithoutApplyRootMotionTheObjectStaysButTheMotionIsReported) {
    const Vector3 start(0, 1, 0);
    GameObject* walker = MakeWalker(false, start, Vector3(0, 90, 0));
    ASSERT_TRUE(walker);
    auto* animator = walker->GetComponent<Animator>();
    const Vector3 facing = walker->transform()->forward();
    for (int frame = 0; frame < 5; ++frame) {
        Run(1);
        ExpectNear(walker->transform()->position(), start, 1e-6f, "not moved");
        ExpectNear(animator->deltaPosition(), facing * (kStrideSpeed * kStep), 1e-4f, "delta");
        ExpectNear(animator->velocity(), facing * kStrideSpeed, 1e-3f, "velocity");
        ExpectNear(animator->rootPosition(), start + facing * (kStrideSpeed * kStep), 1e-4f,
                   "root position");
    }
    // The turn is put on top of the untouched yaw of 90, so rootRotation is at 99 degrees after
    // one frame while the transform still shows 90.
    animator->Play("Turn");
    Run(1);
    ExpectSameRotation(walker->transform()->rotation(), Quaternion::Euler(0, 90, 0), "not turned");
    ExpectSameRotation(
        animator->rootRotation(),
        Quaternion::AngleAxis(kTurnSpeed * kStep, Vector3::Up()) * Quaternion::Euler(0, 90, 0),
        "root rotation");

    // Frames still run but no time passes in them. The deltas must drop to zero instead of keeping
    // the last frame's values, and the velocities must be zero too, although a move divided by a
    // frame of no length has no value.
    runtime.scene().clock().timeScale = 0;
    Run(2);
    ExpectNear(animator->deltaPosition(), Vector3(), 1e-6f, "paused: no motion");
    ExpectNear(animator->velocity(), Vector3(), 1e-6f, "paused: no velocity");
    ExpectNear(animator->angularVelocity(), Vector3(), 1e-6f, "paused: no turn");
}

TEST_F(AnimatorRootMotionTest, MoveHandlerOnTheAnimatorsObjectTakesTheMotionEveryFrame) {
    enum class Where { Own, OwnDisabled, Child };
    struct Case {
        Where where;
        bool animatorMoves;
    };
    // Only an enabled handler on the animator's own object takes the motion away. A disabled one,
    // or one on the Leg child, is not called and leaves the animator moving the walker as usual.
    const Case cases[] = {{Where::Own, false}, {Where::OwnDisabled, true}, {Where::Child, true}};
    for (const Case& c : cases) {
        const std::string what = Str("case ", static_cast<int>(c.where));
        GameObject* walker = MakeWalker(true);
        ASSERT_TRUE(walker);
        auto* animator = walker->GetComponent<Animator>();
        GameObject* holder =
            c.where == Where::Child ? walker->transform()->Find("Leg")->gameObject() : walker;
        auto* handler = holder->AddComponent<MoveHandler>();
        handler->SetEnabled(c.where != Where::OwnDisabled);
        std::vector<Vector3> seen;
        // Records the root position as seen from inside the call. This shows that the motion is
        // worked out before handlers run, not after. `seen` is captured by reference and outlives
        // the walker, which is destroyed at the end of the same iteration.
        handler->onMove = [&](MoveHandler&) { seen.push_back(animator->rootPosition()); };
        Run(5);
        const float moved = walker->transform()->position().z;
        if (c.animatorMoves) {
            EXPECT_NEAR(moved, kStrideSpeed * 5 * kStep, 1e-4f) << what;
            EXPECT_EQ(handler->calls, 0) << what;
        } else {
            // This handler only looks and never moves the object, so the walker must not leave the
            // origin even with applyRootMotion on.
            EXPECT_FLOAT_EQ(moved, 0) << what << ": the handler owns the move";
            ASSERT_EQ(handler->calls, 5) << what << ": once per frame";
            // Each entry is the same 0.2 units forward, not a growing distance, because the object
            // is still at the origin in each frame.
            for (const Vector3& p : seen)
                ExpectNear(p, Vector3::Forward() * (kStrideSpeed * kStep), 1e-4f,
                           what + ": the motion is ready when it is called");
        }
        runtime.scene().DestroyImmediate(walker);
    }
}

// The handler gets its call and a usable deltaPosition although applyRootMotion is off. Half of 2
// units per second over one second leaves the walker at 1, which also shows that the animator adds
// no move of its own.
TEST_F(AnimatorRootMotionTest, HandlerCanMoveTheObjectItself) {
    GameObject* walker = MakeWalker(false);
    ASSERT_TRUE(walker);
    auto* animator = walker->GetComponent<Animator>();
    auto* handler = walker->AddComponent<MoveHandler>();
    // Takes only half of the step, as a body slowed by the ground would.
    handler->onMove = [animator](MoveHandler& h) {
        h.transform()->Translate(animator->deltaPosition() * 0.5f);
    };
    Run(10);
    EXPECT_NEAR(walker->transform()->position().z, 0.5f * kStrideSpeed * 10 * kStep, 1e-4f);
}

// Each act runs inside OnAnimatorMove, while the animator is still going through its handlers, so
// the list or the animator itself changes under that loop. `first` is added before `second` and is
// called first, which gives the act its chance to affect the second call in the same frame.
TEST_F(AnimatorRootMotionTest, HandlerThatDestroysOrDisablesThingsIsSafe) {
    enum class Act {
        DestroyObject,
        DisableAnimator,
        DestroyAnimator,
        DeactivateObject,
        DestroyOtherHandler,
        DisableOtherHandler,
        AddHandler
    };
    struct Case {
        Act act;
        int secondCalls;  // calls the second handler gets in the frame of the act
        int laterCalls;   // calls the first handler gets in the next 3 frames
    };
    // No act lets the second handler be called in the frame of the act, so destroying or disabling
    // has to count at once for the calls still to come. The first four acts end the calls for
    // good; the last three leave the first handler working.
    const Case cases[] = {
        {Act::DestroyObject, 0, 0},       {Act::DisableAnimator, 0, 0},
        {Act::DestroyAnimator, 0, 0},     {Act::DeactivateObject, 0, 0},
        {Act::DestroyOtherHandler, 0, 3}, {Act::DisableOtherHandler, 0, 3},
        {Act::AddHandler, 0, 3},  // not started yet: called from the next frame
    };
    for (const Case& c : cases) {
        const std::string what = Str("act ", static_cast<int>(c.act));
        GameObject* walker = MakeWalker(true);
        ASSERT_TRUE(walker);
        // Tests false once the object is destroyed. The raw `walker` pointer gives no such sign,
        // so `ref` is checked before the pointer is used again.
        Ref<GameObject> ref(walker);
        auto* animator = walker->GetComponent<Animator>();
        auto* first = walker->AddComponent<MoveHandler>();
        MoveHandler* second = nullptr;
        int firstCalls = 0;
        int secondCalls = 0;
        auto countSecond = [&secondCalls](MoveHandler&) { ++secondCalls; };
        if (c.act != Act::AddHandler) {
            second = walker->AddComponent<MoveHandler>();
            second->onMove = countSecond;
        }
        // Captures the iteration's locals by reference. That holds because the walker and its
        // handlers are gone before the iteration ends, by the act itself or by DestroyImmediate.
        first->onMove = [&](MoveHandler& h) {
            // The act happens in the first call only; later calls still raise the count, which is
            // what laterCalls is compared with.
            if (++firstCalls > 1) return;
            Scene& scene = *h.scene();
            switch (c.act) {
                case Act::DestroyObject:
                    scene.Destroy(h.gameObject());
                    break;
                case Act::DisableAnimator:
                    animator->SetEnabled(false);
                    break;
                case Act::DestroyAnimator:
                    scene.Destroy(animator);
                    break;
                case Act::DeactivateObject:
                    h.gameObject()->SetActive(false);
                    break;
                case Act::DestroyOtherHandler:
                    scene.Destroy(second);
                    break;
                case Act::DisableOtherHandler:
                    second->SetEnabled(false);
                    break;
                case Act::AddHandler:
                    second = h.gameObject()->AddComponent<MoveHandler>();
                    second->onMove = countSecond;
                    break;
            }
        };
        Run(1);
        EXPECT_EQ(firstCalls, 1) << what;
        EXPECT_EQ(secondCalls, c.secondCalls) << what;
        Run(3);
        // Takes off the call that did the act. For DestroyOtherHandler, 1 call and then 3 more
        // make 4, so 3 are left.
        EXPECT_EQ(firstCalls - 1, c.laterCalls) << what;
        if (c.act == Act::DestroyObject) {
            EXPECT_FALSE(ref) << what;
            // The walker no longer exists, so the position check and DestroyImmediate below must
            // be skipped.
            continue;
        }
        ASSERT_TRUE(ref) << what;
        EXPECT_FLOAT_EQ(walker->transform()->position().z, 0)
            << what << ": handlers were there, so the animator moved nothing";
        runtime.scene().DestroyImmediate(walker);
    }
}

// Adds a MoveHandler to `target` in its first Update, after the frame's Starts have run.
struct HandlerAdder : Component {
    // `target` and `onMove` have to be set before the frames run: Update uses the target without a
    // check, and calling an empty std::function throws.
    GameObject* target = nullptr;
    MoveHandler* added = nullptr;
    std::function<void()> onMove;
    void Update() override {
        // Update runs every frame, so this keeps it to a single handler.
        if (added) return;
        added = target->AddComponent<MoveHandler>();
        // The handler's callback goes through this component, so the adder must stay alive as long
        // as the handler can be called.
        added->onMove = [this](MoveHandler&) { onMove(); };
    }
};

// In frame 0 the handler appears after the Starts, so it is not called, yet the walker already
// stops moving. Frames 1 and 2 call it once each. The walker therefore stays at the 0.2 units it
// reached before the handler came.
TEST_F(AnimatorRootMotionTest, HandlerAddedThisFrameIsCalledOnlyOnceStartedYetOwnsTheMotion) {
    GameObject* walker = MakeWalker(true);
    ASSERT_TRUE(walker);
    auto* animator = walker->GetComponent<Animator>();
    Run(1);
    const Vector3 start = walker->transform()->position();
    ASSERT_NEAR(start.z, kStrideSpeed * kStep, 1e-4f);
    auto* adder = runtime.scene().CreateGameObject("Adder")->AddComponent<HandlerAdder>();
    adder->target = walker;
    bool startedWhenCalled = true;
    // The &= keeps the flag false after one bad call. It would stay true with no calls at all, so
    // the counts checked below are needed as well.
    adder->onMove = [&] { startedWhenCalled &= adder->added->hasStarted(); };
    const int calls[] = {0, 1, 2};  // after each frame
    for (int frame = 0; frame < 3; ++frame) {
        Run(1);
        ASSERT_TRUE(adder->added);
        EXPECT_EQ(adder->added->calls, calls[frame]) << "frame " << frame;
        ExpectNear(animator->deltaPosition(), Vector3::Forward() * (kStrideSpeed * kStep), 1e-4f,
                   "the motion is still worked out");
    }
    EXPECT_TRUE(startedWhenCalled);
    ExpectNear(walker->transform()->position(), start, 1e-6f,
               "the handler owns the motion from the frame it was added");
}

// Does nothing but take up a place in the component list.
struct Filler : Component {};

// The animator looks through its object's components for handlers only when the list changed: a
// component dropped and a handler added between two frames leave the list as long as before, and
// the handler must still be found.
TEST_F(AnimatorRootMotionTest, HandlerAddedAfterAnotherComponentWentIsFound) {
    GameObject* walker = MakeWalker(true);
    ASSERT_TRUE(walker);
    auto* filler = walker->AddComponent<Filler>();
    // Counted with the filler still in the list, as the length that must come up again later.
    const size_t count = walker->components().size();
    Run(1);
    runtime.scene().Destroy(filler);
    Run(1);  // the destroyed component leaves the list at the end of this frame
    auto* handler = walker->AddComponent<MoveHandler>();
    // Makes sure the lengths really match; otherwise a check of the length alone would notice the
    // change and the test would prove nothing.
    ASSERT_EQ(walker->components().size(), count);
    const Vector3 before = walker->transform()->position();
    Run(2);
    // Added between frames, the handler gets its Start in the next frame before the animator calls
    // it, so two frames give two calls.
    EXPECT_EQ(handler->calls, 2);
    ExpectNear(walker->transform()->position(), before, 1e-6f, "the handler owns the motion");
}

// A negative angular speed is accepted and kept as it is. A clip without the rootMotion block
// still parses and reads as zero velocity and zero turn, so callers need no special case before
// reading them.
TEST_F(AnimatorRootMotionTest, ClipReadsItsRootMotion) {
    std::string error;
    auto moving = AnimationClip::Parse(
        "Run", R"({"length": 1, "rootMotion": {"velocity": [0.5, -1, 3], "angularSpeed": -45}})",
        &error);
    ASSERT_TRUE(moving) << error;
    EXPECT_TRUE(moving->hasRootMotion());
    ExpectNear(moving->rootVelocity(), Vector3(0.5f, -1, 3), 0, "velocity");
    EXPECT_FLOAT_EQ(moving->rootAngularSpeed(), -45);

    auto still = AnimationClip::Parse("Idle", R"({"length": 1})", &error);
    ASSERT_TRUE(still) << error;
    EXPECT_FALSE(still->hasRootMotion());
    ExpectNear(still->rootVelocity(), Vector3(), 0, "no velocity");
    EXPECT_FLOAT_EQ(still->rootAngularSpeed(), 0);
}

TEST_F(AnimatorRootMotionTest, BadRootMotionGivesAnErrorNamingTheClipAndThePath) {
    struct Case {
        const char* rootMotion;
        const char* error;
        // Stays 1 in all cases but the last, so that the rootMotion text is the only thing wrong
        // with the clip.
        float length = 1;
    };
    // 1e39 is a valid JSON number but larger than a float can hold, about 3.4e38, so it has to be
    // refused and not turned into infinity. Bad elements are named by their index, counted from 0.
    const Case cases[] = {
        {R"([0, 0, 1])", "rootMotion: expected an object"},
        {R"({"velocity": 2})", "rootMotion.velocity: expected [x, y, z], got 2"},
        {R"({"velocity": [1, 2]})", "rootMotion.velocity: expected [x, y, z]"},
        {R"({"velocity": [1, 2, 3, 4]})", "rootMotion.velocity: expected [x, y, z]"},
        {R"({"velocity": [1, "fast", 3]})", "rootMotion.velocity[1]: expected a finite number"},
        {R"({"velocity": [1, 2, 1e39]})", "rootMotion.velocity[2]: expected a finite number"},
        {R"({"angularSpeed": "left"})", "rootMotion.angularSpeed: expected a number"},
        {R"({"angularSpeed": 1e39})", "rootMotion.angularSpeed: out of range"},
        {R"({"speed": 1})", "rootMotion.speed: unknown key"},
        {R"({"velocity": [0, 0, 1]})", "rootMotion: a clip of length 0 cannot move", 0},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::string json =
            Str(R"({"length": )", c.length, R"(, "rootMotion": )", c.rootMotion, "}");
        EXPECT_FALSE(AnimationClip::Parse("Bad", json, &error)) << json;
        // Looks for the text anywhere in the message, so a case may leave out the end, as the
        // short velocity ones do with the value that was got.
        EXPECT_NE(error.find(Str("animation clip 'Bad': ", c.error)), std::string::npos)
            << "wanted: " << c.error << "\n got: " << error;
    }
}

TEST_F(AnimatorRootMotionTest, StateWithoutRootMotionLeavesTheObjectWhereItIs) {
    GameObject* walker = MakeWalker(true, Vector3(2, 0, 0), Vector3(0, 45, 0));
    ASSERT_TRUE(walker);
    auto* animator = walker->GetComponent<Animator>();
    animator->Play("Stand");
    // MakeWalker has just written the position and rotation, so the flag is cleared here; after
    // that, only a write during the frames can set it.
    walker->transform()->hasChanged = false;
    Run(5);
    EXPECT_FALSE(walker->transform()->hasChanged) << "the transform is not rewritten";
    ExpectNear(animator->deltaPosition(), Vector3(), 0, "no motion");
    ExpectSameRotation(animator->deltaRotation(), Quaternion::Identity(), "no turn");
}

}  // namespace
