/*
 * Replaces the fixture's offscreen target with a window, where SDL allows one, and checks drawing,
 * screenshots and closing. A machine that cannot open a window skips these tests instead of
 * failing them. The last test stays offscreen and checks that a refused size leaves the open
 * target alone.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "driver_leak_pause.h"
#include "render_fixture.h"

using namespace engine;
using engine::test_support::DriverLeakPause;

namespace {

// The test environment's SDL video driver (offscreen or dummy) can host a window without a display.
class WindowTest : public RenderFixture {};

TEST_F(WindowTest, WindowTargetDrawsAndTakesScreenshotsAtTheNextFrame) {
    // Declared first, so it is destroyed after the other locals and spans Close.
    [[maybe_unused]] DriverLeakPause pause;
    std::string error;
    WindowSettings settings;
    settings.width = 200;
    settings.height = 100;
    if (!renderer->OpenWindow(settings, &error))
        GTEST_SKIP() << "no window possible here: " << error;
    EXPECT_TRUE(renderer->isWindow());
    EXPECT_NE(renderer->backendName().find("window"), std::string::npos);
    EXPECT_EQ(renderer->width(), 200);
    MakeOrthoCamera(Color::Green());
    const std::string path = TestTempPath("window_shot.png");
    // A file left by an earlier run would spoil the check below that nothing is written yet.
    std::remove(path.c_str());
    ASSERT_TRUE(renderer->Screenshot(path));
    SDL_Surface* none = IMG_Load(path.c_str());
    EXPECT_EQ(none, nullptr) << "a window's screenshot waits for the next frame";
    if (none) SDL_FreeSurface(none);
    Frame();
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 200);
    SDL_FreeSurface(shot);
    std::remove(path.c_str());
    renderer->Close();
}

TEST_F(WindowTest, SoftwareFallbackCanBeForced) {
    [[maybe_unused]] DriverLeakPause pause;
    WindowSettings settings;
    settings.width = 64;
    settings.height = 64;
    settings.forceSoftware = true;
    std::string error;
    if (!renderer->OpenWindow(settings, &error))
        GTEST_SKIP() << "no window possible here: " << error;
    EXPECT_EQ(renderer->backendName(), "window (software)");
    MakeOrthoCamera(Color::Blue());
    Frame();
    // Plain coordinates, since PxX and PxY assume the 320 x 240 target.
    EXPECT_PIXEL(10, 10, Color::Blue());
    renderer->Close();
    EXPECT_FALSE(renderer->isOpen());
}

TEST_F(WindowTest, BadOffscreenSizeIsRefused) {
    LogCapture log;
    std::string error;
    EXPECT_FALSE(renderer->OpenOffscreen(0, 100, &error));
    // The message gives the refused size as width x height.
    EXPECT_NE(error.find("0x100"), std::string::npos) << error;
    EXPECT_TRUE(renderer->isOpen()) << "the open target stays";
}

}  // namespace
