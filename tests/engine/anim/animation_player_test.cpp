/*
 * Checks the Animation component, which plays clips by name without a controller. A small tank is
 * built from template text with the component under test spliced in; running frames then moves the
 * fields of its Leg and sends clip events to its Receiver. The tests cover automatic play,
 * restarting, looping, stopping and missing clips.
 */
#include "anim_fixture.h"
#include "engine/anim/animation.h"
#include "engine/core/template.h"

using namespace anim_test;

namespace {

class AnimationPlayerTest : public AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        // A firing clip: the shot at 0.2 s, the leg kicks from 0 to 10 over its 0.5 s.
        AnimationLibrary::Register("Fire", R"({"length": 0.5,
            "curves": [{"path": "Leg", "type": "Limb", "field": "angle", "keys": [[0, 0], [0.5, 10]]}],
            "events": [{"time": 0.2, "function": "Atk"}]})");
        AnimationLibrary::Register("Spin", R"({"length": 1, "loop": true,
            "curves": [{"path": "Leg", "type": "Limb", "field": "drive", "keys": [[0, 0], [1, 1]]}]})");
    }

    // The argument is the JSON of one component, placed in the list after Receiver. The child must
    // be called Leg and carry a Limb, because the clips' curves find their field by that path and
    // type.
    Ref<GameObject> Load(const std::string& animation) {
        std::string error;
        auto tpl = Template::Parse(
            "Tank",
            R"({"name": "Tank", "components": [{"type": "Receiver"}, )" + animation +
                R"(], "children": [{"name": "Leg", "components": [{"type": "Limb"}]}]})",
            &error);
        EXPECT_TRUE(tpl) << error;
        Ref<GameObject> go = runtime.scene().Instantiate(*tpl, nullptr, &error);
        EXPECT_TRUE(go) << error;
        return go;
    }
};

TEST_F(AnimationPlayerTest, PlaysItsDefaultClipAutomaticallyWithEvents) {
    Ref<GameObject> tank = Load(R"({"type": "Animation", "clip": "Fire"})");
    auto* animation = tank->GetComponent<Animation>();
    Limb* leg = LegOf(tank.get());
    EXPECT_TRUE(animation->isPlaying());
    runtime.RunFrames(3, 0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"Atk"}));
    // At 0.3 s of 0.5 s the angle is 10 * 0.3 / 0.5 = 6, and the event at 0.2 has passed.
    EXPECT_NEAR(leg->angle, 6, 1e-3);
    runtime.RunFrames(3, 0.1f);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ(leg->angle, 10) << "the last frame holds";
    runtime.RunFrames(3, 0.1f);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(AnimationPlayerTest, PlayingAgainRestartsSoEveryRequestGetsItsEvent) {
    Ref<GameObject> tank =
        Load(R"({"type": "Animation", "clip": "Fire", "playAutomatically": false})");
    auto* animation = tank->GetComponent<Animation>();
    runtime.RunFrames(5, 0.1f);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_TRUE(calls.empty());
    // Three shots 0.3 s apart with a 0.5 s clip: each start plays from the beginning.
    for (int shot = 0; shot < 3; ++shot) {
        // Play must rewind a clip that is still running. After 0.3 s the shot at 0.2 is behind, so
        // going on from there to 0.6 would fire nothing, and three requests would give one shot.
        EXPECT_TRUE(animation->Play());
        runtime.RunFrames(3, 0.1f);
    }
    EXPECT_EQ(CountOf("Atk"), 3u);
}

TEST_F(AnimationPlayerTest, PlaysNamedClipsAndStops) {
    Ref<GameObject> tank = Load(
        R"({"type": "Animation", "clip": "Fire", "clips": ["Spin"], "playAutomatically": false})");
    auto* animation = tank->GetComponent<Animation>();
    Limb* leg = LegOf(tank.get());
    EXPECT_TRUE(animation->Play("Spin"));
    EXPECT_TRUE(animation->IsPlaying("Spin"));
    EXPECT_FALSE(animation->IsPlaying("Fire"));
    runtime.RunFrames(15, 0.1f);
    EXPECT_TRUE(animation->isPlaying()) << "a looping clip goes on";
    // After 1.5 s the 1 s loop is halfway through its second round, so drive is back at 0.5.
    EXPECT_NEAR(leg->drive, 0.5f, 1e-3);
    animation->Stop();
    // Had the clip gone on, these two frames would have taken drive to 0.7.
    runtime.RunFrames(2, 0.1f);
    EXPECT_NEAR(leg->drive, 0.5f, 1e-3);
    EXPECT_FALSE(animation->isPlaying());

    LogCapture capture;
    EXPECT_FALSE(animation->Play("Roll"));
    EXPECT_TRUE(capture.Contains("Animation on 'Tank': no clip 'Roll' to play"));
}

TEST_F(AnimationPlayerTest, TemplateNamingAMissingClipFailsWithItsName) {
    std::string error;
    // Fire and Spin are registered in SetUp, so Roll is the one name that cannot be found. It
    // stands in the extra clips list, which shows that those names are looked up at instantiation
    // and not left until Play.
    auto tpl = Template::Parse("Tank", R"({"name": "Tank", "components": [
        {"type": "Animation", "clip": "Fire", "clips": ["Spin", "Roll"]}]})",
                               &error);
    ASSERT_TRUE(tpl);
    LogCapture capture;
    EXPECT_FALSE(runtime.scene().Instantiate(*tpl, nullptr, &error));
    EXPECT_NE(error.find("animation clip 'Roll' not found"), std::string::npos) << error;
}

}  // namespace
