#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/debug/debug_panel.h"
#include "engine/debug/sdl_debug_backend.h"

using namespace engine;

namespace {

// A real SDL window on the offscreen video driver with a software renderer: no display needed.
class SdlDebugBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A plain software framebuffer: no GL driver gets loaded behind the window.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("debug", 0, 0, 640, 480, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        auto backend = std::make_unique<SdlDebugBackend>(window, renderer);
        events = backend.get();
        panel()
            .AddContainer("DebugOptions")
            .Switch(
                "BGM", [this] { return music; }, [this](bool on) { music = on; });
        ASSERT_TRUE(panel().AttachBackend(std::move(backend)));
    }
    void TearDown() override {
        panel().AttachBackend(nullptr);  // before the renderer goes
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    DebugPanel& panel() { return runtime.scene().GetSystem<DebugPanel>(); }

    static SDL_Event Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        return e;
    }
    // Pixels of the panel's corner region that are not the cleared background.
    int PaintedPixels() {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        panel().Draw();
        std::vector<Uint32> pixels(200 * 100);
        const SDL_Rect area{0, 0, 200, 100};
        EXPECT_EQ(
            SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 200 * 4),
            0);
        int painted = 0;
        for (Uint32 p : pixels) painted += (p & 0xFFFFFF) != 0;
        return painted;
    }

    Runtime runtime;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SdlDebugBackend* events = nullptr;
    bool music = false;
};

TEST_F(SdlDebugBackendTest, ToggleKeyEventShowsThePanelAndItsPixels) {
    panel().SetDrawInPostRender(false);
    EXPECT_EQ(PaintedPixels(), 0);
    EXPECT_TRUE(events->ProcessEvent(Key(SDLK_F1)));
    EXPECT_TRUE(panel().visible());
    PaintedPixels();  // an auto-sized window shows from its second frame
    EXPECT_GT(PaintedPixels(), 2000);
    SDL_Event repeat = Key(SDLK_F1);
    repeat.key.repeat = 1;  // a held key does not flicker the panel
    events->ProcessEvent(repeat);
    EXPECT_TRUE(panel().visible());
    EXPECT_FALSE(events->ProcessEvent(Key(SDLK_a)));  // nothing focused in the panel
    EXPECT_TRUE(events->ProcessEvent(Key(SDLK_F1)));
    EXPECT_FALSE(panel().visible());
    EXPECT_EQ(PaintedPixels(), 0);
}

TEST_F(SdlDebugBackendTest, DrawingLeavesTheRendererStateAsItWas) {
    panel().SetVisible(true);
    const SDL_Rect clip{5, 6, 70, 80};
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_ADD);
    runtime.RunFrames(2);  // drawn in the PostRender hook
    SDL_Rect after{};
    SDL_RenderGetClipRect(renderer, &after);
    EXPECT_TRUE(SDL_RenderIsClipEnabled(renderer));
    EXPECT_EQ(after.x, clip.x);
    EXPECT_EQ(after.w, clip.w);
    SDL_BlendMode blend{};
    SDL_GetRenderDrawBlendMode(renderer, &blend);
    EXPECT_EQ(blend, SDL_BLENDMODE_ADD);
}

}  // namespace
