#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/register_render_components.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

// A temporary file name of this test process alone: ctest runs test cases side by side.
inline std::string TestTempPath(const std::string& name) {
    return ::testing::TempDir() + std::to_string(::getpid()) + "_" + name;
}

// A headless scene drawing into an offscreen image.
class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    void SetUp() override {
        engine::RegisterRenderComponents();
        runtime.scene().MakeCurrent();
        renderer = &runtime.scene().GetSystem<engine::Renderer>();
        ASSERT_TRUE(renderer->OpenOffscreen(kWidth, kHeight));
    }

    // An orthographic camera showing 10 x 7.5 units (24 pixels per unit) centred on the origin.
    engine::Camera* MakeOrthoCamera(const engine::Color& background = engine::Color::Black()) {
        auto* go = runtime.scene().CreateGameObject("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 0, -10});
        auto* cam = go->AddComponent<engine::Camera>();
        cam->orthographicSize = 5;
        cam->backgroundColor = background;
        return cam;
    }

    // A solid sprite of w x h pixels at 24 pixels per unit (one unit per 24 screen pixels above).
    static std::shared_ptr<engine::Sprite> Solid(const engine::Color& c, int w = 24, int h = 24) {
        return engine::Sprite::Create(engine::Texture::Solid(w, h, c), 24.0f);
    }

    void Frame() { runtime.RunFrames(1, 1.0f / 60.0f); }

    // Screen pixel (bottom-left origin) of a world point seen by an unrotated ortho camera above.
    static int PxX(float worldX) { return static_cast<int>(kWidth / 2 + worldX * 24); }
    static int PxY(float worldY) { return static_cast<int>(kHeight / 2 + worldY * 24); }

    static bool Near(const engine::Color& a, const engine::Color& b, float tolerance = 0.06f) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }

    ::testing::AssertionResult PixelIs(int x, int y, const engine::Color& expected) const {
        const engine::Color actual = renderer->ReadPixel(x, y);
        if (Near(actual, expected)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") is " << actual << ", expected " << expected;
    }

    engine::Runtime runtime;
    engine::Renderer* renderer = nullptr;
};

#define EXPECT_PIXEL(x, y, color) EXPECT_TRUE(PixelIs((x), (y), (color)))
