/*
 * Checks keyboard state, key names, smoothed axes, focus and quit events, and the real SDL queue
 * through the static Input calls. The scripted tests queue events, run a frame and then read what
 * that frame left behind; the SDL test turns the fixture's polling back on and pushes events into
 * SDL instead. Input answers for whichever scene is current and throws while its polling switch is
 * off, so tests that change either put it back.
 */
#include <SDL.h>

#include "engine/render/sdl_video.h"
#include "input_fixture.h"

#include "engine/core/log.h"

using namespace engine;

namespace {

class KeysTest : public InputFixture {};

TEST_F(KeysTest, DownHeldAndUpFrames) {
    // Wait() moves what follows to the next frame: the press falls in frame 1, nothing in frame 2
    // and the release in frame 3.
    script().KeyDown(KeyCode::R).Wait().Wait().KeyUp(KeyCode::R);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::R));
    EXPECT_TRUE(Input::GetKey(KeyCode::R));
    EXPECT_TRUE(Input::anyKeyDown());
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::R));
    EXPECT_TRUE(Input::GetKey(KeyCode::R));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::R));
    EXPECT_FALSE(Input::GetKey(KeyCode::R));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::R));
}

TEST_F(KeysTest, KeyNamesRoundTrip) {
    for (KeyCode k : {KeyCode::A, KeyCode::Z, KeyCode::Alpha5, KeyCode::Space, KeyCode::LeftArrow,
                      KeyCode::F12})
        EXPECT_EQ(KeyCodeFromName(KeyName(k)), k) << KeyName(k);
    EXPECT_EQ(KeyCodeFromName("SPACE"), KeyCode::Space);
    EXPECT_EQ(KeyCodeFromName("f13"), KeyCode::None);
    // The digits are read as a number, so a leading zero still gives F1, while 0 and 13 fall
    // outside the known keys.
    EXPECT_EQ(KeyCodeFromName("F01"), KeyCode::F1);
    EXPECT_EQ(KeyCodeFromName("f0"), KeyCode::None);
    // Too long for an int: unknown, not an exception.
    EXPECT_EQ(KeyCodeFromName("f99999999999"), KeyCode::None);
    EXPECT_EQ(KeyCodeFromName("f99999999999999999999999"), KeyCode::None);
    EXPECT_EQ(KeyCodeFromName("nonsense"), KeyCode::None);
}

TEST_F(KeysTest, AxesSmoothAndSnap) {
    script().KeyDown(KeyCode::D);
    Frame();  // 0.1 s at sensitivity 3
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-4f);
    runtime.RunFrames(5, 0.1f);
    // Five more steps of 0.3 would reach 1.8, so the value is clamped to 1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
    script().KeyUp(KeyCode::D).KeyDown(KeyCode::LeftArrow);
    Frame();
    // Easing down from 1 would give 0.7; the axis drops to 0 first and then moves 0.3 the other
    // way.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-4f) << "reversing snaps through zero";
    script().KeyUp(KeyCode::LeftArrow);
    Frame();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0, 1e-4f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0);
    script().KeyDown(KeyCode::W).KeyDown(KeyCode::S);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0) << "opposite keys cancel";
}

TEST_F(KeysTest, UnknownAxisIsReportedOnce) {
    LogCapture log;
    EXPECT_EQ(Input::GetAxis("Sideways"), 0);
    EXPECT_EQ(Input::GetAxisRaw("Sideways"), 0);
    // Both getters share one record of reported names, so two lookups log one error.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Sideways"));
}

TEST_F(KeysTest, PollingSwitchedOffThrows) {
    Input::SetPollingEnabled(false);
    EXPECT_THROW(Input::GetKeyDown(KeyCode::T), InputPollingDisabled);
    EXPECT_THROW(Input::touchCount(), InputPollingDisabled);
    EXPECT_THROW(Input::GetAxis("Horizontal"), InputPollingDisabled);
    try {
        Input::mousePosition();
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("polling"), std::string::npos);
    }
    Input::SetPollingEnabled(true);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::T));
}

TEST_F(KeysTest, NoInputSystemMeansNoInput) {
    Runtime other;
    other.scene().MakeCurrent();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Input::mousePosition(), Vector2());
    // Input follows the current scene, so the fixture's scene is made current again before other
    // is destroyed.
    runtime.scene().MakeCurrent();
}

TEST_F(KeysTest, FocusAndQuitEvents) {
    std::vector<bool> focus;
    int quits = 0;
    input->onFocusChanged.AddListener([&](bool f) { focus.push_back(f); });
    input->onQuit.AddListener([&] { ++quits; });
    InputEvent lost;
    lost.type = InputEvent::Type::FocusLost;
    InputEvent gained;
    gained.type = InputEvent::Type::FocusGained;
    InputEvent quit;
    quit.type = InputEvent::Type::Quit;
    // Frame 1 gets both losses, of which one is reported; frame 2 gets the gain and the quit.
    script().Push(lost).Push(lost).Wait().Push(gained).Push(quit);
    Frame();
    EXPECT_FALSE(input->hasFocus());
    Frame();
    EXPECT_EQ(focus, (std::vector<bool>{false, true})) << "repeats are not reported";
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(input->quitRequested());
}

TEST_F(KeysTest, SdlEventsArePolledInTheInputPhase) {
    if (!SdlVideo::AcquireVideo()) GTEST_SKIP() << "SDL events unavailable";
    input->SetSdlPolling(true);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    SDL_PushEvent(&key);
    SDL_Event repeat = key;
    repeat.key.repeat = 1;
    SDL_PushEvent(&repeat);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 100;
    click.button.y = 20;
    SDL_PushEvent(&click);
    int seen = 0;
    input->onSdlEvent.AddListener([&](const SDL_Event&) { ++seen; });
    Frame();
    // The key, its repeat and the click make three; SDL may add events of its own, hence no exact
    // count.
    EXPECT_GE(seen, 3);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::touchCount(), 1);
    // SDL counts y down from the top: 720 - 1 - 20 = 699.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 699));
    SDL_Event up = key;
    up.type = SDL_KEYUP;
    SDL_PushEvent(&up);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    SdlVideo::ReleaseVideo();
}

}  // namespace
