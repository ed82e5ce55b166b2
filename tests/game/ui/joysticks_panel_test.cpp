#include <cmath>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "game/ui/event_on_vantor_event.h"
#include "game/ui/joysticks_panel.h"
#include "game/ui/stick_readout.h"
#include "tests/game/ui/widgets_fixture.h"

namespace game::test {
namespace {

// One raised action of the stick, with its value.
struct Call {
    std::string action;
    float value = 0;
    bool operator==(const Call&) const = default;
};

std::string Describe(const std::vector<Call>& calls) {
    std::string out;
    for (const Call& c : calls) out += c.action + "(" + std::to_string(c.value) + ") ";
    return out;
}

// The same actions in the same order, with values within float rounding.
void ExpectCalls(const std::vector<Call>& actual, const std::vector<Call>& expected) {
    ASSERT_EQ(actual.size(), expected.size()) << Describe(actual);
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].action, expected[i].action) << i << ": " << Describe(actual);
        EXPECT_NEAR(actual[i].value, expected[i].value, 1e-4f) << i << ": " << Describe(actual);
    }
}

void ExpectNear(const engine::Vector2& actual, const engine::Vector2& expected,
                const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what << " x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what << " y";
}

// The sample's two sticks: the fixed one on the left and the one that follows the finger on the
// right, with every action of the stick under test recorded.
class StickTest : public WidgetsFixture {
protected:
    void Use(const std::string& path) {
        panel = Get<JoysticksPanel>(path);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->rectTransform && panel->handlerbarRect && panel->barRect);
        base = panel->rectTransform.get();
        handle = panel->handlerbarRect.get();
        knob = panel->barRect.get();
        radius = panel->GetComponent<engine::RectTransform>()->rect().width * 0.5f;
        ASSERT_GT(radius, 0);
        panel->BeginJoysticks.AddListener([this](bool on) { Record("begin", on); });
        panel->OnTouchStart.AddListener([this](bool on) { Record("touch", on); });
        panel->UpdateHorizontal.AddListener([this](float v) { Record("h", v); });
        panel->UpdateVertical.AddListener([this](float v) { Record("v", v); });
        panel->UpdateAngle.AddListener([this](float v) { Record("angle", v); });
        panel->UpdateDir.AddListener([this](engine::Vector2 d) {
            Record("dir", 0);
            dirs.push_back(d);
        });
        panel->UpdateDrag.AddListener([this](engine::Vector2 delta) {
            Record("drag", 0);
            drags.push_back(delta);
        });
        panel->OnPointEnter.AddListener(
            [this](const engine::PointerEventData&) { Record("click", 0); });
    }
    void Record(const char* action, float value) { calls.push_back({action, value}); }
    // The stick's centre at rest, in screen pixels.
    engine::Vector2 RestPixel() const { return Pixel(base->anchoredPosition()); }
    // Pixels from `from` along the unit direction `u`.
    static engine::Vector2 Along(const engine::Vector2& from, const engine::Vector2& u, float d) {
        return from + u * d;
    }

    JoysticksPanel* panel = nullptr;
    engine::RectTransform* base = nullptr;
    engine::RectTransform* handle = nullptr;
    engine::RectTransform* knob = nullptr;
    float radius = 0;
    std::vector<Call> calls;
    std::vector<engine::Vector2> dirs;
    std::vector<engine::Vector2> drags;
};

struct Direction {
    const char* name;
    engine::Vector2 unit;
    float bearing;
};

const Direction kDirections[] = {
    {"up", {0, 1}, 360},
    {"right", {1, 0}, 90},
    {"down", {0, -1}, 180},
    {"left", {-1, 0}, 270},
};

// The bearing comes from where the handle was at the previous drag step and the deflection from
// where it is now, so each drag below makes its steps along one line. Within the radius the
// axes are the deflection over the radius; beyond it the knob stays on the circle and the axes
// on the unit circle.
TEST_F(StickTest, FixedStickBearingAndAxes) {
    Use("Canvas/FixedStick");
    const engine::Vector2 centre = RestPixel();
    const engine::Vector2 rest = base->anchoredPosition();
    // Canvas units of the last step from the centre: 80 lies within the radius, 250 beyond.
    for (const float reach : {80.0f, 250.0f}) {
        for (const Direction& dir : kDirections) {
            SCOPED_TRACE(std::string(dir.name) + " to " + std::to_string(reach));
            // Out of the screen's plane, so that the release must put them back in it.
            for (engine::RectTransform* rect : {handle, knob})
                rect->transform()->SetLocalPosition({0, 0, 3});
            Down(centre);
            Move(Along(centre, dir.unit, 40 / CanvasPerPixel()));
            EXPECT_FLOAT_EQ(panel->Angle, 360) << "no direction yet at the first step: up";
            EXPECT_FALSE(panel->isEnter) << "only a drag of the follow stick sets it";
            Move(Along(centre, dir.unit, reach / CanvasPerPixel()));
            EXPECT_FALSE(panel->isEnter);
            const float deflection = std::min(reach, radius) / radius;
            EXPECT_FLOAT_EQ(panel->Angle, dir.bearing);
            EXPECT_NEAR(panel->Horizontal, dir.unit.x * deflection, 1e-4f);
            EXPECT_NEAR(panel->Vertical, dir.unit.y * deflection, 1e-4f);
            const float knobDistance =
                engine::Vector2::Distance(knob->anchoredPosition(), base->anchoredPosition());
            EXPECT_NEAR(knobDistance, std::min(reach, radius), 1e-3f);
            EXPECT_NEAR(
                engine::Vector2::Distance(handle->anchoredPosition(), base->anchoredPosition()),
                reach, 1e-3f)
                << "the handle follows the finger without limit";
            Up(Along(centre, dir.unit, reach / CanvasPerPixel()));
            EXPECT_EQ(base->anchoredPosition(), rest) << "a fixed stick stays put";
            EXPECT_EQ(panel->Horizontal, 0);
            EXPECT_EQ(panel->Vertical, 0);
            EXPECT_EQ(handle->transform()->localPosition(), engine::Vector3());
            EXPECT_EQ(knob->transform()->localPosition(), engine::Vector3());
        }
    }
}

// In follow mode the base jumps to where the drag begins (40 units out), so the bearing settles
// at the third step.
TEST_F(StickTest, FollowStickBearingAndAxes) {
    Use("Canvas/FollowArea/FollowStick");
    const engine::Vector2 press = Pixel({1000, 300});
    for (const float reach : {120.0f, 250.0f}) {
        for (const Direction& dir : kDirections) {
            SCOPED_TRACE(std::string(dir.name) + " to " + std::to_string(reach));
            Down(press);
            Move(Along(press, dir.unit, 40 / CanvasPerPixel()));
            Move(Along(press, dir.unit, 80 / CanvasPerPixel()));
            Move(Along(press, dir.unit, reach / CanvasPerPixel()));
            const float fromBase = reach - 40;
            const float deflection = std::min(fromBase, radius) / radius;
            EXPECT_FLOAT_EQ(panel->Angle, dir.bearing);
            EXPECT_NEAR(panel->Horizontal, dir.unit.x * deflection, 1e-4f);
            EXPECT_NEAR(panel->Vertical, dir.unit.y * deflection, 1e-4f);
            EXPECT_NEAR(
                engine::Vector2::Distance(knob->anchoredPosition(), base->anchoredPosition()),
                std::min(fromBase, radius), 1e-3f);
            Up(Along(press, dir.unit, reach / CanvasPerPixel()));
        }
    }
}

// Press moves the three rectangles under the finger and says so; the drag begins and ends;
// release puts them back where the stick started.
TEST_F(StickTest, FollowStickComesToTheFingerAndGoesBack) {
    Use("Canvas/FollowArea/FollowStick");
    const engine::Vector2 start = base->anchoredPosition();
    ASSERT_EQ(handle->anchoredPosition(), start);
    ASSERT_EQ(knob->anchoredPosition(), start);
    const engine::Vector2 press = Pixel({900, 200});
    Down(press);
    const engine::Vector2 underFinger = press * CanvasPerPixel();
    for (engine::RectTransform* rect : {base, handle, knob})
        EXPECT_EQ(rect->anchoredPosition(), underFinger) << rect->gameObject()->name();
    EXPECT_EQ(calls, (std::vector<Call>{{"touch", 1}})) << Describe(calls);
    EXPECT_FALSE(panel->isEnter);

    calls.clear();
    const engine::Vector2 dragTo = press + engine::Vector2(60, 0) / CanvasPerPixel();
    Move(dragTo);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), (Call{"begin", 1})) << Describe(calls);
    EXPECT_EQ(base->anchoredPosition(), dragTo * CanvasPerPixel()) << "the base follows";
    EXPECT_TRUE(panel->isEnter);
    Move(dragTo + engine::Vector2(60, 0) / CanvasPerPixel());
    const float lastAngle = panel->Angle;

    calls.clear();
    Up(dragTo + engine::Vector2(60, 0) / CanvasPerPixel());
    // Up, then click (released over the area that took the press), then the end of the drag.
    const std::vector<Call> released = {
        {"touch", 0}, {"click", 0}, {"v", 0}, {"h", 0}, {"begin", 0}};
    EXPECT_EQ(calls, released) << Describe(calls);
    for (engine::RectTransform* rect : {base, handle, knob})
        EXPECT_EQ(rect->anchoredPosition(), start) << rect->gameObject()->name();
    EXPECT_FALSE(panel->isEnter);
    EXPECT_EQ(panel->Angle, lastAngle) << "the end of a drag keeps the bearing";

    // A press and release without a drag only touches.
    calls.clear();
    Down(press);
    Up(press);
    EXPECT_EQ(calls, (std::vector<Call>{{"touch", 1}, {"touch", 0}, {"click", 0}}))
        << Describe(calls);
}

// Every drag step raises the angle, the axes, the direction and the drag delta; the end of the
// drag sends both axes as 0 and never the angle. The handle rests on the centre, so the first
// step has no direction (straight up, 360) and the knob goes straight up by the finger's
// distance; the second takes its bearing from where the first left the handle, (30, 40) out
// (36.87 degrees), and its distance from where the finger is now, 90 out.
TEST_F(StickTest, DragStepsAndTheEndOfADrag) {
    Use("Canvas/FixedStick");
    ASSERT_GT(radius, 90) << "both steps stay within the radius";
    const float cpp = CanvasPerPixel();
    const engine::Vector2 centre = RestPixel();
    const engine::Vector2 first = centre + engine::Vector2(30, 40) / cpp;
    const engine::Vector2 second = centre + engine::Vector2(90, 0) / cpp;
    Down(centre);
    Move(first);
    ExpectCalls(
        calls,
        {{"begin", 1}, {"angle", 360}, {"v", 50 / radius}, {"h", 0}, {"dir", 0}, {"drag", 0}});
    calls.clear();
    Move(second);
    const float bearing = std::atan2(30.0f, 40.0f) * 180 / 3.14159265f;
    // The knob: 90 along the bearing, (sin, cos) = (0.6, 0.8).
    ExpectCalls(calls, {{"angle", bearing},
                        {"v", 90 * 0.8f / radius},
                        {"h", 90 * 0.6f / radius},
                        {"dir", 0},
                        {"drag", 0}});
    // The direction is the handle's offset before each step, in canvas units; the drag is the
    // event's pixel delta.
    ASSERT_EQ(dirs.size(), 2u);
    ExpectNear(dirs[0], {0, 0}, "first direction");
    ExpectNear(dirs[1], {30, 40}, "second direction");
    ASSERT_EQ(drags.size(), 2u);
    ExpectNear(drags[0], first - centre, "first drag");
    ExpectNear(drags[1], second - first, "second drag");
    calls.clear();
    Up(second);
    EXPECT_EQ(calls, (std::vector<Call>{{"click", 0}, {"v", 0}, {"h", 0}, {"begin", 0}}))
        << Describe(calls);
}

// A press without a drag on the fixed stick sends nothing but the click.
TEST_F(StickTest, FixedStickTapOnlyClicks) {
    Use("Canvas/FixedStick");
    const engine::Vector2 at = RestPixel() + engine::Vector2(20, -10);
    Down(at);
    EXPECT_TRUE(calls.empty()) << Describe(calls);
    Up(at);
    EXPECT_EQ(calls, (std::vector<Call>{{"click", 0}})) << Describe(calls);
    EXPECT_EQ(panel->Horizontal, 0);
    EXPECT_EQ(panel->Vertical, 0);
    EXPECT_EQ(panel->Angle, 0);
}

// The scene binds the stick's outputs to its readout by method name.
TEST_F(StickTest, TheReadoutShowsTheOutputs) {
    Use("Canvas/FixedStick");
    auto* readout = Get<StickReadout>("Canvas/FixedReadout");
    ASSERT_NE(readout, nullptr);
    const engine::Vector2 centre = RestPixel();
    Down(centre);
    Move(centre + engine::Vector2(40, 0) / CanvasPerPixel());
    Move(centre + engine::Vector2(80, 0) / CanvasPerPixel());
    EXPECT_FLOAT_EQ(readout->horizontal, panel->Horizontal);
    EXPECT_FLOAT_EQ(readout->vertical, panel->Vertical);
    EXPECT_FLOAT_EQ(readout->angle, 90);
    // 80 units right of a 130 radius.
    EXPECT_EQ(readout->label->text, "H 0.62   V 0.00   Angle 90");
    Screenshot("sticks_mid_drag");
    Up(centre + engine::Vector2(80, 0) / CanvasPerPixel());
    EXPECT_EQ(readout->horizontal, 0);
    EXPECT_EQ(readout->vertical, 0);
    EXPECT_FLOAT_EQ(readout->angle, 90) << "the end of a drag keeps the bearing";
    EXPECT_EQ(readout->label->text, "H 0.00   V 0.00   Angle 90");
}

// The same placing rule on a screen of half the canvas's size: two canvas units per pixel.
class HalfScreenStickTest : public StickTest {
protected:
    engine::Vector2 ScreenSize() const override { return {640, 360}; }
};

TEST_F(HalfScreenStickTest, PlacesInCanvasUnits) {
    Use("Canvas/FollowArea/FollowStick");
    ASSERT_FLOAT_EQ(CanvasPerPixel(), 2);
    const engine::Vector2 press(450, 100);
    Down(press);
    EXPECT_EQ(base->anchoredPosition(), press * 2.0f);
    EXPECT_EQ(handle->anchoredPosition(), press * 2.0f);
    Up(press);
}

TEST_F(HalfScreenStickTest, FixedStickAxesMatchTheFullScreen) {
    Use("Canvas/FixedStick");
    const engine::Vector2 centre = RestPixel();
    Down(centre);
    Move(centre + engine::Vector2(20, 0));
    Move(centre + engine::Vector2(200, 0));
    EXPECT_FLOAT_EQ(panel->Angle, 90);
    EXPECT_NEAR(panel->Horizontal, 1, 1e-4f);
    EXPECT_NEAR(panel->Vertical, 0, 1e-4f);
    Up(centre + engine::Vector2(200, 0));
}

// Destroying the stick takes its handlers off the forwarder it used, and a forwarder that went
// first is left alone.
TEST_F(StickTest, DestroyingTheStickRemovesItsHandlers) {
    auto count = [](const Event_OnVantorEvent& f) {
        return f.OnPointerDownEvent.ListenerCount() + f.OnPointerEventUpEvent.ListenerCount() +
               f.OnPointerEnterEvent.ListenerCount() + f.OnPointerEventExitEvent.ListenerCount() +
               f.OnBeginDragEvent.ListenerCount() + f.OnPointerClickEvent.ListenerCount() +
               f.OnDragEvent.ListenerCount() + f.OnEndDragEvent.ListenerCount();
    };
    struct Case {
        const char* panel;
        const char* forwarderOn;
        size_t handlers;
    };
    const Case cases[] = {
        {"Canvas/FixedStick", "Canvas/FixedStick", 4},
        {"Canvas/FollowArea/FollowStick", "Canvas/FollowArea", 6},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        auto* forwarder = Get<Event_OnVantorEvent>(c.forwarderOn);
        ASSERT_NE(forwarder, nullptr);
        EXPECT_EQ(count(*forwarder), c.handlers);
        Scene().Destroy(Get<JoysticksPanel>(c.panel));
        Frame();
        EXPECT_EQ(count(*forwarder), 0u);
    }
    // Presses and drags on both places still go through their forwarders, to no one.
    const engine::Vector2 left = Pixel({260, 325});
    const engine::Vector2 right = Pixel({1000, 300});
    for (const engine::Vector2& at : {left, right}) {
        Down(at);
        Move(at + engine::Vector2(50, 0));
        Up(at + engine::Vector2(50, 0));
    }
    for (const engine::LogRecord& record : log.Records())
        EXPECT_LT(record.level, engine::LogLevel::Warning) << record.message;
}

TEST_F(StickTest, DestroyedAfterItsParentWentFirst) {
    struct Case {
        const char* name;
        bool moveOutFirst;  // the parent, with its forwarder, goes long before the stick
    };
    for (const Case& c : {Case{"with its parent", false}, Case{"after its parent", true}}) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        // A fresh scene for each case.
        std::string error;
        ASSERT_TRUE(LoadPackageScene(Scene(), "widgets-demo", &error)) << error;
        Frame();
        engine::GameObject* area = Find("Canvas/FollowArea");
        auto* stick = Get<JoysticksPanel>("Canvas/FollowArea/FollowStick");
        ASSERT_TRUE(area && stick);
        engine::Ref<engine::GameObject> stickObject(stick->gameObject());
        if (c.moveOutFirst) {
            stick->transform()->SetParent(Find("Canvas")->transform());
            Scene().Destroy(area);
            Frame();
            ASSERT_EQ(Find("Canvas/FollowArea"), nullptr);
            Scene().Destroy(stickObject.get());
        } else {
            Scene().Destroy(area);
        }
        Frame();
        EXPECT_FALSE(stickObject);
        for (const engine::LogRecord& record : log.Records())
            EXPECT_LT(record.level, engine::LogLevel::Warning) << record.message;
    }
}

// A panel without width leaves the axes at 0 and warns once, naming itself.
TEST_F(StickTest, ZeroWidthPanelKeepsTheAxesAtZero) {
    auto* own = Get<engine::RectTransform>("Canvas/FixedStick");
    ASSERT_NE(own, nullptr);
    engine::LogCapture log;
    // Made again with no width: the width is read when the stick starts.
    own->SetSizeDelta({0, 260});
    auto* old = Get<JoysticksPanel>("Canvas/FixedStick");
    ASSERT_NE(old, nullptr);
    const engine::Ref<engine::RectTransform> base = old->rectTransform;
    const engine::Ref<engine::RectTransform> handle = old->handlerbarRect;
    const engine::Ref<engine::RectTransform> knob = old->barRect;
    const engine::Ref<engine::RectTransform> canvas = old->mainCanvas;
    Scene().Destroy(old);
    Frame();
    auto* fresh = own->gameObject()->AddComponent<JoysticksPanel>();
    fresh->rectTransform = base;
    fresh->handlerbarRect = handle;
    fresh->barRect = knob;
    fresh->mainCanvas = canvas;
    Frame();
    const engine::Vector2 centre = Pixel(base->anchoredPosition());
    Down(centre);
    Move(centre + engine::Vector2(40, 0));
    Move(centre + engine::Vector2(80, 0));
    EXPECT_EQ(fresh->Horizontal, 0);
    EXPECT_EQ(fresh->Vertical, 0);
    EXPECT_TRUE(std::isfinite(fresh->Angle));
    Up(centre + engine::Vector2(80, 0));
    size_t warnings = 0;
    for (const engine::LogRecord& record : log.Records())
        if (record.level == engine::LogLevel::Warning &&
            record.message.find("'FixedStick'") != std::string::npos)
            ++warnings;
    EXPECT_EQ(warnings, 1u);
}

// A rectangle destroyed in the middle of a drag: the release still puts back what is left, ends
// the drag and sends the axes as 0, and a new press of the follow stick still places what is left
// and says so.
TEST_F(StickTest, ARectangleDestroyedMidDrag) {
    struct Case {
        const char* panel;
        const char* destroyed;
        std::vector<Call> released;
    };
    const std::vector<Call> fixedRelease = {{"click", 0}, {"v", 0}, {"h", 0}, {"begin", 0}};
    const std::vector<Call> followRelease = {
        {"touch", 0}, {"click", 0}, {"v", 0}, {"h", 0}, {"begin", 0}};
    const Case cases[] = {
        {"Canvas/FixedStick", "Canvas/FixedStick/FixedHandle", fixedRelease},
        {"Canvas/FixedStick", "Canvas/FixedStick/FixedKnob", fixedRelease},
        {"Canvas/FollowArea/FollowStick", "Canvas/FollowArea/FollowHandle", followRelease},
        {"Canvas/FollowArea/FollowStick", "Canvas/FollowArea/FollowKnob", followRelease},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destroyed);
        std::string error;
        ASSERT_TRUE(LoadPackageScene(Scene(), "widgets-demo", &error)) << error;
        Frame();
        calls.clear();
        Use(c.panel);
        const bool follow = panel->isMove;
        const engine::Vector2 start = base->anchoredPosition();
        engine::LogCapture log;
        const engine::Vector2 press = follow ? Pixel({1000, 300}) : RestPixel();
        const engine::Vector2 to = press + engine::Vector2(0, 100) / CanvasPerPixel();
        Down(press);
        Move(press + engine::Vector2(0, 50) / CanvasPerPixel());
        Move(to);
        ASSERT_GT(panel->Vertical, 0);
        EXPECT_EQ(panel->isEnter, follow);
        Scene().Destroy(Find(c.destroyed));
        Frame();
        ASSERT_EQ(Find(c.destroyed), nullptr);
        calls.clear();
        Up(to);
        ExpectCalls(calls, c.released);
        EXPECT_FALSE(panel->isEnter);
        EXPECT_EQ(panel->Horizontal, 0);
        EXPECT_EQ(panel->Vertical, 0);
        std::vector<engine::RectTransform*> left;
        for (const engine::Ref<engine::RectTransform>& rect :
             {panel->rectTransform, panel->handlerbarRect, panel->barRect})
            if (rect) left.push_back(rect.get());
        ASSERT_EQ(left.size(), 2u);
        for (engine::RectTransform* rect : left) {
            SCOPED_TRACE(rect->gameObject()->name());
            EXPECT_EQ(rect->anchoredPosition(), start) << "back where the stick started";
        }
        if (follow) {
            calls.clear();
            const engine::Vector2 again = Pixel({900, 200});
            Down(again);
            ExpectCalls(calls, {{"touch", 1}});
            for (engine::RectTransform* rect : left)
                EXPECT_EQ(rect->anchoredPosition(), again * CanvasPerPixel())
                    << rect->gameObject()->name();
            Up(again);
        }
        for (const engine::LogRecord& record : log.Records())
            EXPECT_LT(record.level, engine::LogLevel::Warning) << record.message;
    }
}

// With the engine's input polling switched off the stick places its rectangles at the event's
// position instead, and works the same.
TEST_F(StickTest, WithPollingOffTheEventsPositionIsUsed) {
    Use("Canvas/FollowArea/FollowStick");
    struct PollingOff {
        PollingOff() { engine::Input::SetPollingEnabled(false); }
        ~PollingOff() { engine::Input::SetPollingEnabled(true); }
    } off;
    const engine::Vector2 press = Pixel({900, 200});
    Down(press);
    ExpectCalls(calls, {{"touch", 1}});
    for (engine::RectTransform* rect : {base, handle, knob})
        EXPECT_EQ(rect->anchoredPosition(), press * CanvasPerPixel()) << rect->gameObject()->name();
    const engine::Vector2 right = press + engine::Vector2(40, 0) / CanvasPerPixel();
    Move(right);
    Move(right + engine::Vector2(40, 0) / CanvasPerPixel());
    Move(right + engine::Vector2(300, 0) / CanvasPerPixel());
    EXPECT_FLOAT_EQ(panel->Angle, 90);
    EXPECT_NEAR(panel->Horizontal, 1, 1e-4f);
    EXPECT_NEAR(panel->Vertical, 0, 1e-4f);
    Up(right + engine::Vector2(300, 0) / CanvasPerPixel());
    EXPECT_EQ(panel->Horizontal, 0);
}

// A stick that lacks its rectangles says which, and takes no touches.
TEST_F(StickTest, MissingRectanglesAreNamed) {
    engine::GameObject* canvas = Find("Canvas");
    engine::GameObject* bare = Scene().CreateGameObject("BareStick", canvas->transform());
    bare->AddComponent<engine::RectTransform>();
    engine::LogCapture log;
    bare->AddComponent<JoysticksPanel>();
    Frame();
    ASSERT_FALSE(log.Records().empty());
    const std::string message = log.Records().back().message;
    for (const char* what :
         {"'BareStick'", "rectTransform", "handlerbarRect", "barRect", "mainCanvas"})
        EXPECT_NE(message.find(what), std::string::npos) << message;
    EXPECT_EQ(bare->GetComponent<Event_OnVantorEvent>(), nullptr);
}

}  // namespace
}  // namespace game::test
