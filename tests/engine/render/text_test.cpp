/*
 * Checks text measurement, font choice and the placement of world text. Measuring needs no scene;
 * the last test renders a label and counts lit pixels on each side of its object. The font files
 * are static state, so a test that changes them has to set them again for those that follow.
 */
#include "engine/render/font_library.h"
#include "engine/render/text_renderer.h"
#include "render_fixture.h"

using namespace engine;

namespace {

class TextTest : public RenderFixture {};

TEST_F(TextTest, MeasureGrowsWithTextAndSize) {
    const Vector2 a = FontLibrary::Measure("Hi", 20);
    const Vector2 b = FontLibrary::Measure("Hi there", 20);
    const Vector2 c = FontLibrary::Measure("Hi", 40);
    EXPECT_GT(a.x, 0);
    EXPECT_GT(b.x, a.x);
    EXPECT_GT(c.y, a.y);
    EXPECT_EQ(FontLibrary::Measure("", 20), Vector2());
    const Vector2 two = FontLibrary::Measure("Hi\nthere", 20);
    EXPECT_GT(two.y, a.y * 1.5f) << "each line adds a line height";
}

TEST_F(TextTest, CjkTextUsesTheCjkFontWhenInstalled) {
    EXPECT_TRUE(FontLibrary::NeedsCjk("开始"));
    EXPECT_FALSE(FontLibrary::NeedsCjk("Start"));
    // The checks above depend on the text alone; those below need the font file.
    if (!FontLibrary::HasCjkFont()) GTEST_SKIP() << "no CJK font installed";
    EXPECT_NE(FontLibrary::Get(24, true), FontLibrary::Get(24, false));
    const Vector2 size = FontLibrary::Measure("开始游戏", 24);
    // Four full-width glyphs take about 96 pixels; the bound of 72 leaves room for differences
    // between fonts.
    EXPECT_GT(size.x, 24 * 3);
}

TEST_F(TextTest, MissingFontIsReportedOnceAndDrawsNothing) {
    FontLibrary::SetFontFiles("/nonexistent/font.ttf", "/nonexistent/cjk.ttc");
    LogCapture log;
    EXPECT_EQ(FontLibrary::Measure("abc", 20), Vector2());
    // A second size needs the same absent file again, yet must not log a second error.
    EXPECT_EQ(FontLibrary::Measure("abc", 21), Vector2());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("/nonexistent/font.ttf"));
    FontLibrary::SetFontFiles("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                              "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
}

TEST_F(TextTest, WorldTextIsAlignedAboutItsObject) {
    MakeOrthoCamera();
    auto* t = runtime.scene().CreateGameObject("Label")->AddComponent<TextRenderer>();
    t->text = "MMMM";
    t->fontSize = 40;
    t->characterSize = 1.0f / 24.0f;
    t->alignment = HorizontalAlign::Left;
    auto count = [&](int x0, int x1) {
        int n = 0;
        for (int y = PxY(-1); y < PxY(1); ++y)
            for (int x = x0; x < x1; ++x) n += renderer->ReadPixel(x, y).r > 0.5f;
        return n;
    };
    Frame();
    EXPECT_GT(count(PxX(0), PxX(3)), 50) << "left-aligned text runs to the right of its object";
    // The column next to the object's x is left out, since a smoothed glyph edge may touch it.
    EXPECT_EQ(count(PxX(-3), PxX(0) - 1), 0);
    t->alignment = HorizontalAlign::Right;
    Frame();
    EXPECT_EQ(count(PxX(0) + 1, PxX(3)), 0);
    EXPECT_GT(count(PxX(-3), PxX(0)), 50);
}

}  // namespace
