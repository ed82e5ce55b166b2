/*
 * Feeds scripted finger gestures through WidgetsFixture and checks what two UI components make of
 * them. ForwarderTest puts an Event_OnVantorEvent on a probe rectangle, records the positions each
 * action delivers in `calls` and compares them after a fixed gesture. AnimButtonTest uses the
 * sample scene's own button and looks at its triggers, animator state and animated values. Down,
 * Move and Up run one frame each, so a check placed straight after them already sees the event
 * handled.
 */
#include <map>
#include <string>
#include <vector>

#include "engine/anim/animated_pose.h"
#include "engine/anim/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/core/game_const.h"
#include "game/ui/event_on_vantor_event.h"
#include "game/ui/ui_anim_bt.h"
#include "tests/game/ui/widgets_fixture.h"

namespace game::test {
namespace {

using Forwarder = Event_OnVantorEvent;
using ActionField = Forwarder::Action Forwarder::*;

struct ActionName {
    ActionField field;
    const char* name;
};

// Listen and the removal test both walk this table, so an action left out of it goes untested. The
// names are the keys of `ids` and `calls` and must match the strings in the expected cases:
// `calls[]` makes an empty list for an unknown name, which then shows up as a count of 0.
const ActionName kActions[] = {
    {&Forwarder::OnPointerDownEvent, "down"},
    {&Forwarder::OnPointerEventUpEvent, "up"},
    {&Forwarder::OnPointerEnterEvent, "enter"},
    {&Forwarder::OnPointerEventExitEvent, "exit"},
    {&Forwarder::OnBeginDragEvent, "begin drag"},
    {&Forwarder::OnPointerClickEvent, "click"},
    {&Forwarder::OnDragEvent, "drag"},
    {&Forwarder::OnEndDragEvent, "end drag"},
};

// A free spot of the sample screen with a forwarder on a plain UI rectangle.
class ForwarderTest : public WidgetsFixture {
protected:
    void SetUp() override {
        WidgetsFixture::SetUp();
        engine::GameObject* canvas = Find("Canvas");
        ASSERT_NE(canvas, nullptr);
        probe = Scene().CreateGameObject("Probe", canvas->transform());
        auto* rect = probe->AddComponent<engine::RectTransform>();
        // With both anchors in the canvas's (0, 0) corner the anchored position counts from there.
        // The canvas is 1280 units wide and the screen 1280 pixels, so the same numbers serve as
        // finger positions.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetAnchoredPosition(inside);
        rect->SetSizeDelta({120, 60});
        probe->AddComponent<engine::Image>()->raycastTarget = true;
        forwarder = Forwarder::Add(probe);
        ASSERT_NE(forwarder, nullptr);
        // Makes sure no widget of the sample covers this spot; otherwise the events would go
        // elsewhere and the counts would fail for an unrelated reason.
        ASSERT_EQ(engine::EventSystem::Current()->Raycast(inside), probe);
    }

    void Listen() {
        for (const ActionName& a : kActions) {
            const std::string name = a.name;
            // `name` is captured by value because the listener outlives this loop. The returned id
            // is kept for RemoveListener.
            ids[name] = (forwarder->*a.field)
                            .AddListener([this, name](const engine::PointerEventData& data) {
                                calls[name].push_back(data.position);
                            });
        }
    }

    // Pressed inside, dragged within and then off the rectangle, released off it; then a tap.
    void Gestures() {
        // Step by step: the press gives enter and down at (640, 600), the move to (680, 600) begin
        // drag and a first drag, the move to (640, 560) a second drag and the exit, the release up
        // and end drag. The tap then adds enter, down, up, the click and the second exit.
        Down(inside);
        Move(inside + engine::Vector2(40, 0));
        Move(outside);
        Up(outside);
        Down(inside);
        Up(inside);
    }

    engine::Vector2 inside{640, 600};
    // The probe is 60 high, so with its pivot in the middle it ends at y 570, and y 560 lies 10
    // below it.
    engine::Vector2 outside{640, 500 + 60};
    engine::GameObject* probe = nullptr;
    Forwarder* forwarder = nullptr;
    std::map<std::string, engine::ListenerId> ids;
    std::map<std::string, std::vector<engine::Vector2>> calls;
};

// Each pointer event on the object raises its own action with the event's data.
TEST_F(ForwarderTest, EachEventRaisesItsAction) {
    Listen();
    Gestures();
    const engine::Vector2 dragged = inside + engine::Vector2(40, 0);
    struct Case {
        const char* action;
        size_t count;
        engine::Vector2 first;
    };
    const Case cases[] = {
        {"enter", 2, inside},     {"down", 2, inside},  {"begin drag", 1, dragged},
        {"drag", 2, dragged},     {"exit", 2, outside}, {"up", 2, outside},
        {"end drag", 1, outside}, {"click", 1, inside},  // released off it: no click
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Has to be an ASSERT: front() on an empty list is undefined behaviour.
        ASSERT_EQ(calls[c.action].size(), c.count);
        EXPECT_EQ(calls[c.action].front(), c.first);
    }
}

// Without listeners the events are taken and nothing is raised; Add finds the same forwarder.
TEST_F(ForwarderTest, NothingIsRaisedWithoutListeners) {
    Listen();
    for (const ActionName& a : kActions) {
        SCOPED_TRACE(a.name);
        EXPECT_EQ((forwarder->*a.field).ListenerCount(), 1u);
        EXPECT_TRUE((forwarder->*a.field).RemoveListener(ids[a.name]));
    }
    engine::LogCapture log;
    Gestures();
    // Only a listener inserts keys here, so one stray call would leave an entry behind.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Forwarder::Add(probe), forwarder);
    // The pointer check alone would miss an Add that returns the first forwarder but still
    // attaches a second one.
    std::vector<Forwarder*> all;
    probe->GetComponents(all);
    EXPECT_EQ(all.size(), 1u);
    for (const engine::LogRecord& record : log.Records())
        EXPECT_LT(record.level, engine::LogLevel::Warning) << record.message;
}

TEST_F(ForwarderTest, AddWithoutAnObjectIsAnError) {
    engine::LogCapture log;
    EXPECT_EQ(Forwarder::Add(nullptr), nullptr);
    // Stops the test before back() is called on an empty list.
    ASSERT_FALSE(log.Records().empty());
    EXPECT_EQ(log.Records().back().level, engine::LogLevel::Error);
}

// The sample's animated button: pointer down sets the press trigger and plays the press clip,
// pointer up the release trigger and clip.
class AnimButtonTest : public WidgetsFixture {
protected:
    void SetUp() override {
        WidgetsFixture::SetUp();
        engine::GameObject* button = Find("Canvas/PressBtn");
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->GetComponent<UI_anim_Bt>(), nullptr);
        animator = button->GetComponent<engine::Animator>();
        face = Get<engine::AnimatedPose>("Canvas/PressBtn/Face");
        glow = Get<engine::CanvasGroup>("Canvas/PressBtn/Glow");
        ASSERT_TRUE(animator && face && glow);
        engine::Vector3 corners[4];
        button->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        // Corners 0 and 2 are diagonally opposite, so their mean is the middle of the button, used
        // directly as a finger position.
        centre = {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    void Wait(float seconds) {
        // Runs whole frames until the time is covered, about 10 frames of 0.02 s for 0.2 s. The
        // frame inside Down or Up comes on top of that.
        for (float t = 0; t < seconds; t += kFrame) Frame();
    }

    engine::Animator* animator = nullptr;
    engine::AnimatedPose* face = nullptr;
    engine::CanvasGroup* glow = nullptr;
    engine::Vector2 centre;
};

TEST_F(AnimButtonTest, DownSetsThePressTriggerAndUpTheRelease) {
    // Paused, the animator keeps the triggers for us to see.
    animator->SetEnabled(false);
    Down(centre);
    EXPECT_TRUE(animator->IsTriggerSet(GameConst::kAniButtonPress));
    EXPECT_FALSE(animator->IsTriggerSet(GameConst::kAniButtonRelease));
    // The disabled animator does not use up the trigger, so it is cleared by hand; the last check
    // can then tell whether the release sets it again.
    animator->ResetTrigger(GameConst::kAniButtonPress);
    Up(centre);
    EXPECT_TRUE(animator->IsTriggerSet(GameConst::kAniButtonRelease));
    EXPECT_FALSE(animator->IsTriggerSet(GameConst::kAniButtonPress));
}

TEST_F(AnimButtonTest, PressAndReleaseClipsMoveTheFaceAndLightTheGlow) {
    // Rest values are read from the scene before the press, so the test compares against them and
    // not against fixed numbers.
    const float restY = face->offsetY;
    const float restAlpha = glow->alpha;
    Down(centre);
    Wait(0.2f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Pressed"));
    EXPECT_LT(face->offsetY, restY - 1) << "pressed in";
    EXPECT_GT(glow->alpha, restAlpha + 0.5f) << "lit";
    Up(centre);
    Wait(0.3f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Released"));
    EXPECT_FLOAT_EQ(face->offsetY, restY);
    EXPECT_FLOAT_EQ(glow->alpha, restAlpha);
}

// A press that comes in the frame the component is added, before its Start, still finds the
// button's animator.
TEST_F(AnimButtonTest, APressBeforeStartFindsTheAnimator) {
    engine::GameObject* button = animator->gameObject();
    Scene().Destroy(button->GetComponent<UI_anim_Bt>());
    // Lets the destruction take effect, so that no old component can answer the press in place of
    // the new one.
    Frame();
    ASSERT_EQ(button->GetComponent<UI_anim_Bt>(), nullptr);
    animator->SetEnabled(false);  // keeps the trigger for us to see
    engine::LogCapture log;
    // A Frame() between this line and Down would let Start run first, and the early press would no
    // longer be tested.
    button->AddComponent<UI_anim_Bt>();
    Down(centre);  // pointer events come before the frame's Starts
    EXPECT_TRUE(animator->IsTriggerSet(GameConst::kAniButtonPress));
    for (const engine::LogRecord& record : log.Records())
        EXPECT_LT(record.level, engine::LogLevel::Warning) << record.message;
}

// A button without an animator warns once, naming itself, and never fails.
TEST_F(AnimButtonTest, WithoutAnAnimatorItWarnsOnce) {
    engine::GameObject* canvas = Find("Canvas");
    engine::GameObject* bare = Scene().CreateGameObject("BareBtn", canvas->transform());
    auto* rect = bare->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetAnchoredPosition({640, 600});
    bare->AddComponent<engine::Image>()->raycastTarget = true;
    bare->AddComponent<UI_anim_Bt>();
    // Runs before the capture begins, so the count below covers the two presses alone.
    Frame();
    engine::LogCapture log;
    // Two presses send four pointer events, yet just one warning may name the object.
    for (int i = 0; i < 2; ++i) {
        Down({640, 600});
        Up({640, 600});
    }
    size_t warnings = 0;
    for (const engine::LogRecord& record : log.Records()) {
        EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
        if (record.message.find("'BareBtn'") != std::string::npos) ++warnings;
    }
    EXPECT_EQ(warnings, 1u);
}

}  // namespace
}  // namespace game::test
