#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "ui_test_scene.h"

using namespace engine;

namespace {

class PointerInputTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        PointerProbe::log = &log;
        // The canvas brings the event system, and that the input system.
        ASSERT_NE(scene().FindSystem<EventSystem>(), nullptr);
        input = scene().FindSystem<InputSystem>();
        ASSERT_NE(input, nullptr);
        input->SetSdlPolling(false);
    }
    void TearDown() override { PointerProbe::log = nullptr; }

    std::vector<std::string> log;
    InputSystem* input = nullptr;
};

TEST_F(PointerInputTest, ScriptedTwoFingerDragGivesPerPointerDragDeltas) {
    GameObject* field = Box("TouchUI", nullptr, {}, {1280, 720});
    struct DragLog : Component {
        std::vector<std::pair<int, Vector2>> drags;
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
    s.FingerDown(11, Centre({-40, 0})).FingerDown(12, Centre({40, 0})).Wait();
    for (int step = 1; step <= 3; ++step) {
        s.FingerMove(11, Centre({-40.0f - 15 * step, 0}));
        s.FingerMove(12, Centre({40.0f + 25 * step, 10.0f * step})).Wait();
    }
    s.FingerUp(11, Centre({-85, 0})).FingerUp(12, Centre({115, 30})).Wait();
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

}  // namespace
