#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui_test_scene.h"

using namespace engine;
using Calls = std::vector<std::string>;

namespace {

class ExecuteEventsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        PointerProbe::log = &log;
    }
    void TearDown() override { PointerProbe::log = nullptr; }

    // What reached the log, without pointer ids and without the enter and exit calls (they go to
    // every object entered and do not bubble).
    Calls Bubbled() const {
        Calls out;
        for (const std::string& call : log)
            if (call.find(".enter") == std::string::npos && call.find(".exit") == std::string::npos)
                out.push_back(call.substr(0, call.find('#')));
        return out;
    }

    Calls log;
};

void Add(const char* what) {
    if (PointerProbe::log) PointerProbe::log->push_back(std::string("child.") + what);
}

// Components that handle only some of the pointer events, logging them as "child".
struct ClickHandler : Component, IPointerClickHandler {
    void OnPointerClick(const PointerEventData&) override { Add("click"); }
};
struct PressHandler : Component, IPointerDownHandler, IPointerUpHandler {
    void OnPointerDown(const PointerEventData&) override { Add("down"); }
    void OnPointerUp(const PointerEventData&) override { Add("up"); }
};
struct HoverHandler : Component, IPointerEnterHandler, IPointerExitHandler {
    void OnPointerEnter(const PointerEventData&) override { Add("enter"); }
    void OnPointerExit(const PointerEventData&) override { Add("exit"); }
};
struct DragHandler : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    void OnBeginDrag(const PointerEventData&) override { Add("begin"); }
    void OnDrag(const PointerEventData&) override { Add("drag"); }
    void OnEndDrag(const PointerEventData&) override { Add("end"); }
};

TEST_F(ExecuteEventsTest, TapOnAButtonsLabelClicksTheButtonOnce) {
    GameObject* buttonObject = Box("FightBtn", nullptr, {}, {200, 80});
    int clicks = 0;
    buttonObject->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    GameObject* label = Node("Label", buttonObject, {}, {180, 60});
    label->AddComponent<Text>()->text = "FIGHT";
    ASSERT_EQ(events().Raycast(Centre()), label) << "the label is what the pointer hits";

    events().ProcessPointer(0, PointerPhase::Began, Centre());
    events().ProcessPointer(0, PointerPhase::Ended, Centre());
    EXPECT_EQ(clicks, 1);
}

// A parent that handles everything under a child that handles only some events: the events the
// child does not handle go on to the parent.
TEST_F(ExecuteEventsTest, EventsAChildDoesNotHandleBubbleToItsParent) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> addHandler;
        Calls tap;
        Calls drag;
    };
    const Case cases[] = {
        {"no handler",
         [](GameObject*) {},
         {"parent.down", "parent.up", "parent.click"},
         {"parent.down", "parent.begin", "parent.drag", "parent.drag", "parent.up", "parent.click",
          "parent.end"}},
        // Presses go to the parent, so the click the child takes never comes.
        {"click only",
         [](GameObject* o) { o->AddComponent<ClickHandler>(); },
         {"parent.down", "parent.up"},
         {"parent.down", "parent.begin", "parent.drag", "parent.drag", "parent.up", "parent.end"}},
        // The child takes the press, the parent the click: they differ, so nothing clicks.
        {"press only",
         [](GameObject* o) { o->AddComponent<PressHandler>(); },
         {"child.down", "child.up"},
         {"child.down", "parent.begin", "child.up", "parent.drag", "parent.drag", "parent.end"}},
        {"hover only",
         [](GameObject* o) { o->AddComponent<HoverHandler>(); },
         {"parent.down", "parent.up", "parent.click"},
         {"parent.down", "parent.begin", "parent.drag", "parent.drag", "parent.up", "parent.click",
          "parent.end"}},
        // The child's drag takes the press away from the parent.
        {"drag only",
         [](GameObject* o) { o->AddComponent<DragHandler>(); },
         {"parent.down", "parent.up", "parent.click"},
         {"parent.down", "child.begin", "parent.up", "child.drag", "child.drag", "child.end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = Box("Parent", nullptr, {}, {600, 300});
        parent->AddComponent<PointerProbe>()->id = "parent";
        GameObject* child = Box("Child", parent, {}, {300, 200});
        c.addHandler(child);

        log.clear();
        events().ProcessPointer(0, PointerPhase::Began, Centre());
        events().ProcessPointer(0, PointerPhase::Ended, Centre());
        EXPECT_EQ(Bubbled(), c.tap) << "tap";

        log.clear();
        events().ProcessPointer(0, PointerPhase::Began, Centre());
        events().ProcessPointer(0, PointerPhase::Moved, Centre({40, 0}));
        events().ProcessPointer(0, PointerPhase::Moved, Centre({80, 0}));
        events().ProcessPointer(0, PointerPhase::Ended, Centre({80, 0}));
        EXPECT_EQ(Bubbled(), c.drag) << "drag";
        scene().DestroyImmediate(parent);
    }
}

}  // namespace
