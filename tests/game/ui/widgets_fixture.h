#pragma once

#include <filesystem>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/core/main_scene.h"
#include "tests/game/core/game_fixture.h"
#include "tests/ragdoll/offscreen.h"

namespace game::test {

// The shipped widgets sample scene, headless on an offscreen screen of ScreenSize(), with
// fingers fed through the scene's input system: the event system turns them into the widgets'
// pointer events, and the engine's pointer is where the finger is.
class WidgetsFixture : public GameFixture {
protected:
    static constexpr float kFrame = 0.02f;

    void SetUp() override {
        GameFixture::SetUp();
        std::string error;
        const engine::Vector2 size = ScreenSize();
        ASSERT_TRUE(ragdoll::test::OpenOffscreen(Scene(), static_cast<int>(size.x),
                                                 static_cast<int>(size.y), &error))
            << error;
        ragdoll::test::DrawOnlyForScreenshots(Scene());
        ASSERT_TRUE(LoadPackageScene(Scene(), "widgets-demo", &error)) << error;
        input = Scene().FindSystem<engine::InputSystem>();
        ASSERT_NE(input, nullptr) << "the canvas brings the input system";
        input->SetSdlPolling(false);
        Frame();
    }

    virtual engine::Vector2 ScreenSize() const { return {1280, 720}; }

    engine::Scene& Scene() { return runtime->scene(); }
    engine::GameObject* Find(const std::string& path) { return Scene().Find(path); }
    template <class T>
    T* Get(const std::string& path) {
        engine::GameObject* object = Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // Canvas units per screen pixel along x (the sample's canvas is 1280 units wide).
    float CanvasPerPixel() const { return 1280.0f / ScreenSize().x; }
    // The screen pixel of a point given in canvas units.
    engine::Vector2 Pixel(const engine::Vector2& canvas) const { return canvas / CanvasPerPixel(); }

    void Frame(float seconds = kFrame) { runtime->RunFrames(1, seconds); }
    // Each finger step arrives in the next frame.
    void Down(const engine::Vector2& at) {
        input->script().FingerDown(kFinger, at);
        Frame();
    }
    void Move(const engine::Vector2& to) {
        input->script().FingerMove(kFinger, to);
        Frame();
    }
    void Up(const engine::Vector2& at) {
        input->script().FingerUp(kFinger, at);
        Frame();
    }

    // Writes the scene's picture as `name`.png under test-output/widgets (drawn by the next
    // frame).
    void Screenshot(const std::string& name) {
        const std::filesystem::path folder =
            std::filesystem::path(BRAWLSAND_BINARY_DIR) / "test-output" / "widgets";
        std::filesystem::create_directories(folder);
        const std::string path = (folder / (name + ".png")).string();
        std::string error;
        ASSERT_TRUE(ragdoll::test::Screenshot(Scene(), path, &error)) << error;
        Frame();
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }

    static constexpr int64_t kFinger = 7;
    engine::InputSystem* input = nullptr;
};

}  // namespace game::test
