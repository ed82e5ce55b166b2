#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/template.h"
#include "engine/core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/core/ani_state.h"
#include "game/core/auto_destroy.h"
#include "game/core/game_fps.h"

using namespace game;

namespace {

TEST(AutoDestroy, RemovesItsObjectAfterItsTimeFromTheTemplate) {
    engine::RegisterComponent<AutoDestroy>("AutoDestroy").Field("time", &AutoDestroy::time);
    engine::Runtime runtime;
    std::string error;
    auto tpl = engine::Template::Parse(
        "effect", R"({"name": "effect", "components": [{"type": "AutoDestroy", "time": 0.5}]})",
        &error);
    ASSERT_TRUE(tpl) << error;
    engine::Ref<engine::GameObject> effect = runtime.scene().Instantiate(*tpl);
    ASSERT_TRUE(effect);
    runtime.RunFrames(24, 0.02f);  // 0.48 s
    EXPECT_TRUE(effect);
    runtime.RunFrames(2, 0.02f);
    EXPECT_FALSE(effect);
}

TEST(aniState, RelaysEventsByNameToItsActions) {
    engine::RegisterComponent<aniState>("aniState")
        .Method("Call", &aniState::Call)
        .Method("Done", &aniState::Done);
    engine::Runtime runtime;
    auto* relay = runtime.scene().CreateGameObject("creature")->AddComponent<aniState>();
    const engine::TypeInfo* info = engine::ComponentRegistry::Find("aniState");
    ASSERT_NE(info, nullptr);
    info->FindMethod("Call")->invoke(relay, {});  // nothing set: nothing happens
    std::vector<std::string> calls;
    relay->AniCall = [&] { calls.push_back("hit"); };
    relay->AniCall2 = [&] { calls.push_back("end"); };
    info->FindMethod("Call")->invoke(relay, {});
    info->FindMethod("Done")->invoke(relay, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"hit", "end"}));
}

TEST(GameFps, SamplesTwiceASecondAndCatchesUpAfterAStall) {
    engine::Runtime runtime;
    auto* counter = runtime.scene().CreateGameObject("fps")->AddComponent<GameFps>();
    runtime.RunFrames(60, 0.01f);  // 0.6 s real time: one sample after 0.5 s
    EXPECT_EQ(counter->fps, 102) << "51 frames before the sample, times 2";
    EXPECT_FLOAT_EQ(counter->nextTime, 1.0f);
    runtime.RunFrames(1, 3.0f);  // a stall of 3 s
    const int afterStall = counter->fps;
    EXPECT_EQ(afterStall, 20) << "10 frames since the first sample";
    std::vector<int> samples;
    for (int i = 0; i < 6; ++i) {
        runtime.RunFrames(1, 0.01f);
        samples.push_back(counter->fps);
    }
    // One sample per frame, each of one frame, until nextTime has caught up with real time
    // (3.65 s after five frames): the sixth frame only counts.
    EXPECT_EQ(samples, (std::vector<int>{2, 2, 2, 2, 2, 2}));
    EXPECT_FLOAT_EQ(counter->nextTime, 4.0f);
    EXPECT_FLOAT_EQ(counter->frames, 1.0f);
}

TEST(GameFps, DrawsItsValueInBlackAtTheTopRight) {
    engine::Runtime runtime;
    auto& renderer = runtime.scene().GetSystem<engine::Renderer>();
    std::string error;
    ASSERT_TRUE(renderer.OpenOffscreen(320, 240, &error)) << error;
    auto* camera = runtime.scene().CreateGameObject("camera")->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color::White();
    runtime.scene().CreateGameObject("fps")->AddComponent<GameFps>();
    runtime.RunFrames(40, 0.02f);
    auto darkIn = [&](int x0, int x1, int y0, int y1) {
        int dark = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                engine::Color c = renderer.ReadPixel(x, y);
                dark += c.r < 0.3f && c.g < 0.3f && c.b < 0.3f;
            }
        return dark;
    };
    EXPECT_GT(darkIn(260, 320, 190, 240), 20) << "digits at the top right";
    EXPECT_EQ(darkIn(0, 200, 0, 150), 0) << "nothing elsewhere";
}

}  // namespace
