/*
 * Checks the way from a pointer sample to handler calls: what a point hits, which object up the
 * hierarchy receives each event, and when a press ends as a click or turns into a drag. Tests
 * build boxes on a canvas, feed pointer phases by hand with one id per finger, and compare
 * counters or a log that the probe components share. ExecuteClick is covered as a second route,
 * which clicks a given object without a position and without bubbling.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/toggle.h"
#include "ui_test_scene.h"

using namespace engine;
using Calls = std::vector<std::string>;

namespace {

class EventSystemTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        PointerProbe::log = &log;
    }
    // The probes' log pointer is static and points into this fixture, so it is cleared before the
    // fixture and its log go away.
    void TearDown() override { PointerProbe::log = nullptr; }

    // Adds another probe on each call, even when the object already has one.
    PointerProbe* Probe(GameObject* o, const std::string& id) {
        auto* p = o->AddComponent<PointerProbe>();
        p->id = id;
        return p;
    }
    void Tap(Vector2 at, int pointer = 0) {
        events().ProcessPointer(pointer, PointerPhase::Began, at);
        events().ProcessPointer(pointer, PointerPhase::Ended, at);
    }

    Calls log;
};

TEST_F(EventSystemTest, TopmostTargetWinsAndRaycastTargetOffLetsPointersThrough) {
    GameObject* back = Box("Back", nullptr, {0, 0}, {300, 300});
    GameObject* middle = Box("Middle", nullptr, {20, 0}, {200, 200});
    GameObject* front = Box("Front", nullptr, {40, 0}, {100, 100});
    GameObject* child = Box("Badge", back, {-100, 0}, {50, 50});  // under Back, drawn over it

    // Along x, Front covers -10 to 90, Middle -80 to 120, Back -150 to 150 and Badge -125 to -75.
    // So all three large boxes overlap at 40, Front drops out at -60, only Back and Badge are left
    // at -100, Back is alone at -130, and 200 lies beyond them all.
    EXPECT_EQ(events().Raycast(Centre({40, 0})), front) << "the last sibling is on top";
    EXPECT_EQ(events().Raycast(Centre({-60, 0})), middle);
    EXPECT_EQ(events().Raycast(Centre({-100, 0})), child) << "children draw over their parent";
    EXPECT_EQ(events().Raycast(Centre({-130, 0})), back);
    EXPECT_EQ(events().Raycast(Centre({200, 0})), nullptr);

    front->GetComponent<Graphic>()->raycastTarget = false;
    EXPECT_EQ(events().Raycast(Centre({40, 0})), middle);
    middle->SetActive(false);
    EXPECT_EQ(events().Raycast(Centre({40, 0})), back);
    middle->SetActive(true);
    // Middle is active again and would be hit at 40 but for this group; Front above it still has
    // its raycast target off.
    middle->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(events().Raycast(Centre({40, 0})), back);
    // The list runs from the topmost hit down to the lowest.
    std::vector<Graphic*> all = events().RaycastAll(Centre({-100, 0}));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->gameObject(), child);
    EXPECT_EQ(all[1]->gameObject(), back);
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasIsOnTop) {
    GameObject* overlay = scene().CreateGameObject("Overlay");
    auto* top = overlay->AddComponent<Canvas>();
    GameObject* cover = Box("Cover", overlay, {}, {100, 100});
    GameObject* below = Box("Below", nullptr, {}, {100, 100});
    EXPECT_EQ(events().Raycast(Centre()), cover)
        << "equal orders: the canvas enabled last is on top";
    // Both boxes fill the same square, so the canvas order alone decides. The new order must count
    // at the next raycast, with no frame run in between.
    top->sortingOrder = -1;
    EXPECT_EQ(events().Raycast(Centre()), below);
    top->sortingOrder = 5;
    EXPECT_EQ(events().Raycast(Centre()), cover);
}

TEST_F(EventSystemTest, MasksStopPointersOutsideTheirRectangle) {
    GameObject* view = Box("View", nullptr, {}, {100, 100});
    view->AddComponent<RectMask2D>();
    // Content reaches from -50 to 250 but the mask ends at 50. Both points below lie on Content,
    // so at 120 it is the mask alone that turns the pointer away.
    GameObject* content = Box("Content", view, {100, 0}, {300, 100});
    EXPECT_EQ(events().Raycast(Centre({20, 0})), content);
    EXPECT_EQ(events().Raycast(Centre({120, 0})), nullptr) << "outside the mask";
}

TEST_F(EventSystemTest, PressBubblesToTheControlAndClickNeedsReleaseOverIt) {
    GameObject* buttonObject = Box("Btn", nullptr, {}, {200, 100});
    auto* button = buttonObject->AddComponent<Button>();
    GameObject* label = Box("Label", buttonObject, {}, {100, 40});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    Tap(Centre());
    EXPECT_EQ(clicks, 1) << "the label is hit, the button takes the click";

    events().ProcessPointer(0, PointerPhase::Began, Centre());
    const PointerEventData* d = events().FindPointer(0);
    ASSERT_NE(d, nullptr);
    // pointerPress is the object that took the press after bubbling, rawPointerPress the one
    // actually under the pointer.
    EXPECT_EQ(d->pointerPress.get(), buttonObject);
    EXPECT_EQ(d->rawPointerPress.get(), label);
    EXPECT_TRUE(button->isPressed());
    // The button ends at 100, so 300 is well off it. Its pressed state must be cleared by this
    // release even though no click follows.
    events().ProcessPointer(0, PointerPhase::Moved, Centre({300, 0}));
    events().ProcessPointer(0, PointerPhase::Ended, Centre({300, 0}));
    EXPECT_EQ(clicks, 1) << "released elsewhere: no click";
    EXPECT_FALSE(button->isPressed());

    events().ProcessPointer(0, PointerPhase::Began, Centre());
    events().ProcessPointer(0, PointerPhase::Canceled, Centre());
    EXPECT_EQ(clicks, 1) << "a cancelled touch clicks nothing";
}

TEST_F(EventSystemTest, EventsGoToTheFirstAncestorThatHandlesThem) {
    GameObject* outer = Box("Outer", nullptr, {}, {400, 400});
    Probe(outer, "outer");
    GameObject* inner = Box("Inner", outer, {}, {200, 200});
    // ClickOnly handles the click but neither down nor up, so a press on Leaf bubbles to one
    // object and the click to another.
    auto* clickOnly = inner->AddComponent<ClickOnly>();
    Box("Leaf", inner, {}, {100, 100});

    events().ProcessPointer(3, PointerPhase::Began, Centre());
    events().ProcessPointer(3, PointerPhase::Ended, Centre());
    // Enter/exit reach every object entered; down and up bubble past the click-only object to
    // "outer", which then misses the click that only "inner" takes.
    EXPECT_EQ(log, (Calls{"outer.enter#3", "outer.down#3", "outer.up#3", "outer.exit#3"}));
    // A click needs the object that took the press to be the one that takes the click on release.
    // Here those are Outer and Inner, so neither is clicked.
    EXPECT_EQ(clickOnly->clicks, 0);

    log.clear();
    // This is a second, disabled probe beside the enabled one from above. Outer's enter and exit
    // each appear once in the log below, so the disabled probe gets nothing.
    Probe(outer, "outer")->SetEnabled(false);
    // Inner now takes the press as well as the click, so this time the click goes out.
    inner->AddComponent<PointerProbe>()->id = "inner";
    Tap(Centre(), 4);
    // Entered deepest first.
    EXPECT_EQ(log, (Calls{"inner.enter#4", "outer.enter#4", "inner.down#4", "inner.up#4",
                          "inner.click#4", "inner.exit#4", "outer.exit#4"}));
    EXPECT_EQ(clickOnly->clicks, 1) << "every handling component of the object gets it";
}

TEST_F(EventSystemTest, DragBeginsAfterTheThresholdWithDeltasSinceTheLastMove) {
    GameObject* pad = Box("Pad", nullptr, {}, {600, 600});
    PointerProbe* probe = Probe(pad, "pad");
    events().dragThreshold = 10;
    events().ProcessPointer(0, PointerPhase::Began, Centre());
    events().ProcessPointer(0, PointerPhase::Moved, Centre({6, 0}));
    EXPECT_TRUE(probe->dragDeltas.empty()) << "below the threshold";
    events().ProcessPointer(0, PointerPhase::Stationary, Centre({6, 0}));
    // The pointer is now 16 from where it was pressed, past the threshold of 10, and the drag
    // begins. Its first delta runs from the last move at 6, so it is 10 and not 16.
    events().ProcessPointer(0, PointerPhase::Moved, Centre({16, 0}));
    events().ProcessPointer(0, PointerPhase::Stationary, Centre({16, 0}));
    events().ProcessPointer(0, PointerPhase::Moved, Centre({16, -30}));
    // The release lies 100 further right, and that stretch is delivered as a last drag before up,
    // click and end. The click survives the drag because Pad takes both the press and the drag.
    events().ProcessPointer(0, PointerPhase::Ended, Centre({116, -30}));
    EXPECT_EQ(probe->dragDeltas, (std::vector<Vector2>{{10, 0}, {0, -30}, {100, 0}}));
    EXPECT_EQ(log, (Calls{"pad.enter#0", "pad.down#0", "pad.begin#0", "pad.drag#0", "pad.drag#0",
                          "pad.drag#0", "pad.up#0", "pad.click#0", "pad.end#0", "pad.exit#0"}));
}

TEST_F(EventSystemTest, ScriptedTwoFingerDragGivesEachPointerItsOwnDeltas) {
    GameObject* pad = Box("Pad", nullptr, {}, {1280, 720});
    PointerProbe* probe = Probe(pad, "pad");
    std::vector<std::pair<int, Vector2>> drags;
    // Keeps the pointer id with each delta, which the probe's own list of deltas does not do. Both
    // components sit on Pad and both receive each drag, hence the six deltas in the probe as well.
    struct Recorder : Component, IDragHandler {
        std::vector<std::pair<int, Vector2>>* out = nullptr;
        void OnDrag(const PointerEventData& d) override { out->push_back({d.pointerId, d.delta}); }
    };
    pad->AddComponent<Recorder>()->out = &drags;

    // Fingers spread apart: 0 goes left 20 px per step, 1 goes right 30 px per step.
    events().ProcessPointer(0, PointerPhase::Began, Centre({-50, 0}));
    events().ProcessPointer(1, PointerPhase::Began, Centre({50, 0}));
    for (int step = 1; step <= 3; ++step) {
        // The two fingers' samples alternate on purpose. A delta taken from the other finger's
        // last sample would stand out: 80 - (-70) = 150 in the first step, where 30 is expected.
        events().ProcessPointer(0, PointerPhase::Moved, Centre({-50.0f - 20 * step, 0}));
        events().ProcessPointer(1, PointerPhase::Moved, Centre({50.0f + 30 * step, 0}));
    }
    EXPECT_EQ(events().pressedPointerCount(), 2);
    // Each finger is released where its last move ended, 50 + 90 = 140 and -50 - 60 = -110, so the
    // releases add no drag to the six expected.
    events().ProcessPointer(1, PointerPhase::Ended, Centre({140, 0}));
    events().ProcessPointer(0, PointerPhase::Ended, Centre({-110, 0}));

    const std::vector<std::pair<int, Vector2>> expected = {
        {0, {-20, 0}}, {1, {30, 0}}, {0, {-20, 0}}, {1, {30, 0}}, {0, {-20, 0}}, {1, {30, 0}}};
    EXPECT_EQ(drags, expected);
    EXPECT_EQ(probe->dragDeltas.size(), 6u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "pad.begin#0"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "pad.begin#1"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "pad.end#0"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "pad.end#1"), 1);
    EXPECT_EQ(events().pressedPointerCount(), 0);
}

TEST_F(EventSystemTest, ADragTakesThePressAwayFromAButton) {
    GameObject* area = Box("Area", nullptr, {}, {600, 300});
    Probe(area, "area");
    GameObject* buttonObject = Box("Btn", area, {}, {100, 100});
    int clicks = 0;
    buttonObject->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    auto* clickProbe = buttonObject->AddComponent<ClickOnly>();

    events().ProcessPointer(0, PointerPhase::Began, Centre());
    EXPECT_EQ(events().FindPointer(0)->pointerPress.get(), buttonObject);
    EXPECT_EQ(events().FindPointer(0)->pointerDrag.get(), area) << "the button takes no drags";
    // The press belongs to the button and the drag to Area. When the drag begins on a different
    // object the press is withdrawn, so the release back over the button clicks nothing.
    events().ProcessPointer(0, PointerPhase::Moved, Centre({30, 0}));
    EXPECT_EQ(events().FindPointer(0)->pointerPress.get(), nullptr);
    events().ProcessPointer(0, PointerPhase::Ended, Centre({0, 0}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(clickProbe->clicks, 0);
    // One drag comes from the move to 30, the other from the release, which moves the pointer back
    // to 0.
    EXPECT_EQ(std::count(log.begin(), log.end(), "area.drag#0"), 2);
}

TEST_F(EventSystemTest, RepeatedTapsCountClicks) {
    GameObject* pad = Box("Pad", nullptr, {}, {100, 100});
    int lastCount = 0;
    struct Counter : Component, IPointerClickHandler {
        int* out = nullptr;
        void OnPointerClick(const PointerEventData& d) override { *out = d.clickCount; }
    };
    pad->AddComponent<Counter>()->out = &lastCount;
    // No frame runs between these two taps, so they count as a double tap. The 30 frames of 0.02 s
    // after them let 0.6 s pass, and the count starts again at 1.
    Tap(Centre());
    Tap(Centre());
    EXPECT_EQ(lastCount, 2);
    runtime.RunFrames(30, 0.02f);
    Tap(Centre());
    EXPECT_EQ(lastCount, 1) << "too late for a double tap";
}

TEST_F(EventSystemTest, ExecuteClickRespectsInteractable) {
    GameObject* buttonObject = Box("FightBtn", nullptr, {}, {100, 100});
    auto* button = buttonObject->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    GameObject* toggleObject = Box("Tab", nullptr, {200, 0}, {100, 100});
    auto* toggle = toggleObject->AddComponent<Toggle>();
    toggle->SetIsOnWithoutNotify(false);

    struct Case {
        const char* name;
        std::function<void()> setup;
        bool clicks;
    };
    CanvasGroup* group = nullptr;
    // The cases run in this order on the same button and toggle, and each setup builds on the
    // state left by the one before. The group made in the third case is switched back on in the
    // fourth, so in the last case only the disabled components can be the reason for refusing.
    const Case cases[] = {
        {"interactable", [] {}, true},
        {"not interactable", [&] { button->interactable = toggle->interactable = false; }, false},
        {"group off",
         [&] {
             button->interactable = toggle->interactable = true;
             // The group sits on the canvas object, above both controls, so one flag switches off
             // the two of them.
             group = canvasObject->AddComponent<CanvasGroup>();
             group->interactable = false;
         },
         false},
        {"group on", [&] { group->interactable = true; }, true},
        {"component disabled",
         [&] {
             button->SetEnabled(false);
             toggle->SetEnabled(false);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setup();
        const int before = clicks;
        const bool wasOn = toggle->isOn();
        events().ExecuteClick(buttonObject);
        events().ExecuteClick(toggleObject);
        EXPECT_EQ(clicks, before + (c.clicks ? 1 : 0));
        // An accepted click flips the toggle, so the result is compared with its state before the
        // click and not with a fixed value.
        EXPECT_EQ(toggle->isOn(), c.clicks ? !wasOn : wasOn);
    }
    // Enabled again, so that the inactive object is the only thing left to refuse the click.
    button->SetEnabled(true);
    buttonObject->SetActive(false);
    EXPECT_FALSE(events().ExecuteClick(buttonObject)) << "inactive objects take no click";
}

// A button whose screen was destroyed earlier in the frame is still readable but takes no click.
TEST_F(EventSystemTest, ExecuteClickRefusesAButtonUnderADestroyedScreen) {
    GameObject* screen = Box("GameOverUI", nullptr, {}, {400, 400});
    GameObject* buttonObject = Box("NextBtn", screen, {}, {100, 100});
    int clicks = 0;
    buttonObject->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    // Shows that the button works at first, so the later refusal must come from the destroyed
    // parent. Destroy is called on the screen and not on the button, which means the ancestors
    // have to be looked at too.
    ASSERT_TRUE(events().ExecuteClick(buttonObject));
    scene().Destroy(screen);
    EXPECT_FALSE(events().ExecuteClick(buttonObject));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ExecuteClickDoesNotBubble) {
    GameObject* buttonObject = Box("Btn", nullptr, {}, {100, 100});
    int clicks = 0;
    buttonObject->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    GameObject* label = Box("Label", buttonObject, {}, {50, 50});
    // A tap on the label would bubble up to the button, but ExecuteClick asks the given object
    // alone, and the label has no click handler.
    EXPECT_FALSE(events().ExecuteClick(label));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(events().ExecuteClick(buttonObject));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, HandlersMayDestroyWhatTheyTouch) {
    GameObject* pad = Box("Pad", nullptr, {}, {100, 100});
    // Destroys the object from inside its own down event, while the pointer is pressed on it and
    // the probe sits on the same object. The move and the release that follow must cope with a
    // target that is gone, and the press must still be counted off.
    struct SelfDestruct : Component, IPointerDownHandler {
        void OnPointerDown(const PointerEventData&) override {
            scene()->DestroyImmediate(gameObject());
        }
    };
    pad->AddComponent<SelfDestruct>();
    Probe(pad, "pad");
    events().ProcessPointer(0, PointerPhase::Began, Centre());
    events().ProcessPointer(0, PointerPhase::Moved, Centre({40, 0}));
    events().ProcessPointer(0, PointerPhase::Ended, Centre({40, 0}));
    EXPECT_EQ(events().Raycast(Centre()), nullptr);
    EXPECT_EQ(events().pressedPointerCount(), 0);
}

TEST_F(EventSystemTest, HandlerDetectionFollowsOverrides) {
    GameObject* o = scene().CreateGameObject("o");
    auto* button = o->AddComponent<Button>();
    auto* probe = o->AddComponent<PointerProbe>();
    auto* plain = o->AddComponent<ClickOnly>();
    // The answer is given per event and not per component: a button handles down and click but not
    // drag, which agrees with the drag test above, where the drag passes the button and goes to
    // its parent.
    EXPECT_TRUE(ExecuteEvents::Handles(*button, PointerEvent::Click));
    EXPECT_TRUE(ExecuteEvents::Handles(*button, PointerEvent::Down));
    EXPECT_FALSE(ExecuteEvents::Handles(*button, PointerEvent::Drag));
    EXPECT_TRUE(ExecuteEvents::Handles(*probe, PointerEvent::EndDrag));
    EXPECT_TRUE(ExecuteEvents::Handles(*plain, PointerEvent::Click));
    EXPECT_FALSE(ExecuteEvents::Handles(*plain, PointerEvent::Down));
    EXPECT_FALSE(ExecuteEvents::Handles(*o->transform(), PointerEvent::Click));
}

}  // namespace
