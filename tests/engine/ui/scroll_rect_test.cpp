/*
 * Drives a horizontal scroll area with pointer events and checks where its content ends up. The
 * fixture puts 900 wide content in a 300 wide viewport, so the content's x may run from 0 down to
 * -600, and the tests check against those two ends. Presses can land on buttons inside the
 * content, so a drag has to pass from the button to the scroll area. Inertia is off unless a test
 * turns it on, which keeps the drag positions exact.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "ui_test_scene.h"

using namespace engine;

namespace {

class ScrollRectTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        view = Box("Viewport", nullptr, {}, {300, 100});  // x 490..790
        view->AddComponent<RectMask2D>();
        content = Node("Content", view, {}, {900, 100});
        RectTransform* rt = RT(content);
        // Anchor and pivot both sit at the left edge, so x is 0 when the left edges meet and 300 -
        // 900 = -600 when the right edges do.
        rt->SetAnchors({0, 0.5f}, {0, 0.5f});
        rt->SetPivot({0, 0.5f});
        rt->SetAnchoredPosition({0, 0});
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = rt;
        scroll->vertical = false;
        scroll->inertia = false;
        for (int i = 0; i < 9; ++i)
            Box("Entry" + std::to_string(i), content, {-400.0f + 100 * i, 0}, {90, 90})
                ->AddComponent<Button>();
    }
    // Presses at the first x and moves through the rest without releasing; the list must hold at
    // least one value.
    void Drag(std::initializer_list<float> xs) {
        auto it = xs.begin();
        events().ProcessPointer(0, PointerPhase::Began, {*it, 360});
        for (++it; it != xs.end(); ++it)
            events().ProcessPointer(0, PointerPhase::Moved, {*it, 360});
    }
    void Release(float x) { events().ProcessPointer(0, PointerPhase::Ended, {x, 360}); }
    float ContentX() { return RT(content)->anchoredPosition().x; }

    GameObject* view = nullptr;
    GameObject* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, DraggingAnEntryScrollsTheContentWithinBounds) {
    // The press lands on an entry button; the drag goes on to the scroll area.
    Drag({640, 620, 420});
    // The move from 640 to 620 only starts the drag; the content then follows from 620 to 420,
    // which is -200.
    EXPECT_EQ(ContentX(), -200) << "moves from where the drag began";
    events().ProcessPointer(0, PointerPhase::Moved, {-2000, 360});
    EXPECT_EQ(ContentX(), -600) << "the viewport's right edge meets the content's";
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 1);
    Release(-2000);

    Drag({500, 520, 3000});
    EXPECT_EQ(ContentX(), 0);
    Release(3000);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0);
    EXPECT_EQ(RT(content)->anchoredPosition().y, 0) << "vertical scrolling is off";
}

TEST_F(ScrollRectTest, InertiaGlidesAndStopsAtTheEnd) {
    scroll->inertia = true;
    events().ProcessPointer(0, PointerPhase::Began, {700, 360});
    float x = 700;
    // A frame runs after each move so that a speed can build up: 30 pixels in 1/60 s is 1800 a
    // second. The 150 pixels moved leave room to glide before -600.
    for (int i = 0; i < 5; ++i) {
        x -= 30;
        events().ProcessPointer(0, PointerPhase::Moved, {x, 360});
        runtime.RunFrames(1, 1.0f / 60);
    }
    Release(x);
    const float released = ContentX();
    runtime.RunFrames(10, 1.0f / 60);
    EXPECT_LT(ContentX(), released) << "keeps moving after release";
    runtime.RunFrames(600, 1.0f / 60);
    EXPECT_GE(ContentX(), -600);
    EXPECT_EQ(scroll->velocity(), Vector2::Zero());
}

TEST_F(ScrollRectTest, ContentThatShrinksIsPulledBackIntoRange) {
    scroll->SetNormalizedPosition({1, 0});
    EXPECT_EQ(ContentX(), -600);
    RT(content)->SetSizeDelta({200, 100});
    runtime.RunFrames(1);
    EXPECT_EQ(ContentX(), 0) << "smaller than the viewport: rests at its pivot's side";
}

}  // namespace
