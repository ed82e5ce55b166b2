/*
 * Checks how text is measured, laid out, loaded from templates and revealed by a tween. A simple
 * measure stands in for real glyph sizes, so the expected widths are plain arithmetic on the
 * number of characters. The layout test updates the canvases before it reads widths, and the tween
 * test runs frames to move time on. The measure and the sprite resolver are static, so both are
 * reset after use.
 */
#include <gtest/gtest.h>

#include "engine/core/template.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "ui_test_scene.h"

using namespace engine;

namespace {

class TextTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Each character is as wide as the font size, and bold adds one pixel per measured string:
        // five characters at size 10 are 50 wide, or 51 in bold.
        Text::SetMeasure([](std::string_view text, int size, bool bold) {
            return Vector2(static_cast<float>(text.size()) * size + (bold ? 1 : 0),
                           static_cast<float>(size));
        });
    }
    // The measure is static and would otherwise carry over into later tests in the same process.
    void TearDown() override { Text::SetMeasure(nullptr); }
};

TEST_F(TextTest, PreferredSizeFollowsTheTextAndItsWrapWidth) {
    auto* text = Node("Label", nullptr, {}, {100, 20})->AddComponent<Text>();
    text->fontSize = 10;
    text->text = "hello world again";
    // 17 characters at size 10. In a width of 100, "hello world" would need 110, so each word
    // takes a line of its own, 10 high.
    EXPECT_EQ(text->preferredWidth(), 170);
    EXPECT_EQ(text->preferredHeight(), 30) << "wrapped at 100: three lines";
    text->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    EXPECT_EQ(text->preferredHeight(), 10);
    text->text = "<b>hi</b>";
    EXPECT_EQ(text->preferredWidth(), 21) << "markup takes no room; bold adds a pixel";
    text->richText = false;
    // With rich text off the tags count as characters: 9 at size 10.
    EXPECT_EQ(text->preferredWidth(), 90);
    text->text.clear();
    EXPECT_EQ(text->preferredWidth(), 0);
}

TEST_F(TextTest, LayoutGroupsSizeTextsToTheirContent) {
    GameObject* row = Node("Row", nullptr, {}, {600, 40});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->childControlWidth = true;
    // The row is 600 wide, far more than both texts need; without forced expansion each text keeps
    // its preferred width.
    layout->childForceExpandWidth = false;
    auto* a = Node("A", row, {}, {1, 1})->AddComponent<Text>();
    a->fontSize = 10;
    a->text = "12345";
    auto* b = Node("B", row, {}, {1, 1})->AddComponent<Text>();
    b->fontSize = 10;
    b->text = "123";
    canvases().UpdateCanvases();
    EXPECT_EQ(a->rectTransform()->rect().width, 50);
    EXPECT_EQ(b->rectTransform()->rect().width, 30);
    b->SetText("123456789");
    canvases().UpdateCanvases();
    EXPECT_EQ(b->rectTransform()->rect().width, 90);
}

TEST_F(TextTest, TemplatesSetTextAndImageFields) {
    std::string error;
    auto tpl = Template::Parse("label", R"({"name": "MoneyLab", "components": [
        {"type": "RectTransform", "sizeDelta": [200, 50]},
        {"type": "Text", "text": "<color=#ffd700>2000</color>", "fontSize": 32,
         "alignment": "MiddleRight", "fontStyle": "Bold", "color": "#ffffff80",
         "raycastTarget": false}],
        "children": [{"name": "Coin", "components": [
            {"type": "RectTransform"},
            {"type": "Image", "sprite": "coin", "imageType": "Filled", "fillAmount": 0.5,
             "fillOrigin": 1}]}]})",
                               &error);
    ASSERT_TRUE(tpl) << error;
    auto coinSprite = Sprite::Create(Texture::Solid(48, 40, Color::Yellow()), 100);
    // The lambda holds coinSprite by reference, so it must not outlive this test. It is removed
    // right after Instantiate, before a failing ASSERT can return early.
    Sprite::SetResolver(
        [&](const std::string& name) { return name == "coin" ? coinSprite : nullptr; });
    Ref<GameObject> o = scene().Instantiate(*tpl, canvasObject->transform(), &error);
    Sprite::SetResolver(nullptr);
    ASSERT_TRUE(o) << error;
    auto* text = o->GetComponent<Text>();
    EXPECT_EQ(text->text, "<color=#ffd700>2000</color>");
    EXPECT_EQ(text->fontSize, 32);
    EXPECT_EQ(text->alignment, TextAnchor::MiddleRight);
    EXPECT_EQ(text->fontStyle, Text::FontStyle::Bold);
    EXPECT_FALSE(text->raycastTarget);
    EXPECT_FLOAT_EQ(text->color.a, 128 / 255.0f);
    // The point is 90 right of the centre, inside the label, whose half width is 100.
    EXPECT_EQ(events().Raycast(Centre({90, 0})), nullptr) << "not a raycast target";
    auto* coin = o->transform()->Find("Coin")->GetComponent<Image>();
    EXPECT_EQ(coin->type, Image::Type::Filled);
    EXPECT_FLOAT_EQ(coin->fillAmount, 0.5f);
    EXPECT_EQ(coin->fillOrigin, 1);
    EXPECT_EQ(coin->sprite, coinSprite) << "sprites are named and resolved";
    coin->SetNativeSize();
    EXPECT_EQ(coin->rectTransform()->rect().size(), Vector2(48, 40));
}

TEST_F(TextTest, TypewriterRevealsRichTextWithWholeTags) {
    auto* tips = Node("tips", nullptr, {}, {400, 60})->AddComponent<Text>();
    tips->fontSize = 10;
    DOText(*tips, "Tap <color=#ffff00>here</color>!", 1.0f).SetEase(Ease::Linear);
    std::vector<std::string> seen;
    for (int i = 0; i < 12; ++i) {
        // 12 frames of 0.1 s cover the 1 s tween with some to spare. A text is stored only when it
        // differs from the one before, so repeated frames do not count as steps.
        runtime.RunFrames(1, 0.1f);
        if (seen.empty() || seen.back() != tips->text) seen.push_back(tips->text);
    }
    EXPECT_EQ(tips->text, "Tap <color=#ffff00>here</color>!");
    for (const std::string& step : seen) {
        // Every step is well-formed markup: the visible text is a prefix of the whole.
        EXPECT_EQ(RichText::StripTags(step),
                  std::string("Tap here!").substr(0, RichText::StripTags(step).size()))
            << step;
        // The opening and the closing tag must appear in the same step; one without the other
        // would be broken markup.
        EXPECT_EQ(step.find("<col") != std::string::npos,
                  step.find("</color>") != std::string::npos)
            << step;
    }
    EXPECT_GE(seen.size(), 8u);
}

}  // namespace
