#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <memory>

#include "app/script_runner.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_const.h"
#include "game/core/game_events.h"
#include "game/core/user_data.h"
#include "game/modules/all_components.h"
#include "tests/engine/store/temp_folder.h"
#include "tests/game/core/game_fixture.h"

namespace {

using State = app::ScriptRunner::State;
constexpr float kFrame = 1.0f / 60.0f;

// Logs one event `seconds` of game time after it starts, with a number, a text and a flag.
class EventProbe : public engine::Component {
public:
    double seconds = 1;
    void Update() override {
        if (done_ || engine::Time::timePrecise() < seconds) return;
        done_ = true;
        game::GameEvents::Log("probe", {{"n", 3}, {"who", "Player"}, {"won", true}});
    }

private:
    bool done_ = false;
};

// Takes drags, as the play field's touch layer does.
class DragProbe : public engine::Component,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    int begins = 0, ends = 0, drags = 0;
    engine::Vector2 moved;
    void OnBeginDrag(const engine::PointerEventData&) override { ++begins; }
    void OnDrag(const engine::PointerEventData& d) override {
        ++drags;
        moved += d.delta;
    }
    void OnEndDrag(const engine::PointerEventData&) override { ++ends; }
};

// Counts the pointer presses that reach it, and notes the frame of the last.
class PressProbe : public engine::Component, public engine::IPointerDownHandler {
public:
    int presses = 0;
    int64_t frame = -1;
    void OnPointerDown(const engine::PointerEventData&) override {
        ++presses;
        frame = engine::Time::frameCount();
    }
};

// Slides its rectangle one pixel right every frame, for `frames` frames (-1: for ever).
class Slider : public engine::Component {
public:
    int frames = -1;
    void Update() override {
        if (frames == 0) return;
        if (frames > 0) --frames;
        auto* rect = GetComponent<engine::RectTransform>();
        rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vector2(1, 0));
    }
};

// The distance between the first two touches, every frame.
class TouchWatch : public engine::Component {
public:
    std::vector<float> distances;
    int most = 0;
    void Update() override {
        const auto& touches = engine::InputSystem::Current()->touches();
        most = std::max(most, static_cast<int>(touches.size()));
        if (touches.size() == 2)
            distances.push_back((touches[0].position - touches[1].position).Magnitude());
    }
};

// The shipped main scene, started, with the runner playing scripts on it.
class ScriptRunnerTest : public game::test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        game::RegisterAllComponents();
        engine::Screen::SetSize(1280, 720);
        StartGame();
        canvas = scene().Find("Canvas");
        ASSERT_NE(canvas, nullptr);
    }
    void TearDown() override {
        game::GameEvents::SetSink({});
        runner.reset();
        GameFixture::TearDown();
    }

    engine::Scene& scene() { return runtime->scene(); }

    // A rectangle on the canvas whose centre is at the screen point `at`, catching pointers.
    engine::GameObject* Box(const std::string& name, engine::Vector2 at,
                            engine::GameObject* parent = nullptr) {
        engine::GameObject* o =
            scene().CreateGameObject(name, (parent ? parent : canvas)->transform());
        auto* rect = o->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({120, 60});
        rect->SetAnchoredPosition(parent ? engine::Vector2() : at - engine::Vector2(640, 360));
        o->AddComponent<engine::Graphic>();
        return o;
    }
    engine::Button* Button(const std::string& name, engine::Vector2 at, int& clicks,
                           engine::GameObject* parent = nullptr) {
        auto* button = Box(name, at, parent)->AddComponent<engine::Button>();
        button->onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    // Plays `text` as run.script until it stops (at most `limit` frames); the frames it took.
    int Play(const std::string& text, int limit = 3000) {
        std::string error;
        auto script = app::ParseScript(text, "run.script", error);
        EXPECT_TRUE(script) << error;
        if (!script) return 0;
        runner = std::make_unique<app::ScriptRunner>(scene(), std::move(*script));
        game::GameEvents::SetSink(
            [r = runner.get()](const game::GameEvents::Record& record) { r->OnEvent(record); });
        int frames = 0;
        while (frames < limit && runner->BeforeFrame()) {
            scene().Frame(kFrame);
            ++frames;
        }
        return frames;
    }

    engine::GameObject* canvas = nullptr;
    std::unique_ptr<app::ScriptRunner> runner;
};

// Taps and clicks go down the mouse's path: press, and release one frame later.
TEST_F(ScriptRunnerTest, TapAndClickReachAButtonThroughThePointerPath) {
    int clicks = 0;
    Button("ProbeBtn", {300, 200}, clicks);
    EXPECT_EQ(Play("tap 300 200"), 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(runner->state(), State::Finished);
    // A click that opens a script sees its target still one frame later; the second click's
    // target was watched during the first, so it presses at once.
    EXPECT_EQ(Play("click ProbeBtn\nclick Canvas/ProbeBtn\ntap 900 600"), 7);
    EXPECT_EQ(clicks, 3);
    EXPECT_TRUE(runner->failure().empty());
}

// A click on its label (a child that catches pointers) still reaches the button.
TEST_F(ScriptRunnerTest, ClickOnAButtonWhoseLabelCatchesPointersReachesIt) {
    int clicks = 0;
    engine::Button* button = Button("LabelledBtn", {700, 500}, clicks);
    Box("label", {}, button->gameObject());
    Play("click LabelledBtn");
    EXPECT_EQ(runner->state(), State::Finished) << runner->failure();
    EXPECT_EQ(clicks, 1);
}

// A target that cannot be clicked stops the script at its line, naming why; nothing is tapped
// and nothing after it runs.
TEST_F(ScriptRunnerTest, UnclickableTargetsFailTheRunWithTheLine) {
    int clicks = 0;
    engine::Button* hidden = Button("HiddenBtn", {200, 200}, clicks);
    hidden->gameObject()->SetActive(false);
    Button("LockedBtn", {400, 200}, clicks)->interactable = false;
    Button("CoveredBtn", {600, 200}, clicks);
    Box("Cover", {600, 210});
    Button("Twin", {800, 200}, clicks);
    engine::GameObject* holder = Box("Holder", {1000, 200});
    Button("Twin", {}, clicks, holder);
    Button("OffBtn", {1400, 200}, clicks);
    // A button the wall covers; the wall takes no clicks but feels presses.
    Button("UnderWall", {640, 600}, clicks);
    auto* wall = Box("Wall", {640, 600})->AddComponent<PressProbe>();
    // Two shelves of one name: the first, inactive, and the second hold buttons of one name.
    int shelfClicks = 0;
    engine::GameObject* hiddenShelf = Box("Shelf", {200, 400});
    Button("ShelfBtn", {}, clicks, hiddenShelf);
    hiddenShelf->SetActive(false);
    Button("ShelfBtn", {}, shelfClicks, Box("Shelf", {400, 400}));
    // Two active racks of one name, each with a button of one name.
    Button("RackBtn", {}, clicks, Box("Rack", {800, 400}));
    Button("RackBtn", {}, clicks, Box("Rack", {1000, 400}));

    struct Case {
        const char* target;
        std::string message;
    };
    const Case cases[] = {
        {"HiddenBtn", "click: 'HiddenBtn' is inactive (Canvas/HiddenBtn)"},
        {"Canvas/HiddenBtn", "click: 'Canvas/HiddenBtn' is inactive"},
        {"Canvas/Rack/RackBtn",
         "click: 'Canvas/Rack/RackBtn' is ambiguous: 2 active objects are at that path "
         "(Canvas/Rack/RackBtn, Canvas/Rack/RackBtn)"},
        {"UnderWall", "click: 'UnderWall' is covered by 'Canvas/Wall' at (640, 600)"},
        {"LockedBtn", "click: 'LockedBtn' is not interactable"},
        {"CoveredBtn", "click: 'CoveredBtn' is covered by 'Canvas/Cover' at (600, 200)"},
        {"Twin",
         "click: 'Twin' is ambiguous: 2 active objects have that name (Canvas/Twin, "
         "Canvas/Holder/Twin); give a path"},
        {"NoSuchBtn", "click: no object named 'NoSuchBtn'"},
        {"Canvas/NoSuchBtn", "click: no object at 'Canvas/NoSuchBtn'"},
        {"GameManager", "click: 'GameManager' has no rectangle on the screen to tap"},
        {"OffBtn", "click: 'OffBtn' is off the screen, at (1400, 200)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const int frames = Play(std::string("frames 1\n\nclick ") + c.target + "\nframes 100");
        EXPECT_EQ(runner->state(), State::Failed);
        EXPECT_EQ(runner->failure(), "run.script:3: " + c.message);
        EXPECT_EQ(frames, 1);
    }
    // A path names one of the twins; an uncovered button next to the cover takes the click.
    Play("click Canvas/Holder/Twin\nclick Canvas/Twin");
    EXPECT_EQ(runner->state(), State::Finished) << runner->failure();
    EXPECT_EQ(clicks, 2);
    // A path skips what is inactive along it, as a name does.
    Play("click Canvas/Shelf/ShelfBtn");
    EXPECT_EQ(runner->state(), State::Finished) << runner->failure();
    EXPECT_EQ(shelfClicks, 1);
    EXPECT_EQ(clicks, 2);
    Play("tap 640 600");
    EXPECT_EQ(clicks, 2) << "the wall catches the tap";
    EXPECT_EQ(wall->presses, 1);
    // A target that takes no clicks is tapped all the same.
    Play("click Canvas/Wall");
    EXPECT_EQ(runner->state(), State::Finished) << runner->failure();
    EXPECT_EQ(wall->presses, 2);
    EXPECT_EQ(clicks, 2);
}

// The shipped screens: a returning player's start button opens the in-game screen, whose fight
// button takes a scripted click; the hidden main page's start button, a name many labels share
// and the fight button's label (under the button itself) cannot be clicked.
TEST_F(ScriptRunnerTest, ShippedScreensTakeClicksWhereAPlayerCould) {
    // A first launch's tutorial would cover the in-game screen.
    game::UserData returning;
    returning.isFirstPlay = false;
    ASSERT_TRUE(store->SetObject(game::GameConst::kUserDataKey, returning.ToJson()));
    Relaunch();
    canvas = scene().Find("Canvas");
    // Each screen's opening animation is over before the click on it.
    Play("wait 1\nclick StartGameBtn\nwait 1");
    ASSERT_EQ(runner->state(), State::Finished) << runner->failure();
    struct Case {
        const char* target;
        const char* message;
    };
    const Case cases[] = {
        {"StartGameBtn",
         "click: 'StartGameBtn' is inactive (Canvas/MainPageUI/allUI/StartGameBtn)"},
        {"label", "click: 'label' is ambiguous: "},
        {"Canvas/GameUI/FightBtn/label",
         "click: 'Canvas/GameUI/FightBtn/label' is covered by 'Canvas/GameUI/FightBtn' at "
         "(640, 554)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        Play(std::string("click ") + c.target);
        EXPECT_EQ(runner->state(), State::Failed);
        EXPECT_EQ(runner->failure().rfind(std::string("run.script:1: ") + c.message, 0), 0u)
            << runner->failure();
    }
    Play("click FightBtn\nexpect fight_start fightCount=1 within 1");
    EXPECT_EQ(runner->state(), State::Finished) << runner->failure();
}

// A click issued while the main page is still scaling in waits for it to settle, then reaches
// the start button: the in-game screen opens.
TEST_F(ScriptRunnerTest, ClickDuringAScreenPopInReachesTheButtonOnceItSettles) {
    game::UserData returning;
    returning.isFirstPlay = false;
    ASSERT_TRUE(store->SetObject(game::GameConst::kUserDataKey, returning.ToJson()));
    Relaunch();
    canvas = scene().Find("Canvas");
    engine::GameObject* panel = scene().Find("Canvas/MainPageUI/allUI");
    ASSERT_NE(panel, nullptr);
    ASSERT_LT(panel->transform()->localScale().x, 0.5f) << "the page is in its first frames";
    engine::GameObject* start = scene().Find("Canvas/MainPageUI/allUI/StartGameBtn");
    ASSERT_NE(start, nullptr);
    auto* probe = start->AddComponent<PressProbe>();

    const int frames = Play("click StartGameBtn\nexpect ui_show screen=GameUI");
    EXPECT_EQ(runner->state(), State::Finished) << runner->failure();
    EXPECT_EQ(probe->presses, 1);
    EXPECT_GE(frames, 12) << "pressed only after the page's 0.2 s scale-up at least";
}

// A target that keeps moving is never pressed: the click fails at its line after 2 game seconds.
// One that stops is pressed a frame after it stops.
TEST_F(ScriptRunnerTest, ClickWaitsForAMovingTargetAndFailsIfItNeverStops) {
    struct Case {
        int slideFrames;
        bool clicked;
    };
    const Case cases[] = {{-1, false}, {30, true}, {1, true}, {0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slideFrames);
        int clicks = 0;
        engine::Button* button = Button("SlidingBtn", {300, 300}, clicks);
        auto* probe = button->gameObject()->AddComponent<PressProbe>();
        button->gameObject()->AddComponent<Slider>()->frames = c.slideFrames;
        const int frames = Play("frames 1\nclick SlidingBtn\nframes 1");
        if (c.clicked) {
            EXPECT_EQ(runner->state(), State::Finished) << runner->failure();
            EXPECT_EQ(clicks, 1);
            // Still on two frames in a row, pressed on the next, released on the one after,
            // then the last line's frame.
            EXPECT_EQ(frames, c.slideFrames + 1 + 2 + 1);
        } else {
            EXPECT_EQ(runner->state(), State::Failed);
            EXPECT_EQ(runner->failure().rfind(
                          "run.script:2: click: 'SlidingBtn' kept moving for 2 s, last at (", 0),
                      0u)
                << runner->failure();
            EXPECT_EQ(frames, 1 + 120);
            EXPECT_EQ(probe->presses, 0);
            EXPECT_EQ(clicks, 0);
        }
        scene().DestroyImmediate(button->gameObject());
    }
}

// A still target is pressed on the frame a tap on its centre would be, whatever line comes
// before the click.
TEST_F(ScriptRunnerTest, ClickOnAStillTargetPressesWithoutDelay) {
    int clicks = 0, otherClicks = 0;
    auto* probe = Button("StillBtn", {500, 300}, clicks)->gameObject()->AddComponent<PressProbe>();
    Button("OtherBtn", {900, 600}, otherClicks);
    // The frame of the press, counted from the script's start, and the frames the script took.
    auto run = [&](const std::string& text) {
        const int64_t start = engine::Time::frameCount();
        const int frames = Play(text);
        EXPECT_EQ(runner->state(), State::Finished) << runner->failure();
        return std::pair<int64_t, int>(probe->frame - start, frames);
    };
    for (const std::string head :
         {"frames 3\n", "wait 0.1\n", "tap 900 600\n", "click OtherBtn\n", "wait 0\nframes 1\n"}) {
        SCOPED_TRACE(head);
        EXPECT_EQ(run(head + "click StillBtn\nframes 2"), run(head + "tap 500 300\nframes 2"));
    }
    EXPECT_EQ(clicks, 10);
    EXPECT_EQ(otherClicks, 4);
}

// A tap, a drag's end or a pinch's finger off the screen fails the line before any press.
TEST_F(ScriptRunnerTest, TapsDragsAndPinchesOffTheScreenFail) {
    auto* watch = scene().CreateGameObject("Watch")->AddComponent<TouchWatch>();
    auto* press = Box("PressArea", {640, 360})->AddComponent<PressProbe>();
    press->GetComponent<engine::RectTransform>()->SetSizeDelta({1280, 720});
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"tap 1280 10", "tap (1280, 10) is off the screen (1280x720)"},
        {"tap -1 10", "tap (-1, 10) is off the screen (1280x720)"},
        {"drag 1300 10 100 100 0.5", "drag start (1300, 10) is off the screen (1280x720)"},
        {"drag 100 100 100 720 0.5", "drag end (100, 720) is off the screen (1280x720)"},
        {"pinch 30 360 2 0.5", "pinch finger (-20, 360) is off the screen (1280x720)"},
        {"pinch 1250 360 0.5 0.5", "pinch finger (1300, 360) is off the screen (1280x720)"},
        {"pinch 640 360 20 0.5", "pinch finger (-360, 360) is off the screen (1280x720)"},
        {"pinch 640 740 1 0", "pinch finger (590, 740) is off the screen (1280x720)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Play(std::string("frames 1\n") + c.line + "\nframes 100"), 1);
        EXPECT_EQ(runner->state(), State::Failed);
        EXPECT_EQ(runner->failure(), std::string("run.script:2: ") + c.message);
        scene().Frame(kFrame);
        EXPECT_EQ(press->presses, 0);
        EXPECT_EQ(watch->most, 0);
    }
    // The screen's edge pixels are on it.
    Play("drag 0 0 1279 719 0");
    EXPECT_EQ(runner->state(), State::Finished) << runner->failure();
    EXPECT_EQ(press->presses, 1);
    Play("pinch 640 360 12.7 0");
    EXPECT_EQ(runner->state(), State::Finished) << runner->failure();
    EXPECT_EQ(watch->most, 2);

    Play("wait 0\ntapworld 100 3");
    EXPECT_EQ(runner->failure().rfind("run.script:2: tapworld 100 3 is off the screen, at (", 0),
              0u)
        << runner->failure();
}

// World points go through the game's camera: its centre is the middle of the screen.
TEST_F(ScriptRunnerTest, TapWorldTapsWhereTheGameCameraShowsThePoint) {
    int clicks = 0;
    engine::Camera* camera = Set().gameManager->mainCam.get();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 world(-2, 4, 0);
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    Button("WorldBtn", {screen.x, screen.y}, clicks);
    Play("tapworld -2 4");
    EXPECT_EQ(runner->state(), State::Finished) << runner->failure();
    EXPECT_EQ(clicks, 1);
}

// Waits count game seconds (scaled time), frames count frames.
TEST_F(ScriptRunnerTest, WaitCountsGameSecondsAndFramesCountFrames) {
    EXPECT_EQ(Play("frames 5"), 5);
    EXPECT_EQ(Play("frames 0\nwait 0"), 0);
    EXPECT_EQ(Play("wait 1"), 60);
    engine::Time::SetTimeScale(0.5f);
    EXPECT_NEAR(Play("wait 1"), 120, 1);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(Play("wait 0.5\nframes 3\nquit\nframes 100"), 33);
    EXPECT_EQ(runner->state(), State::Quit);
}

// expect looks at every event since the run began; with `within` it waits up to that many game
// seconds for one.
TEST_F(ScriptRunnerTest, ExpectWithinPassesWhenTheEventComesAndTimesOutOtherwise) {
    scene().CreateGameObject("Probe")->AddComponent<EventProbe>()->seconds =
        engine::Time::timePrecise() + 1;
    // Once logged, later checks pass at once; numbers compare as numbers.
    int frames = Play(
        "expect probe n=3 who=Player won=true within 2\nexpect probe\nexpect probe n=3.0 "
        "won=true");
    EXPECT_EQ(runner->state(), State::Finished) << runner->failure();
    EXPECT_GE(frames, 59);
    EXPECT_LE(frames, 62);

    // A runner knows only the events of its own run.
    frames = Play("wait 0.25\nexpect probe n=3 within 0.5");
    EXPECT_EQ(runner->state(), State::Failed);
    EXPECT_EQ(frames, 15 + 30);
    EXPECT_EQ(runner->failure().rfind(
                  "run.script:2: expect probe n=3 within 0.5 s: no such event was logged; ", 0),
              0u)
        << runner->failure();

    struct Case {
        const char* line;
        bool passes;
    };
    const Case cases[] = {
        {"expect probe", true},
        {"expect probe n=3", true},
        {"expect probe n=3e0", true},
        {"expect probe n=4", false},
        {"expect probe n=three", false},
        {"expect probe who=Player", true},
        {"expect probe who=player", false},
        {"expect probe won=true", true},
        {"expect probe won=1", false},
        {"expect probe missing=1", false},
        {"expect probe event=probe", true},
        {"expect probes", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        scene().CreateGameObject("Probe")->AddComponent<EventProbe>()->seconds = 0;
        Play(std::string("frames 1\n") + c.line);
        EXPECT_EQ(runner->state(), c.passes ? State::Finished : State::Failed) << runner->failure();
        if (!c.passes) {
            // The message shows the last events, as logged.
            EXPECT_NE(runner->failure().find(" events:\n  {\"t\":"), std::string::npos)
                << runner->failure();
            EXPECT_NE(runner->failure().find("\"event\":\"probe\",\"n\":3,\"who\":\"Player\""),
                      std::string::npos)
                << runner->failure();
        }
    }
}

// A drag holds the left button and moves every frame; a pinch spreads two fingers.
TEST_F(ScriptRunnerTest, DragMovesEveryFrameAndPinchMovesTwoFingers) {
    auto* drag = Box("DragArea", {640, 360})->AddComponent<DragProbe>();
    drag->GetComponent<engine::RectTransform>()->SetSizeDelta({1280, 720});
    // Pressed, 30 moves a frame apart, released.
    EXPECT_EQ(Play("drag 300 300 600 400 0.5"), 32);
    EXPECT_EQ(runner->state(), State::Finished) << runner->failure();
    EXPECT_EQ(drag->begins, 1);
    EXPECT_EQ(drag->ends, 1);
    EXPECT_GE(drag->drags, 25);
    EXPECT_NEAR(drag->moved.x, 300, 0.01);
    EXPECT_NEAR(drag->moved.y, 100, 0.01);

    auto* watch = scene().CreateGameObject("Watch")->AddComponent<TouchWatch>();
    EXPECT_EQ(Play("pinch 640 360 2.5 0.25"), 17);
    EXPECT_EQ(watch->most, 2);
    ASSERT_GE(watch->distances.size(), 10u);
    EXPECT_NEAR(watch->distances.front(), 100, 0.01);
    EXPECT_NEAR(watch->distances.back(), 250, 0.01);
    EXPECT_TRUE(std::is_sorted(watch->distances.begin(), watch->distances.end()));
    Play("frames 1");
    EXPECT_TRUE(engine::InputSystem::Current()->touches().empty());
}

TEST_F(ScriptRunnerTest, KeyPressesAndReleasesTheKey) {
    struct KeyWatch : engine::Component {
        int downs = 0, ups = 0;
        void Update() override {
            downs += engine::InputSystem::Current()->keyDown(engine::KeyCode::Space);
            ups += engine::InputSystem::Current()->keyUp(engine::KeyCode::Space);
        }
    };
    auto* watch = scene().CreateGameObject("Keys")->AddComponent<KeyWatch>();
    EXPECT_EQ(Play("key space"), 2);
    EXPECT_EQ(watch->downs, 1);
    EXPECT_EQ(watch->ups, 1);
}

// A hold keeps its key or button down for its game seconds while the script goes on, so holds
// overlap; one still held when the script ends is released on time all the same.
TEST_F(ScriptRunnerTest, HoldKeepsAKeyOrButtonDownForItsSecondsWhileTheScriptGoesOn) {
    struct HoldWatch : engine::Component {
        int keyFrames = 0, buttonFrames = 0, bothFrames = 0, keyDowns = 0, buttonUps = 0;
        void Update() override {
            auto* input = engine::InputSystem::Current();
            const bool key = input->key(engine::KeyCode::D);
            const bool button = input->mouseButton(engine::MouseButton::Right);
            keyFrames += key;
            buttonFrames += button;
            bothFrames += key && button;
            keyDowns += input->keyDown(engine::KeyCode::D);
            buttonUps += input->mouseButtonUp(engine::MouseButton::Right);
        }
    };
    auto* watch = scene().CreateGameObject("Holds")->AddComponent<HoldWatch>();
    // The holds take no frames of their own: the wait paces the script.
    EXPECT_EQ(Play("hold d 1\nhold mouseright 0.5\nwait 0.25"), 15);
    EXPECT_EQ(runner->state(), State::Finished) << runner->failure();
    for (int i = 0; i < 90 && runner->BeforeFrame() == false; ++i) scene().Frame(kFrame);
    EXPECT_EQ(watch->keyDowns, 1);
    EXPECT_NEAR(watch->keyFrames, 60, 1);
    EXPECT_NEAR(watch->buttonFrames, 30, 1);
    EXPECT_NEAR(watch->bothFrames, 30, 1);
    EXPECT_EQ(watch->buttonUps, 1);
    EXPECT_FALSE(engine::InputSystem::Current()->key(engine::KeyCode::D));
}

// A screenshot draws the scene as it stands and writes a 1280 x 720 PNG; one that cannot be
// written fails the run at its line.
TEST_F(ScriptRunnerTest, ScreenshotWritesAPngOrFailsWithTheLine) {
    std::string error;
    ASSERT_TRUE(scene().GetSystem<engine::Renderer>().OpenOffscreen(1280, 720, &error)) << error;
    scene().GetSystem<engine::Renderer>().SetDrawEveryFrame(false);
    // A magenta button whose centre is at (300, 200), from the bottom left.
    engine::GameObject* button = scene().CreateGameObject("ShotBtn", canvas->transform());
    auto* rect = button->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({120, 60});
    rect->SetAnchoredPosition(engine::Vector2(300, 200) - engine::Vector2(640, 360));
    button->AddComponent<engine::Image>()->color = engine::Color::Magenta();
    button->AddComponent<engine::Button>();
    engine::test_support::TempFolder folder;
    const std::string shot = (folder / "shot.png").string();
    EXPECT_EQ(Play("frames 2\nscreenshot " + shot), 2);
    EXPECT_EQ(runner->state(), State::Finished) << runner->failure();
    const std::string png = engine::test_support::ReadBytes(shot);
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    auto be32 = [&](size_t at) {
        return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
               (uint32_t(uint8_t(png[at + 2])) << 8) | uint32_t(uint8_t(png[at + 3]));
    };
    EXPECT_EQ(be32(16), 1280u);
    EXPECT_EQ(be32(20), 720u);
    // The file holds the frame: the button's centre pixel (rows counted from the top) is magenta,
    // a pixel just left of the button is not.
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    auto pixel = [rgba](int x, int yFromBottom) {
        const auto* row =
            static_cast<const uint8_t*>(rgba->pixels) + (rgba->h - 1 - yFromBottom) * rgba->pitch;
        uint8_t r = 0, g = 0, b = 0, a = 0;
        SDL_GetRGBA(reinterpret_cast<const uint32_t*>(row)[x], rgba->format, &r, &g, &b, &a);
        return std::array<int, 3>{r, g, b};
    };
    EXPECT_EQ(pixel(300, 200), (std::array<int, 3>{255, 0, 255}));
    EXPECT_NE(pixel(230, 200), (std::array<int, 3>{255, 0, 255}));
    SDL_FreeSurface(rgba);

    const std::string bad = (folder / "no_such_folder" / "shot.png").string();
    Play("frames 1\nscreenshot " + bad);
    EXPECT_EQ(runner->state(), State::Failed);
    EXPECT_EQ(runner->failure().rfind("run.script:2: screenshot '" + bad + "' failed: ", 0), 0u)
        << runner->failure();
}

}  // namespace
