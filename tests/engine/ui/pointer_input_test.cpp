/*
 * Plays scripted mouse and finger gestures through the input system and checks what reaches UI
 * components and game code. A script queues actions, Wait() separates frames, and
 * runtime.RunFrames() lets the input system turn them into touches that the event system delivers
 * as clicks, drags and hovers. Results are gathered in three ways: a shared text log written by
 * PointerProbe, click counters, and components that read the touches themselves. Enough frames
 * must run for the script to finish before anything is checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>

#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "ui_test_scene.h"

using namespace engine;

namespace engine {
// GoogleTest finds this overload by argument-dependent lookup, so it has to stand in the namespace
// of TouchPhase. Failure messages then show phase names, also inside the maps compared below.
void PrintTo(TouchPhase phase, std::ostream* os) {
    *os << TouchPhaseName(phase);
}
}  // namespace engine

namespace {

// PointerProbe::log is a static pointer to this fixture's member, so TearDown clears it before the
// fixture, and the log with it, goes away.
class PointerInputTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        PointerProbe::log = &log;
        // The canvas brings the event system, and that the input system.
        ASSERT_NE(scene().FindSystem<EventSystem>(), nullptr);
        input = scene().FindSystem<InputSystem>();
        ASSERT_NE(input, nullptr);
        // With SDL polling off, the input for these tests comes from the script rather than from a
        // real mouse or touch screen.
        input->SetSdlPolling(false);
    }
    void TearDown() override { PointerProbe::log = nullptr; }

    std::vector<std::string> log;
    InputSystem* input = nullptr;
};

TEST_F(PointerInputTest, ScriptedTwoFingerDragGivesPerPointerDragDeltas) {
    GameObject* field = Box("TouchUI", nullptr, {}, {1280, 720});
    struct DragLog : Component, IDragHandler {
        std::vector<std::pair<int, Vector2>> drags;
        // Starts at -1 so that a drag handler that was never called cannot be mistaken for one
        // that saw no touches.
        int touchesDuringDrag = -1;
        void OnDrag(const PointerEventData& d) override {
            drags.push_back({d.pointerId, d.delta});
            touchesDuringDrag = static_cast<int>(InputSystem::Current()->touches().size());
        }
    };
    auto* drags = field->AddComponent<DragLog>();
    PointerProbe* probe = field->AddComponent<PointerProbe>();
    probe->id = "touch";

    ScriptedInput& s = input->script();
    // Both fingers go down before the first Wait(), so they arrive in the same frame, in this
    // order; that order decides which one becomes touch 0.
    s.FingerDown(11, Centre({-40, 0})).FingerDown(12, Centre({40, 0})).Wait();
    for (int step = 1; step <= 3; ++step) {
        // Positions are absolute and the deltas follow from them: finger 11 goes from -40 to -55,
        // -70 and -85, which is -15 each time.
        s.FingerMove(11, Centre({-40.0f - 15 * step, 0}));
        s.FingerMove(12, Centre({40.0f + 25 * step, 10.0f * step})).Wait();
    }
    // The fingers lift where the last move left them, so the release adds no further movement to
    // the expected list.
    s.FingerUp(11, Centre({-85, 0})).FingerUp(12, Centre({115, 30})).Wait();
    // The script has five waits; eight frames leave some to spare.
    runtime.RunFrames(8);

    // Touch ids 0 and 1 (first free), each with its own delta every frame.
    const std::vector<std::pair<int, Vector2>> expected = {
        {0, {-15, 0}}, {1, {25, 10}}, {0, {-15, 0}}, {1, {25, 10}}, {0, {-15, 0}}, {1, {25, 10}}};
    EXPECT_EQ(drags->drags, expected);
    EXPECT_EQ(drags->touchesDuringDrag, 2) << "the input system's touches are this frame's";
    EXPECT_EQ(std::count(log.begin(), log.end(), "touch.end#0"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "touch.end#1"), 1);
    EXPECT_EQ(events().pressedPointerCount(), 0);
}

// One click counter runs through three gestures, so the expected values are running totals: 1, 2
// and still 2.
TEST_F(PointerInputTest, MouseClicksAndOneFrameTapsPressButtons) {
    GameObject* buttonObject = Box("FightBtn", nullptr, {}, {100, 60});
    int clicks = 0;
    buttonObject->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });

    input->script().Click(Centre());  // the left button is touch 0
    runtime.RunFrames(3);
    EXPECT_EQ(clicks, 1);

    // A finger down and up within one frame still makes a tap.
    input->script().FingerDown(5, Centre()).FingerUp(5, Centre()).Wait();
    runtime.RunFrames(2);
    EXPECT_EQ(clicks, 2);

    // A tap that starts on the button and ends off it clicks nothing.
    input->script()
        .FingerDown(6, Centre())
        .Wait()
        .FingerMove(6, Centre({300, 0}))
        .Wait()
        .FingerUp(6, Centre({300, 0}));
    runtime.RunFrames(4);
    EXPECT_EQ(clicks, 2);
}

// The mouse starts and ends 300 pixels from the centre of an item that reaches 50 to each side, so
// it is entered once and left once. No button is held, and such a pointer carries the id -2
// instead of a touch id.
TEST_F(PointerInputTest, TheHoveringMouseEntersAndLeaves) {
    GameObject* item = Box("Item", nullptr, {}, {100, 100});
    item->AddComponent<PointerProbe>()->id = "item";
    input->script()
        .MouseMove(Centre({300, 0}))
        .Wait()
        .MouseMove(Centre())
        .Wait()
        .MouseMove(Centre({-300, 0}));
    runtime.RunFrames(4);
    const std::vector<std::string> expected = {"item.enter#-2", "item.exit#-2"};
    EXPECT_EQ(log, expected);
}

// Notes how each touch ended, as game code reading the input system sees it.
class TouchEnds : public Component {
public:
    // Keyed by touch id. A later touch with the same id overwrites the entry, so the map is
    // emptied before each gesture.
    std::map<int, TouchPhase> ends;
    // A touch that ended is still in the list during the frame in which it ends, which is when
    // this catches it.
    void Update() override {
        for (const Touch& t : InputSystem::Current()->touches())
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
                ends[t.fingerId] = t.phase;
    }
};

// Mouse gestures other than a left click are turned into touches too. Those touches must end as
// Canceled, because a normal end over the button would count as a tap.
TEST_F(PointerInputTest, OnlyTheLeftMouseButtonClicksTheSecondFingerStandInsCancel) {
    // Wide enough for both wheel-pinch fingers (100 pixels either side of the pointer).
    GameObject* buttonObject = Box("FightBtn", nullptr, {}, {400, 100});
    int clicks = 0;
    auto* button = buttonObject->AddComponent<Button>();
    button->onClick.AddListener([&] { ++clicks; });
    auto* ends = scene().CreateGameObject("TouchEnds")->AddComponent<TouchEnds>();
    using Ends = std::map<int, TouchPhase>;
    constexpr TouchPhase kEnded = TouchPhase::Ended, kCanceled = TouchPhase::Canceled;
    struct Gesture {
        const char* what;
        std::function<void(ScriptedInput&)> play;
        int clicks;
        Ends ends;
    };
    // A right click brings two touches of its own, 0 and 1. While the left button holds touch 0,
    // it adds just touch 1, and the left button's click still comes through. In the last case the
    // pointer is 250 from the centre, beyond the button's edge at 200, but one pinch finger lands
    // at 150, on the button.
    const Gesture gestures[] = {
        {"left click", [](ScriptedInput& s) { s.Click(Centre()); }, 1, {{0, kEnded}}},
        {"right click without moving",
         [](ScriptedInput& s) { s.Click(Centre(), MouseButton::Right); },
         0,
         {{0, kCanceled}, {1, kCanceled}}},
        {"right drag over the button",
         [](ScriptedInput& s) {
             s.Drag(MouseButton::Right, Centre(), Centre({120, 20}), 3);
         },
         0,
         {{0, kCanceled}, {1, kCanceled}}},
        {"right click while the left button holds",
         [](ScriptedInput& s) {
             s.MouseDown(MouseButton::Left, Centre({-150, 0}))
                 .Wait()
                 .Click(Centre({-150, 0}), MouseButton::Right)
                 .Wait()
                 .MouseUp(MouseButton::Left, Centre({-150, 0}));
         },
         1,
         {{0, kEnded}, {1, kCanceled}}},
        {"wheel notch over the button",
         [](ScriptedInput& s) { s.MouseMove(Centre()).Wheel(1, Centre()); },
         0,
         {{0, kCanceled}, {1, kCanceled}}},
        {"wheel notch beside the button",
         [](ScriptedInput& s) {
             s.MouseMove(Centre({250, 0})).Wheel(-1, Centre({250, 0}));
         },
         0,
         {{0, kCanceled}, {1, kCanceled}}},
    };
    // The gestures share one button and one input system, so each has to leave nothing behind for
    // the next.
    for (const Gesture& g : gestures) {
        SCOPED_TRACE(g.what);
        clicks = 0;
        ends->ends.clear();
        g.play(input->script());
        // A fixed number of frames covers the longest gesture; the idle check below fails if a
        // script needs more.
        runtime.RunFrames(30);
        ASSERT_TRUE(input->script().idle());
        // The two ASSERT checks end the whole test, since a touch still down would spoil the
        // gestures that follow.
        ASSERT_TRUE(input->touches().empty());
        EXPECT_EQ(clicks, g.clicks);
        EXPECT_EQ(ends->ends, g.ends);
        EXPECT_EQ(events().pressedPointerCount(), 0);
        // A canceled press must let go of the button as well, not just skip the click.
        EXPECT_FALSE(button->isPressed());
    }
}

}  // namespace
