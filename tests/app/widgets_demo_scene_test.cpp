#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "game/ui/joysticks_panel.h"
#include "game/ui/stick_readout.h"
#include "game/ui/ui_eff.h"
#include "tests/app/scene_run_fixture.h"
#include "tests/app/test_output_folder.h"

namespace {

namespace fs = std::filesystem;

using app::test::ShotFolder;
constexpr const char* kShots = "widgets-demo";

// The widgets sample scene played headless by a script, on 0.02 s frames, ending after
// `seconds` or at the script's quit; its last frame is written as `shot`.png. No error may be
// logged.
class WidgetsDemoSceneTest : public app::test::SceneRunFixture<> {
protected:
    void Play(const std::string& script, double seconds, const std::string& shot) {
        const fs::path path = ShotFolder(kShots) / (shot + ".png");
        fs::remove(path);
        engine::LogCapture log;
        game_ = std::make_unique<app::GameApp>(HeadlessRun("widgets-demo", script, seconds, path));
        ASSERT_EQ(game_->Run(), 0);
        for (const engine::LogRecord& record : log.Records())
            EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
        EXPECT_TRUE(fs::exists(path)) << path;
    }

    engine::Scene& Scene() { return game_->runtime().scene(); }
    template <class T>
    T* Get(const std::string& path) {
        engine::GameObject* object = Scene().Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

    std::unique_ptr<app::GameApp> game_;
};

// Ends in the middle of a drag of each stick to the right: the stick and its readout show it.
TEST_F(WidgetsDemoSceneTest, MidDragOfEachStick) {
    struct Case {
        const char* shot;
        const char* drag;  // 140 px to the right over 1 s
        const char* panel;
        const char* readout;
        // The finger ends 0.7 s in, 98 px out, on a stick of radius 130: the fixed stick shows
        // 98 / 130; the follow stick's base went to where the drag began, 4 frames (11.2 px) in.
        const char* line;
    };
    const Case cases[] = {
        {"fixed-stick-mid-drag", "drag 260 325 400 325 1", "Canvas/FixedStick",
         "Canvas/FixedReadout", "H 0.75   V 0.00   Angle 90"},
        {"follow-stick-mid-drag", "drag 980 300 1120 300 1", "Canvas/FollowArea/FollowStick",
         "Canvas/FollowArea/FollowReadout", "H 0.67   V 0.00   Angle 90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        Play(std::string("wait 0.2\n") + c.drag + "\n", 0.9, c.shot);
        auto* panel = Get<game::JoysticksPanel>(c.panel);
        auto* readout = Get<game::StickReadout>(c.readout);
        ASSERT_TRUE(panel && readout);
        EXPECT_FLOAT_EQ(panel->Angle, 90);
        EXPECT_GT(panel->Horizontal, 0.2f);
        EXPECT_NEAR(panel->Vertical, 0, 1e-4f);
        EXPECT_FLOAT_EQ(readout->horizontal, panel->Horizontal);
        EXPECT_EQ(readout->label->text, c.line);
    }
}

// Both sticks dragged and let go, both buttons clicked; the run quits in the middle of the
// effect.
TEST_F(WidgetsDemoSceneTest, SticksAndButtons) {
    const fs::path midEffect = ShotFolder(kShots) / "effect-in-script.png";
    fs::remove(midEffect);
    Play(
        "wait 0.2\n"
        "drag 260 325 420 325 0.6\n"
        "wait 0.2\n"
        "drag 1000 300 1000 480 0.6\n"
        "wait 0.2\n"
        "click PressBtn\n"
        "wait 0.3\n"
        "click PlayEffBtn\n"
        "wait 0.2\n"
        "screenshot " +
            midEffect.string() +
            "\n"
            "wait 0.06\n"
            "quit\n",
        20, "mid-effect");
    EXPECT_TRUE(fs::exists(midEffect));

    auto* fixed = Get<game::JoysticksPanel>("Canvas/FixedStick");
    auto* follow = Get<game::JoysticksPanel>("Canvas/FollowArea/FollowStick");
    auto* fixedReadout = Get<game::StickReadout>("Canvas/FixedReadout");
    auto* followReadout = Get<game::StickReadout>("Canvas/FollowArea/FollowReadout");
    ASSERT_TRUE(fixed && follow && fixedReadout && followReadout);
    // Let go: axes back to 0, the last bearing kept.
    EXPECT_EQ(fixed->Horizontal, 0);
    EXPECT_EQ(fixed->Vertical, 0);
    EXPECT_FLOAT_EQ(fixed->Angle, 90);
    EXPECT_FLOAT_EQ(follow->Angle, 360);
    EXPECT_FLOAT_EQ(fixedReadout->angle, 90);
    EXPECT_FLOAT_EQ(followReadout->angle, 360);
    EXPECT_EQ(followReadout->vertical, 0);
    EXPECT_FALSE(follow->isEnter);
    auto* followRect = Get<engine::RectTransform>("Canvas/FollowArea/FollowStick");
    auto* followKnob = Get<engine::RectTransform>("Canvas/FollowArea/FollowKnob");
    ASSERT_TRUE(followRect && followKnob);
    EXPECT_EQ(followKnob->anchoredPosition(), followRect->anchoredPosition())
        << "back together where the stick started";

    auto* animator = Get<engine::Animator>("Canvas/PressBtn");
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Released"));

    // About 0.3 s into the 0.64 s effect: one of its middle frames is showing.
    auto* eff = Get<game::UIEff>("Canvas/Effect");
    ASSERT_TRUE(eff && eff->ima);
    EXPECT_TRUE(eff->ima->enabled());
    const auto shown = std::find(eff->allIma.begin(), eff->allIma.end(), eff->ima->sprite);
    ASSERT_NE(shown, eff->allIma.end());
    const auto index = shown - eff->allIma.begin();
    EXPECT_GT(index, 1);
    EXPECT_LT(index, static_cast<long>(eff->allIma.size()) - 2);
}

}  // namespace
