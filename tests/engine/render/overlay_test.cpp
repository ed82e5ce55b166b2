/*
 * Checks overlays, which are callbacks that paint on a Canvas2D in screen pixels over the cameras'
 * picture. Tests register callbacks with the renderer, run frames and read pixels back. The
 * callbacks capture locals by reference, so values they write are ready only after a drawn frame,
 * and changes to what they read show up in the next one. The last tests cover frames drawn on
 * request and a renderer whose target is closed.
 */
#include <cstdio>

#include "engine/render/canvas2d.h"
#include "engine/render/sprite.h"
#include "render_fixture.h"

using namespace engine;

namespace {

class OverlayTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        MakeOrthoCamera(Color::Black());
    }
};

TEST_F(OverlayTest, OverlaysDrawInScreenPixelsFromTheBottomLeftInOrder) {
    std::vector<int> calls;
    // Registered first but with the higher order of 10, so it runs after the overlay of order 0
    // and green covers red where the two overlap.
    renderer->AddOverlay(
        [&](Canvas2D& c) {
            calls.push_back(2);
            c.FillRect({0, 0, 20, 10}, Color::Green());
        },
        10);
    const auto first = renderer->AddOverlay(
        [&](Canvas2D& c) {
            calls.push_back(1);
            c.FillRect({0, 0, 40, 40}, Color::Red());
        },
        0);
    Frame();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_PIXEL(5, 5, Color::Green());
    EXPECT_PIXEL(30, 30, Color::Red());
    EXPECT_PIXEL(30, kHeight - 5, Color::Black());
    renderer->RemoveOverlay(first);
    calls.clear();
    Frame();
    EXPECT_EQ(calls, (std::vector<int>{2}));
    EXPECT_PIXEL(30, 30, Color::Black());
}

TEST_F(OverlayTest, TransformsAndClipsApply) {
    renderer->AddOverlay([](Canvas2D& c) {
        // A 20 x 20 square turned 45 degrees about its centre at (100, 100), scaled twice.
        c.PushTransform(Affine2D::TRS({100, 100}, 45, {2, 2}));
        // The rect is centred on the local origin so that it turns about its own centre. Half its
        // diagonal is 10 * sqrt(2) * 2, about 28.3 pixels: 26 straight up is inside, while 20
        // right and 20 up is outside, since 20 + 20 exceeds 28.3.
        c.FillRect({-10, -10, 20, 20}, Color::Blue());
        // Popped before the clip is pushed, so the clip and the yellow rect are given in plain
        // screen pixels.
        c.PopTransform();
        c.PushClip({200, 0, 50, 50});
        // The rect spans x 180 to 280 and y 0 to 100, the clip x 200 to 250 and y 0 to 50; only
        // their overlap is painted.
        c.FillRect({180, 0, 100, 100}, Color::Yellow());
        c.PopClip();
    });
    Frame();
    EXPECT_PIXEL(100, 100 + 26, Color::Blue()) << "the turned square's corner points up";
    EXPECT_PIXEL(100 + 20, 100 + 20, Color::Black());
    EXPECT_PIXEL(210, 10, Color::Yellow());
    EXPECT_PIXEL(190, 10, Color::Black()) << "clipped";
    EXPECT_PIXEL(210, 60, Color::Black()) << "clipped";
}

TEST_F(OverlayTest, SpritesAndTextInScreenSpace) {
    auto sprite = Solid(Color::Magenta(), 8, 8);
    Vector2 measured;
    renderer->AddOverlay([&](Canvas2D& c) {
        c.DrawSprite(*sprite, {10, 10, 40, 20}, Color::White());
        TextStyle style;
        style.size = 30;
        style.horizontal = HorizontalAlign::Center;
        style.vertical = VerticalAlign::Middle;
        c.DrawText("OK", {100, 100, 200, 100}, style);
        measured = c.MeasureText("OK", 30);
    });
    Frame();
    // The 8 x 8 sprite is stretched to the 40 x 20 rect, so it reaches from x = 10 to x = 50.
    EXPECT_PIXEL(45, 25, Color::Magenta());
    EXPECT_PIXEL(55, 25, Color::Black());
    EXPECT_GT(measured.x, 20);
    int lit = 0, outside = 0;
    for (int y = 100; y < 200; ++y)
        for (int x = 100; x < 300; ++x) {
            const bool bright = renderer->ReadPixel(x, y).g > 0.5f;
            // The box's centre is (100 + 200 / 2, 100 + 100 / 2) = (200, 150). One pixel of slack
            // is allowed on each side of the measured size.
            const bool inCentre =
                std::abs(x - 200) <= measured.x / 2 + 1 && std::abs(y - 150) <= measured.y / 2 + 1;
            lit += bright;
            outside += bright && !inCentre;
        }
    // Without a minimum of lit pixels, the check for stray ones would also pass on an empty box.
    EXPECT_GT(lit, 30);
    EXPECT_EQ(outside, 0) << "centred text stays in the middle of its box";
}

TEST_F(OverlayTest, FramesCanBeDrawnOnRequestOnly) {
    Color fill = Color::Red();
    renderer->AddOverlay([&](Canvas2D& c) { c.FillRect({0, 0, 10, 10}, fill); });
    renderer->SetDrawEveryFrame(false);
    Frame();
    EXPECT_PIXEL(5, 5, Color::Black()) << "nothing drawn yet";
    renderer->RequestFrame();
    Frame();
    EXPECT_PIXEL(5, 5, Color::Red());
    // The next drawn frame would paint green, so the pixel staying red proves that one request
    // pays for one frame only.
    fill = Color::Green();
    Frame();
    EXPECT_PIXEL(5, 5, Color::Red()) << "the last drawn frame stays";
    const std::string path = TestTempPath("on_request.png");
    ASSERT_TRUE(renderer->Screenshot(path));
    Frame();
    EXPECT_PIXEL(5, 5, Color::Green()) << "a pending screenshot draws the next frame";
    std::remove(path.c_str());
}

TEST_F(OverlayTest, NoTargetMeansNothingDrawsAndNothingFails) {
    renderer->Close();
    int calls = 0;
    renderer->AddOverlay([&](Canvas2D&) { ++calls; });
    Frame();
    EXPECT_EQ(calls, 0);
    LogCapture log;
    EXPECT_FALSE(renderer->Screenshot(TestTempPath("none.png")));
    // Without a target a read gives Clear.
    EXPECT_EQ(renderer->ReadPixel(0, 0), Color::Clear());
}

}  // namespace
