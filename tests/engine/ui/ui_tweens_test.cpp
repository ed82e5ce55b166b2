/*
 * Runs UI tweens frame by frame and checks that values land on their targets. Time moves through
 * RunFrames, so the number of frames times the step tells which tweens are over at each check. A
 * tween whose target is destroyed has to end by itself.
 */
#include <gtest/gtest.h>

#include "engine/tween/tween_player.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "ui_test_scene.h"

using namespace engine;

namespace {

class UiTweensTest : public UiTest {};

TEST_F(UiTweensTest, FadesAndResizesReachTheirEndsExactly) {
    GameObject* screen = Box("Screen", nullptr, {}, {400, 300});
    auto* bg = screen->AddComponent<CanvasGroup>();
    bg->alpha = 0;
    GameObject* spot = Node("lookAt", screen, {}, {5000, 5000});
    GameObject* corner = Node("Corner", spot, {}, {10, 10});
    // Ties the corner object to the top right of spot, so it moves inwards as spot shrinks.
    RT(corner)->SetAnchors({1, 1}, {1, 1});
    auto* graphic = screen->GetComponent<Graphic>();
    graphic->color = Color(0.2f, 0.4f, 0.6f, 1);

    DOFade(*bg, 1, 0.2f);
    DOFade(*graphic, 0.25f, 0.2f);
    DOSizeDelta(*RT(spot), {200, 200}, 0.5f);
    DOAnchorPos(*RT(screen), {30, -40}, 0.3f);
    // 10 * 0.02 = 0.2 s: both fades are over, while the 0.5 s size tween is still on its way. The
    // 15 frames further down bring the total to 0.5 s.
    runtime.RunFrames(10, 0.02f);
    EXPECT_FLOAT_EQ(bg->alpha, 1);
    EXPECT_FLOAT_EQ(graphic->color.a, 0.25f);
    EXPECT_FLOAT_EQ(graphic->color.r, 0.2f) << "only the alpha fades";
    EXPECT_GT(RT(spot)->sizeDelta().x, 200);
    runtime.RunFrames(15, 0.02f);
    EXPECT_EQ(RT(spot)->sizeDelta(), Vector2(200, 200));
    EXPECT_EQ(RT(screen)->anchoredPosition(), Vector2(30, -40));
    // The spotlight's children follow its size.
    EXPECT_EQ(corner->transform()->position(), Vector3(640 + 30 + 100, 360 - 40 + 100, 0));
}

TEST_F(UiTweensTest, ATweenOfADestroyedRectangleEndsQuietly) {
    GameObject* panel = Node("Panel", nullptr, {}, {100, 100});
    Tween t = DOAnchorPosX(*RT(panel), 300, 1);
    runtime.RunFrames(5, 0.02f);
    // Destroyed 0.1 s into a tween of 1 s. The 60 frames that follow last 1.2 s, well past its
    // planned end.
    scene().Destroy(panel);
    runtime.RunFrames(60, 0.02f);
    EXPECT_FALSE(t.IsActive());
}

}  // namespace
