/*
 * Checks when animation events fire and whom they reach. Clips and one-layer controllers are
 * registered as JSON, an Animator plays them for frames of chosen lengths, and the event methods
 * write into the shared calls list that the tests compare. Later tests let an event, or another
 * component's Update, change the state or destroy the object in the middle of a frame, after which
 * the old clip must send nothing more.
 */
#include <cmath>

#include "anim_fixture.h"

using namespace anim_test;

namespace {

// Calls back into the animator from an event.
struct Switcher : Component {
    // The Play call comes from inside the animator's own event dispatch, so the state changes
    // while events of the old clip may still be due.
    void Jump() { GetComponent<Animator>()->Play("Other"); }
    void Vanish() { Destroy(gameObject()); }
};

class AnimationEventsTest : public AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        // Methods are registered under the names that the clips use in their events; an event
        // finds its target by that name.
        RegisterComponent<Switcher>("Switcher")
            .Method("Jump", &Switcher::Jump)
            .Method("Vanish", &Switcher::Vanish);
        // Events at the start, the middle and the very end of a 1 s loop.
        AnimationLibrary::Register("Cycle", R"({"length": 1, "loop": true, "events": [
            {"time": 1, "function": "Done"}, {"time": 0.5, "function": "Hit", "argument": 5},
            {"time": 0, "function": "Atk"}]})");
        AnimationLibrary::Register("Swing", R"({"length": 0.5, "events": [
            {"time": 0.2, "function": "Atk"}, {"time": 0.5, "function": "Done"}]})");
        // The events cover, in order, a text argument, the float 2.0 for an int parameter, a
        // missing argument, and a method that no component has, asked for twice.
        AnimationLibrary::Register("Words", R"({"length": 1, "events": [
            {"time": 0.1, "function": "Say", "argument": "hello"}, {"time": 0.2, "function": "Hit", "argument": 2.0},
            {"time": 0.3, "function": "Hit"}, {"time": 0.4, "function": "Shout"}, {"time": 0.5, "function": "Shout"}]})");
        AnimationLibrary::Register("Jumpy", R"({"length": 1, "events": [
            {"time": 0.1, "function": "Jump"}, {"time": 0.2, "function": "Atk"}]})");
        AnimationLibrary::Register("Single", R"({"states": [{"name": "Main", "clip": "Cycle"}]})");
        AnimationLibrary::Register("Once", R"({"states": [{"name": "Main", "clip": "Swing"}]})");
        AnimationLibrary::Register("Talk", R"({"states": [{"name": "Main", "clip": "Words"}]})");
        // Other has no clip and so no events: anything in calls after the jump can only come from
        // Jumpy.
        AnimationLibrary::Register(
            "Hop", R"({"states": [{"name": "Main", "clip": "Jumpy"}, {"name": "Other"}]})");
    }
};

TEST_F(AnimationEventsTest, EachEventFiresOncePerLoopWhateverTheFrameLength) {
    // About 2.7 s of play: three loop starts, three middles, two ends, in time order.
    const std::vector<std::string> expected = {"Atk",   "Hit 5", "Done", "Atk",
                                               "Hit 5", "Done",  "Atk",  "Hit 5"};
    for (float frame : {0.01f, 0.1f, 0.25f, 0.3f, 0.33f}) {
        calls.clear();
        // A new Runtime for each frame length starts the clip at 0 again. Its Receiver still
        // writes to the fixture's calls, because that pointer is static.
        Runtime local;
        GameObject* root = local.scene().CreateGameObject("Fighter");
        root->AddComponent<Receiver>();
        auto* animator = root->AddComponent<Animator>();
        ASSERT_TRUE(animator->SetController("Single"));
        // Rounding to whole frames changes the total a little: 0.25 s gives 11 frames or 2.75 s,
        // 0.33 s gives 8 frames or 2.64 s. Both stay between the Hit at 2.5 and the loop end at 3,
        // so the expected list is the same.
        const int frames = static_cast<int>(std::lround(2.7f / frame));
        local.RunFrames(frames, frame);
        EXPECT_EQ(calls, expected) << "frames of " << frame << " s";
    }
}

TEST_F(AnimationEventsTest, AFrameThatSkipsPastAnEventStillFiresItOnce) {
    GameObject* fighter = MakeFighter();
    MakeAnimator(fighter, "Once");
    runtime.RunFrames(1, 0.3f);  // 0 -> 0.3 passes the blow at 0.2
    EXPECT_EQ(calls, (std::vector<std::string>{"Atk"}));
    runtime.RunFrames(1, 0.3f);  // 0.3 -> 0.6 overshoots the end at 0.5
    EXPECT_EQ(calls, (std::vector<std::string>{"Atk", "Done"}));
    runtime.RunFrames(10, 0.3f);
    EXPECT_EQ(calls.size(), 2u) << "a finished clip fires nothing more";
}

TEST_F(AnimationEventsTest, EventsReachEveryComponentWithTheMethodAndPassTheirArgument) {
    GameObject* fighter = MakeFighter();
    fighter->AddComponent<Relay>();
    MakeAnimator(fighter, "Single");
    runtime.RunFrames(1, 0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"Atk", "Relay.Atk"}));

    calls.clear();
    GameObject* talker = MakeFighter("Talker");
    MakeAnimator(talker, "Talk");
    LogCapture capture;
    runtime.RunFrames(10, 0.1f);
    // The first fighter is still playing Cycle in this scene and adds its own entries, such as Hit
    // 5, so exact strings are counted instead of comparing the whole list.
    EXPECT_EQ(CountOf("Say hello"), 1u);
    EXPECT_EQ(CountOf("Hit 2"), 1u) << "a whole float reaches an int method";
    EXPECT_TRUE(capture.Contains(
        LogLevel::Error,
        "Animator on 'Talker': event 'Hit' of clip 'Words' has no argument for Receiver.Hit"));
    // Shout falls due at 0.4 and at 0.5, yet gives one warning. The missing argument of Hit is
    // logged as an error and does not add to this count.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u) << "an unhandled event is reported once";
    EXPECT_TRUE(capture.Contains(
        "Animator on 'Talker': no component handles event 'Shout' of clip 'Words'"));
}

TEST_F(AnimationEventsTest, AnEventThatChangesTheStateStopsTheOldClipsEvents) {
    GameObject* fighter = MakeFighter();
    fighter->AddComponent<Switcher>();
    Animator* animator = MakeAnimator(fighter, "Hop");
    runtime.RunFrames(1, 0.3f);  // passes Jump (0.1) and Atk (0.2); Jump leaves the state first
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Other");
    EXPECT_TRUE(calls.empty());
    runtime.RunFrames(3, 0.3f);
    EXPECT_TRUE(calls.empty());
}

TEST_F(AnimationEventsTest, AnEventMayDestroyItsOwnObject) {
    AnimationLibrary::Register(
        "Fade", R"({"length": 1, "loop": true, "events": [{"time": 0.1, "function": "Vanish"},
        {"time": 0.2, "function": "Atk"}]})");
    AnimationLibrary::Register("Fader", R"({"states": [{"name": "Main", "clip": "Fade"}]})");
    GameObject* fighter = MakeFighter();
    fighter->AddComponent<Switcher>();
    MakeAnimator(fighter, "Fader");
    // The Ref tests false once the object is gone; the raw pointer would dangle after the frame
    // and could not tell.
    Ref<GameObject> ref(fighter);
    runtime.RunFrames(1, 0.3f);
    EXPECT_FALSE(ref) << "gone at the end of the frame";
    EXPECT_TRUE(calls.empty()) << "a destroyed object is sent no later event of its frame";
    runtime.RunFrames(3, 0.3f);
    EXPECT_TRUE(calls.empty());
}

// Destroyed earlier in the frame (here in Update, before the animators run), an animated object
// neither plays on nor fires the event that falls due in that frame.
TEST_F(AnimationEventsTest, AnObjectDestroyedEarlierInItsFrameFiresNoEvent) {
    struct Killer : Component {
        Ref<GameObject> victim;
        void Update() override {
            // Destroy is called from Update, so the fighter is already marked when the animators
            // reach it in the same frame. The check skips a victim that is already gone.
            if (victim) Destroy(victim.get());
        }
    };
    GameObject* fighter = MakeFighter();
    MakeAnimator(fighter, "Once");
    runtime.RunFrames(1, 0.1f);  // 0 -> 0.1: nothing due yet
    ASSERT_TRUE(calls.empty());
    GameObject* killer = runtime.scene().CreateGameObject("Killer");
    killer->AddComponent<Killer>()->victim = Ref<GameObject>(fighter);
    Ref<GameObject> ref(fighter);
    runtime.RunFrames(1, 0.2f);  // 0.1 -> 0.3 would pass the blow at 0.2
    EXPECT_FALSE(ref);
    EXPECT_TRUE(calls.empty()) << "the blow of a destroyed fighter";
}

}  // namespace
