/*
 * Renders small UI trees to an offscreen image, then checks single pixels or counts those near a
 * colour. The canvas centre is at (160, 120) and y goes up, so a top-level panel spans that centre
 * plus its offset, half its size to each side. Tests run a frame after changing the scene and
 * before reading pixels, because the image holds what was drawn last. Labels are checked by
 * counting over areas, so the tests do not depend on exact glyph shapes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/text.h"
#include "ui_test_scene.h"

using namespace engine;

namespace {

// The UI drawn into a 320 x 240 offscreen image over a black background.
class UiDrawTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The base class sets a 1280 x 720 screen first; the 320 x 240 target is opened after it,
        // and the canvas takes that size instead.
        renderer = &scene().GetSystem<Renderer>();
        ASSERT_TRUE(renderer->OpenOffscreen(320, 240));
    }

    Image* Panel(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, Color c) {
        GameObject* o = Node(name, parent, pos, size);
        auto* image = o->AddComponent<Image>();
        image->color = c;
        return image;
    }
    // Alpha is not compared. The tolerance applies to each channel by itself, so small rounding
    // differences in the image pass.
    static bool Near(const Color& a, const Color& b, float tolerance = 0.06f) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
    ::testing::AssertionResult PixelIs(int x, int y, const Color& expected) const {
        const Color actual = renderer->ReadPixel(x, y);
        if (Near(actual, expected)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") is " << actual << ", expected " << expected;
    }
    // Pixels inside `area` (screen, bottom-left origin) close to `c`.
    int CountNear(const Rect& area, const Color& c) const {
        int n = 0;
        // Bounds are cut to whole pixels and the upper ones are left out: Rect(110, 95, 100, 50)
        // covers x 110..209 and y 95..144. The tolerance of 0.15 is wider than in PixelIs, but a
        // glyph edge blended half with its background still does not count.
        for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y)
            for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x)
                n += Near(renderer->ReadPixel(x, y), c, 0.15f);
        return n;
    }

    Renderer* renderer = nullptr;
};

TEST_F(UiDrawTest, ButtonWithTextShowsItsPanelAndItsLabel) {
    Image* panel =
        Panel("OkBtn", nullptr, {0, 0}, {200, 100}, Color::Red());  // x 60..260, y 70..170
    panel->gameObject()->AddComponent<Button>();
    GameObject* labelObject = Node("Label", panel->gameObject(), {}, {180, 80});
    auto* label = labelObject->AddComponent<Text>();
    label->text = "OK";
    label->fontSize = 48;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = Color::White();
    runtime.RunFrames(1);
    EXPECT_EQ(canvas->size(), Vector2(320, 240)) << "the canvas follows the render target";

    const std::string path = (std::filesystem::path(testing::TempDir()) / "ui_button.png").string();
    ASSERT_TRUE(renderer->Screenshot(path));
    EXPECT_TRUE(std::filesystem::exists(path));
    std::remove(path.c_str());

    EXPECT_TRUE(PixelIs(65, 75, Color::Red())) << "the panel's corner";
    EXPECT_TRUE(PixelIs(255, 165, Color::Red()));
    EXPECT_TRUE(PixelIs(55, 120, Color::Black())) << "left of the panel";
    EXPECT_TRUE(PixelIs(160, 175, Color::Black())) << "above the panel";
    // The label is white, centred: glyph pixels in the middle, none near the panel's edges.
    const int centre = CountNear(Rect(110, 95, 100, 50), Color::White());
    EXPECT_GT(centre, 100);
    // This strip covers x 62..91. The label's box starts at x 70, so text aligned to the left
    // would reach into it, while centred text stays clear.
    EXPECT_EQ(CountNear(Rect(62, 72, 30, 96), Color::White()), 0);

    // An alpha group at 0 hides all of it; at 1 it is back.
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    // The group sits on the panel and the label is the panel's child, so both must vanish.
    group->alpha = 0;
    runtime.RunFrames(1);
    EXPECT_TRUE(PixelIs(65, 75, Color::Black()));
    EXPECT_EQ(CountNear(Rect(110, 95, 100, 50), Color::White()), 0);
}

TEST_F(UiDrawTest, LaterSiblingsDrawOverEarlierOnesAndMasksClip) {
    // Back covers x 110..210 and Front covers 140..240, so x 115 is in Back alone and x 170 is in
    // both.
    Panel("Back", nullptr, {0, 0}, {100, 100}, Color::Blue());
    Panel("Front", nullptr, {30, 0}, {100, 100}, Color::Green());
    Image* view = Panel("View", nullptr, {0, -90}, {60, 40}, Color::Black());
    view->gameObject()->AddComponent<RectMask2D>();
    // The view spans x 130..190 and this content 60..260: x 160 lies in both, x 200 in the content
    // but outside the mask.
    Panel("Content", view->gameObject(), {0, 0}, {200, 20}, Color::Yellow());
    runtime.RunFrames(1);
    EXPECT_TRUE(PixelIs(115, 120, Color::Blue()));
    EXPECT_TRUE(PixelIs(170, 120, Color::Green())) << "the later sibling is on top";
    EXPECT_TRUE(PixelIs(160, 30, Color::Yellow()));
    EXPECT_TRUE(PixelIs(200, 30, Color::Black())) << "clipped by the mask";
}

TEST_F(UiDrawTest, SpritesFillAndScaleWithTheirRectangle) {
    auto sprite = Sprite::Create(Texture::Solid(64, 32, Color::Cyan()), 100);
    // White leaves the sprite's own cyan untinted.
    Image* image = Panel("Bar", nullptr, {0, 0}, {10, 10}, Color::White());
    image->sprite = sprite;
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(64, 32));
    image->rectTransform()->SetSizeDelta({200, 40});  // x 60..260
    image->type = Image::Type::Filled;
    // A quarter of 200 pixels is 50, so the bar shows from x 60 to 110: 70 is inside and 120 is
    // not.
    image->fillAmount = 0.25f;
    runtime.RunFrames(1);
    EXPECT_TRUE(PixelIs(70, 120, Color::Cyan()));
    EXPECT_TRUE(PixelIs(120, 120, Color::Black())) << "only the first quarter shows";

    // A zero-scaled panel (the start of an open animation) draws nothing.
    image->type = Image::Type::Simple;
    image->transform()->SetLocalScale({0, 0, 0});
    runtime.RunFrames(1);
    EXPECT_TRUE(PixelIs(160, 120, Color::Black()));
    image->transform()->SetLocalScale({0.5f, 0.5f, 1});  // x 110..210
    runtime.RunFrames(1);
    EXPECT_TRUE(PixelIs(115, 120, Color::Cyan()));
    EXPECT_TRUE(PixelIs(100, 120, Color::Black()));

    Image* big = Panel("Big", nullptr, {}, {}, Color::White());
    big->sprite = Sprite::Create(Texture::Solid(64, 32, Color::Cyan()), 50);
    // The size is the pixels times 100 over the pixels per unit: 64 * 100 / 50 = 128 and 32 * 100
    // / 50 = 64.
    EXPECT_EQ(big->nativeSize(), Vector2(128, 64)) << "half the pixels per unit: twice the size";
}

TEST_F(UiDrawTest, LabelsAlignInTheirRectangleAndTakeMarkupColours) {
    GameObject* o = Node("tips", nullptr, {0, 0}, {300, 60});  // x 10..310, y 90..150
    auto* label = o->AddComponent<Text>();
    label->text = "<color=#00ff00>Go</color>";
    label->fontSize = 40;
    label->alignment = TextAnchor::MiddleRight;
    runtime.RunFrames(1);
    // Text aligned right must leave green in x 230..309 and none in x 10..209. The label's own
    // colour is not set here, so the green comes from the tag.
    EXPECT_GT(CountNear(Rect(230, 90, 80, 60), Color::Green()), 50);
    EXPECT_EQ(CountNear(Rect(10, 90, 200, 60), Color::Green()), 0);

    label->alignment = TextAnchor::LowerLeft;
    label->text = "Go";
    label->color = Color::Yellow();
    runtime.RunFrames(1);
    EXPECT_GT(CountNear(Rect(10, 90, 80, 45), Color::Yellow()), 50);
    EXPECT_EQ(CountNear(Rect(120, 90, 190, 60), Color::Yellow()), 0);
    // With the tag gone from the text, no green may be left over from the frame before.
    EXPECT_EQ(CountNear(Rect(10, 90, 300, 60), Color::Green()), 0);
}

}  // namespace
