/*
 * Runs small animator controllers frame by frame and checks which state plays and what value its
 * curves write into a limb's field. The fixture registers three clips with easily told apart
 * values and a controller joining them, so the leg's angle alone shows the state, its time and the
 * blend. Tests attach an animator to the fighter, set parameters or call Play, step frames of 0.1
 * s and then look at the state and the leg. Later tests cover layers, log messages for bad names
 * and missing targets, templates and copies, and parameters set before the animator has started.
 */
#include "anim_fixture.h"
#include "engine/core/template.h"

using namespace anim_test;

namespace {

// Leg.angle: Idle holds 0, Walk ramps 0 -> 10 over its 1 s loop, Attack holds 100 for 0.5 s.
class AnimatorTest : public AnimFixture {
protected:
    // Walk is listed before Idle on purpose of the check that defaultState, not the order, picks
    // the start. The anyState transition to Attack has no duration, so it cuts at once, while
    // Attack's way back waits for its end and fades over 0.2 s. Walk's two conditions share the
    // threshold 0.5, and at exactly that value neither passes.
    void SetUp() override {
        AnimFixture::SetUp();
        AnimationLibrary::Register("Idle", R"({"length": 1, "loop": true,
            "curves": [{"path": "Leg", "type": "Limb", "field": "angle", "keys": [[0, 0]]}]})");
        AnimationLibrary::Register("Walk", R"({"length": 1, "loop": true,
            "curves": [{"path": "Leg", "type": "Limb", "field": "angle", "keys": [[0, 0], [1, 10]]}]})");
        AnimationLibrary::Register("Attack", R"({"length": 0.5,
            "curves": [{"path": "Leg", "type": "Limb", "field": "angle", "keys": [[0, 100]]}]})");
        AnimationLibrary::Register("Fighter", R"({
            "parameters": [{"name": "walk", "type": "float"}, {"name": "attack", "type": "trigger"},
                           {"name": "walkSpeed", "type": "float", "default": 1}],
            "defaultState": "Idle",
            "states": [
                {"name": "Walk", "clip": "Walk", "speedParameter": "walkSpeed", "transitions": [
                    {"to": "Idle", "conditions": [{"parameter": "walk", "mode": "Less", "threshold": 0.5}]}]},
                {"name": "Idle", "clip": "Idle", "transitions": [
                    {"to": "Walk", "conditions": [{"parameter": "walk", "mode": "Greater", "threshold": 0.5}]}]},
                {"name": "Attack", "clip": "Attack", "transitions": [{"to": "Idle", "exitTime": 1, "duration": 0.2}]}],
            "anyState": [{"to": "Attack", "conditions": [{"parameter": "attack"}]}]})");
        fighter = MakeFighter();
        leg = LegOf(fighter);
    }

    std::string State(Animator* a) { return a->GetCurrentStateInfo().name; }

    GameObject* fighter = nullptr;
    // Belongs to the fighter and is fetched once, so it must not be used after a test destroys the
    // leg.
    Limb* leg = nullptr;
};

TEST_F(AnimatorTest, ClipDrivesADescendantsFloatFieldOverTime) {
    Animator* animator = MakeAnimator(fighter, "Fighter");
    // Needed before Play: with walk at its default of 0, Walk's transition to Idle would pass at
    // once and take the animator out of the state.
    animator->SetFloat("walk", 1);
    animator->Play("Walk");
    // Each frame adds 0.1 s, worth 1 on the ramp from 0 to 10. The tenth frame reaches the end of
    // the loop and reads 0 again, not 10, and twelve frames leave the normalized time at 1.2.
    const float expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2};
    for (float value : expected) {
        runtime.RunFrames(1, 0.1f);
        EXPECT_NEAR(leg->angle, value, 1e-3);
    }
    AnimatorStateInfo info = animator->GetCurrentStateInfo();
    EXPECT_TRUE(info.IsName("Walk"));
    EXPECT_TRUE(info.loop);
    EXPECT_FLOAT_EQ(info.length, 1);
    EXPECT_NEAR(info.normalizedTime, 1.2f, 1e-4) << "loops count in normalized time";
}

TEST_F(AnimatorTest, FloatParameterChoosesTheTransition) {
    Animator* animator = MakeAnimator(fighter, "Fighter");
    runtime.RunFrames(2, 0.1f);
    EXPECT_EQ(State(animator), "Idle") << "the default state";
    animator->SetFloat("walk", 1);
    runtime.RunFrames(1, 0.1f);
    EXPECT_EQ(State(animator), "Walk");
    // The frame that takes the transition also advances the new state by its 0.1 s, hence 1 and
    // not 0.
    EXPECT_NEAR(leg->angle, 1, 1e-3) << "the new state plays from its start";
    // The hash of the name reaches the same parameter as the name itself, as the read by name
    // below confirms.
    animator->SetFloat(Animator::StringToHash("walk"), 0.5f);
    runtime.RunFrames(3, 0.1f);
    EXPECT_EQ(State(animator), "Walk") << "0.5 is neither greater nor less than 0.5";
    EXPECT_FLOAT_EQ(animator->GetFloat("walk"), 0.5f);
    animator->SetFloat("walk", 0);
    runtime.RunFrames(1, 0.1f);
    EXPECT_EQ(State(animator), "Idle");
    EXPECT_FLOAT_EQ(leg->angle, 0);
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionConsumesIt) {
    // Without a defaultState the controller starts in the first state, Busy. The states have no
    // clips, yet exitTime still works on them: Busy with exitTime 1 lasts one second.
    AnimationLibrary::Register("Gate", R"({"parameters": [{"name": "attack", "type": "trigger"}],
        "states": [
            {"name": "Busy", "transitions": [{"to": "Ready", "exitTime": 1}]},
            {"name": "Ready", "transitions": [{"to": "Attack", "conditions": [{"parameter": "attack", "mode": "Trigger"}]}]},
            {"name": "Attack", "transitions": [{"to": "Ready", "exitTime": 0.5}]}]})");
    Animator* animator = MakeAnimator(fighter, "Gate");
    animator->SetTrigger("attack");
    // Nine frames make 0.9 s, just short of Busy's exit. Busy has no transition that uses the
    // trigger, so it must wait, still set.
    for (int i = 0; i < 9; ++i) {
        runtime.RunFrames(1, 0.1f);
        EXPECT_EQ(State(animator), "Busy");
        EXPECT_TRUE(animator->IsTriggerSet("attack"))
            << "nothing consumed it yet (frame " << i << ")";
    }
    runtime.RunFrames(3, 0.1f);  // Busy ends after 1 s, then Ready takes the trigger
    EXPECT_EQ(State(animator), "Attack");
    EXPECT_FALSE(animator->IsTriggerSet("attack"));
    // One second is enough for Attack to leave at its exitTime of 0.5. If the trigger were still
    // set, Ready would go straight back to Attack.
    runtime.RunFrames(10, 0.1f);
    EXPECT_EQ(State(animator), "Ready") << "a consumed trigger does not fire twice";

    animator->SetTrigger("attack");
    // Set and reset with no frame in between, so the animator never gets to act on it.
    animator->ResetTrigger("attack");
    runtime.RunFrames(3, 0.1f);
    EXPECT_EQ(State(animator), "Ready");
}

TEST_F(AnimatorTest, AnyStateTriggerAndExitTimeCrossfadeBlendTheFields) {
    Animator* animator = MakeAnimator(fighter, "Fighter");
    runtime.RunFrames(1, 0.1f);
    animator->SetTrigger("attack");
    runtime.RunFrames(1, 0.1f);
    EXPECT_EQ(State(animator), "Attack");
    EXPECT_FLOAT_EQ(leg->angle, 100);
    // Attack has played 0.1 s by now. Four frames take it to 0.5 s, and the fifth starts the fade
    // and already spends 0.1 s of its 0.2 s, so the leg is at 100 * 0.5 + 0 * 0.5 = 50.
    runtime.RunFrames(5, 0.1f);  // reaches its end (0.5 s), the next frame starts the fade
    ASSERT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->GetNextStateInfo().name, "Idle");
    EXPECT_NEAR(leg->angle, 50, 1e-3) << "halfway through a 0.2 s fade from 100 to 0";
    runtime.RunFrames(1, 0.1f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(State(animator), "Idle");
    EXPECT_FLOAT_EQ(leg->angle, 0);
    EXPECT_TRUE(animator->GetNextStateInfo().name.empty());
}

TEST_F(AnimatorTest, SpeedsScaleStateTime) {
    Animator* animator = MakeAnimator(fighter, "Fighter");
    animator->SetFloat("walk", 1);
    animator->Play("Walk");
    animator->SetFloat("walkSpeed", 2);
    // Two frames at state speed 2 pass 0.4 s of Walk, an angle of 4. With the animator's own 0.5
    // on top the product is 1, so two more frames add 0.2 s and reach 6.
    runtime.RunFrames(2, 0.1f);
    EXPECT_NEAR(leg->angle, 4, 1e-3);
    animator->speed = 0.5f;
    runtime.RunFrames(2, 0.1f);
    EXPECT_NEAR(leg->angle, 6, 1e-3);
    // The reported speed is the state's with its parameter; the animator's own factor of 0.5 is
    // not part of it.
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().speed, 2);
}

// The trigger is set while time stands still. The anyState transition would fire in a normal
// frame, so five frames without a change show that transitions wait too, not only clip time. The
// first frame with time moving takes it.
TEST_F(AnimatorTest, TimeScaleZeroHoldsStatesAndTriggers) {
    Animator* animator = MakeAnimator(fighter, "Fighter");
    animator->SetFloat("walk", 1);
    animator->Play("Walk");
    runtime.RunFrames(3, 0.1f);
    Time::SetTimeScale(0);
    animator->SetTrigger("attack");
    runtime.RunFrames(5, 0.1f);
    EXPECT_EQ(State(animator), "Walk");
    EXPECT_NEAR(leg->angle, 3, 1e-3);
    EXPECT_TRUE(animator->IsTriggerSet("attack"));
    Time::SetTimeScale(1);
    runtime.RunFrames(1, 0.1f);
    EXPECT_EQ(State(animator), "Attack");
}

TEST_F(AnimatorTest, DisabledAnimatorWaits) {
    Animator* animator = MakeAnimator(fighter, "Fighter");
    animator->SetFloat("walk", 1);
    animator->Play("Walk");
    runtime.RunFrames(2, 0.1f);
    animator->SetEnabled(false);
    runtime.RunFrames(4, 0.1f);
    // The four frames spent disabled are not made up later: after enabling, one frame moves the
    // leg from 2 to 3 and not to 7.
    EXPECT_NEAR(leg->angle, 2, 1e-3);
    animator->SetEnabled(true);
    runtime.RunFrames(1, 0.1f);
    EXPECT_NEAR(leg->angle, 3, 1e-3);
}

// The Arms layer pulls the value already written by Base towards its own: 10 + (30 - 10) * 0.5 =
// 20. Adding the weighted value instead would give 25.
TEST_F(AnimatorTest, LaterLayersApplyOverEarlierOnesByWeight) {
    AnimationLibrary::Register("Hold30", R"({"length": 1, "loop": true,
        "curves": [{"path": "Leg", "type": "Limb", "field": "angle", "keys": [[0, 30]]}]})");
    AnimationLibrary::Register("Hold10", R"({"length": 1, "loop": true,
        "curves": [{"path": "Leg", "type": "Limb", "field": "angle", "keys": [[0, 10]]}]})");
    AnimationLibrary::Register("Layered", R"({"layers": [
        {"name": "Base", "states": [{"name": "A", "clip": "Hold10"}]},
        {"name": "Arms", "weight": 0.5, "states": [{"name": "B", "clip": "Hold30"}]}]})");
    Animator* animator = MakeAnimator(fighter, "Layered");
    runtime.RunFrames(1, 0.1f);
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(animator->GetCurrentStateInfo(1).name, "B");
    EXPECT_FLOAT_EQ(leg->angle, 20);
}

TEST_F(AnimatorTest, UnknownParametersAndStatesWarnOnceAndChangeNothing) {
    Animator* animator = MakeAnimator(fighter, "Fighter");
    // Starts after the animator is made, so only messages from the calls below are counted.
    LogCapture capture;
    animator->SetFloat("run", 1);
    animator->SetFloat("run", 2);
    animator->SetBool("walk", true);
    animator->SetTrigger("walk");
    EXPECT_FALSE(animator->Play("Fly"));
    EXPECT_FALSE(animator->Play("Walk", 3));
    EXPECT_FLOAT_EQ(animator->GetFloat("walk"), 0);
    // The two calls for 'run' share one warning. The other four come from setting 'walk' as a
    // bool, setting it as a trigger, playing 'Fly', and playing on layer 3, which the controller
    // does not have.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 5u);
    EXPECT_TRUE(
        capture.Contains("Animator on 'Fighter': controller 'Fighter' has no parameter 'run'"));
    EXPECT_TRUE(capture.Contains("cannot set bool 'walk': it is a float parameter"));
    EXPECT_TRUE(capture.Contains("cannot play unknown state 'Fly'"));
    EXPECT_FALSE(animator->SetController("Nothing"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "animator controller 'Nothing' not found"));
    EXPECT_EQ(State(animator), "Idle") << "a failed load keeps the controller";
}

TEST_F(AnimatorTest, MissingCurveTargetsAreReportedOnceAndTheRestStillPlays) {
    AnimationLibrary::Register("Reach", R"({"length": 1, "loop": true, "curves": [
        {"path": "Arm", "type": "Limb", "field": "angle", "keys": [[0, 5]]},
        {"path": "", "type": "Limb", "field": "angle", "keys": [[0, 5]]},
        {"path": "Leg", "type": "Limb", "field": "drive", "keys": [[0, 0], [1, 1]]}]})");
    AnimationLibrary::Register("Reacher", R"({"states": [{"name": "Reach", "clip": "Reach"}]})");
    // Starts before the animator is made, so an error is counted whether it is logged while the
    // controller loads or in a later frame.
    LogCapture capture;
    Animator* animator = MakeAnimator(fighter, "Reacher");
    runtime.RunFrames(5, 0.1f);
    // The third curve works although the two before it have no target: half of its one-second ramp
    // gives 0.5.
    EXPECT_NEAR(leg->drive, 0.5f, 1e-3);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(capture.Contains(
        "Animator on 'Fighter': clip 'Reach' curves[0] (Arm Limb.angle): no object at that path"));
    EXPECT_TRUE(capture.Contains("clip 'Reach' curves[1] (. Limb.angle): the object has no Limb"));

    // A driven component that goes away is skipped.
    Destroy(leg->gameObject());
    // The count stays at 2: a target that was found once and then destroyed adds no error and does
    // not disable the animator. `leg` must not be used from here on.
    runtime.RunFrames(3, 0.1f);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(animator->isActiveAndEnabled());
}

TEST_F(AnimatorTest, TemplateAnimatorLoadsItsControllerByNameAndClonesKeepIt) {
    std::string error;
    auto tpl = Template::Parse("Fighter", R"({"name": "Fighter",
        "components": [{"type": "Animator", "controller": "Fighter", "speed": 2}],
        "children": [{"name": "Leg", "components": [{"type": "Limb"}]}]})",
                               &error);
    ASSERT_TRUE(tpl) << error;
    Ref<GameObject> go = runtime.scene().Instantiate(*tpl, nullptr, &error);
    ASSERT_TRUE(go) << error;
    auto* animator = go->GetComponent<Animator>();
    ASSERT_TRUE(animator->controller());
    EXPECT_EQ(animator->controller()->name(), "Fighter");
    EXPECT_FLOAT_EQ(animator->speed, 2);
    animator->SetFloat("walk", 1);
    // The single frame both moves from Idle to Walk and plays 0.2 s of it, because the template's
    // speed of 2 applies.
    runtime.RunFrames(1, 0.1f);
    EXPECT_NEAR(LegOf(go.get())->angle, 2, 1e-3) << "first frame of Walk at double speed";

    // Copies the live object while it is in Walk. The copy shares the controller but takes over
    // neither the state nor the walk value: with walk at 1 its first frame would go to Walk and
    // move its leg off 0.
    Ref<GameObject> copy = runtime.scene().Instantiate(*go, nullptr, &error);
    ASSERT_TRUE(copy) << error;
    auto* copied = copy->GetComponent<Animator>();
    EXPECT_EQ(copied->controller(), animator->controller());
    EXPECT_EQ(copied->GetCurrentStateInfo().name, "Idle") << "a copy starts from the default state";
    runtime.RunFrames(1, 0.1f);
    EXPECT_FLOAT_EQ(LegOf(copy.get())->angle, 0) << "the copy drives its own leg";
}

// An animator made under an inactive parent has not started: parameters set on it before it
// ever runs are kept (and read back) instead of writing past its parameter list, and drive it
// once the parent is shown.
TEST_F(AnimatorTest, ParametersSetBeforeTheFirstActivationAreKept) {
    std::string error;
    auto tpl = Template::Parse("Fighter", R"({"name": "Fighter",
        "components": [{"type": "Animator", "controller": "Fighter"}],
        "children": [{"name": "Leg", "components": [{"type": "Limb"}]}]})",
                               &error);
    ASSERT_TRUE(tpl) << error;
    GameObject* hidden = runtime.scene().CreateGameObject("Hidden");
    // Has to come before Instantiate, so that the new animator sits under an inactive parent from
    // the start and does not start yet.
    hidden->SetActive(false);
    Ref<GameObject> go = runtime.scene().Instantiate(*tpl, hidden->transform(), &error);
    ASSERT_TRUE(go) << error;
    auto* animator = go->GetComponent<Animator>();
    EXPECT_FLOAT_EQ(animator->GetFloat("walk"), 0) << "nothing set yet";
    EXPECT_FLOAT_EQ(animator->GetFloat("walkSpeed"), 1) << "the controller's default";
    EXPECT_FALSE(animator->IsTriggerSet("attack"));
    animator->SetFloat("walk", 1);
    animator->SetTrigger("attack");
    // If the reset were lost, the anyState transition would send the animator to Attack, and the
    // check for Walk below would fail.
    animator->ResetTrigger("attack");
    EXPECT_FLOAT_EQ(animator->GetFloat("walk"), 1);
    EXPECT_FLOAT_EQ(animator->GetFloat("walkSpeed"), 1) << "the defaults of the others stay";
    EXPECT_FALSE(animator->IsTriggerSet("attack"));
    hidden->SetActive(true);
    runtime.RunFrames(1, 0.1f);
    EXPECT_EQ(State(animator), "Walk") << "the value set while hidden chose the state";
    // Read once more after the first frame, since starting up must not put the parameters back to
    // their defaults.
    EXPECT_FLOAT_EQ(animator->GetFloat("walk"), 1);
}

}  // namespace
