/*
 * Builds one small scene of sprites, particles, text, a mesh, a post-render line and a debug line,
 * renders a frame offscreen and compares chosen pixels with expected colours. BuildScene places
 * the objects and Probes lists where they must show, so the two have to change together. The same
 * probes run against the renderer's own pixels and against a PNG read back from disk. Separate
 * tests cover a failed save and how long debug lines live.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "engine/render/gl.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "render_fixture.h"

using namespace engine;

namespace {

// Draws a yellow line across part of the screen after the camera renders, in 0..1 screen units.
class SwipeLine : public Component, public PostRenderHandler {
public:
    void OnPostRender(Camera&) override {
        GL::PushMatrix();
        // LoadOrtho changes the matrix, hence the push and pop around it. On the 320 x 240 target
        // the line runs from x 16 to 80 at y 120, so the probe at (50, 120) hits it.
        GL::LoadOrtho();
        GL::Begin(GL::LINES);
        GL::SetColor(Color::Yellow());
        GL::Vertex3(0.05f, 0.5f, 0);
        GL::Vertex3(0.25f, 0.5f, 0);
        GL::End();
        GL::PopMatrix();
    }
};

// Left half red, right half blue: shows flips and turns.
std::shared_ptr<Sprite> TwoTone() {
    // 48 x 24 pixels at 24 per unit make a sprite of 2 x 1 units. Colour varies only along x, so
    // the result does not depend on row order.
    std::vector<uint8_t> rgba(48 * 24 * 4);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 48; ++x) {
            uint8_t* p = &rgba[(y * 48 + x) * 4];
            p[0] = x < 24 ? 255 : 0;
            p[1] = 0;
            p[2] = x < 24 ? 0 : 255;
            p[3] = 255;
        }
    return Sprite::Create(Texture::FromPixels(48, 24, rgba), 24.0f);
}

// Takes y from the bottom as ReadPixel does, while SDL rows start at the top: in an image 240
// high, y 0 is row 239. The surface must have 32-bit pixels; pitch counts bytes, hence the byte
// pointer.
Color SurfacePixel(SDL_Surface* s, int x, int yFromBottom) {
    const int y = s->h - 1 - yFromBottom;
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    uint8_t r, g, b, a;
    SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
    return Color::FromBytes(r, g, b, a);
}

class ScreenshotTest : public RenderFixture {
protected:
    void BuildScene() {
        Scene& scene = runtime.scene();
        Camera* main = MakeOrthoCamera();
        // Layer 8 is left to the mesh camera, whose mask is the exact opposite, so neither camera
        // draws the other's objects.
        main->cullingMask = ~(1 << 8);
        main->gameObject()->AddComponent<SwipeLine>();

        auto twoTone = TwoTone();
        auto* flipped = scene.CreateGameObject("Flipped")->AddComponent<SpriteRenderer>();
        flipped->transform()->SetPosition({-4, 3, 0});
        flipped->sprite = twoTone;
        flipped->flipX = true;

        auto* turned = scene.CreateGameObject("Turned")->AddComponent<SpriteRenderer>();
        turned->transform()->SetPosition({3.5f, 3, 0});
        // A quarter turn counter-clockwise brings the left, red half to the bottom and makes the
        // sprite 1 wide and 2 high.
        turned->transform()->SetEulerAngles({0, 0, 90});
        turned->sprite = twoTone;

        auto* burst = scene.CreateGameObject("Burst");
        // Inactive while it is set up, so the burst at time 0 is in place when the object becomes
        // active. With no speed, the particles stay on the probed spot.
        burst->SetActive(false);
        burst->transform()->SetPosition({-4, -3, 0});
        auto* ps = burst->AddComponent<ParticleSystem>();
        ps->startSpeed = 0;
        ps->startSize = 0.8f;
        ps->startLifetime = 5;
        ps->emissionRate = 0;
        ps->looping = false;
        ps->fadeOut = false;
        ps->startColor = Color::Green();
        ps->bursts = {{0, 3}};
        burst->SetActive(true);

        auto* label = scene.CreateGameObject("Label")->AddComponent<TextRenderer>();
        label->transform()->SetPosition({-1, 0.8f, 0});
        label->text = "Brawl";
        label->fontSize = 32;
        label->characterSize = 1.0f / 24.0f;

        auto* camGo = scene.CreateGameObject("Mesh Camera");
        camGo->transform()->SetPosition({100, 0, 3});
        auto* cam3d = camGo->AddComponent<Camera>();
        cam3d->orthographic = false;
        cam3d->fieldOfView = 60;
        cam3d->depth = 1;
        // The lower right quarter, pixels 160 to 319 by 0 to 119; its centre (240, 60) is where
        // the cube is probed.
        cam3d->rect = {0.5f, 0, 0.5f, 0.5f};
        cam3d->backgroundColor = Color(0.2f, 0.2f, 0.2f);
        cam3d->cullingMask = 1 << 8;

        auto* cube = scene.CreateGameObject("Cube");
        cube->SetLayer(8);
        cube->transform()->SetPosition({100, 0, 0});
        cube->AddComponent<MeshFilter>()->mesh = Mesh::Cube();
        cube->AddComponent<MeshRenderer>()->color = Color::Red();

        DebugDraw::Line({-6, -4.5f, 0}, {-1, -4.5f, 0}, Color::Cyan());
    }

    struct Probe {
        const char* what;
        int x, y;
        Color expected;
    };

    std::vector<Probe> Probes() const {
        // Front face of the cube, lit by the default light (ambient 0.35 + 0.65 * cos).
        const Vector3 toLight = -MeshRenderer::lightDirection;
        // A cosine of 0.5 would give 0.35 + 0.65 * 0.5 = 0.675. The dot product is not clamped, so
        // this holds only while the light falls on the +z face.
        const float lit =
            MeshRenderer::ambient + (1 - MeshRenderer::ambient) * Vector3::Dot({0, 0, 1}, toLight);
        // The turned sprite is also read at x 4.2, past its edge at 4.0 but inside the 2.5 to 4.5
        // it would cover unturned. The debug line at y -4.5 lies on the border of rows 11 and 12;
        // the lower one is read.
        return {
            {"background", 5, 235, Color::Black()},
            {"flipped sprite, left shows the blue half", PxX(-4.5f), PxY(3), Color::Blue()},
            {"flipped sprite, right shows the red half", PxX(-3.5f), PxY(3), Color::Red()},
            {"turned sprite, red half below", PxX(3.5f), PxY(2.5f), Color::Red()},
            {"turned sprite, blue half above", PxX(3.5f), PxY(3.5f), Color::Blue()},
            {"turned sprite is one unit wide", PxX(4.2f), PxY(3), Color::Black()},
            {"particle burst", PxX(-4), PxY(-3), Color::Green()},
            {"post-render line", 50, 120, Color::Yellow()},
            {"debug line", PxX(-3), PxY(-4.5f) - 1, Color::Cyan()},
            {"cube front face", 240, 60, Color(lit, 0, 0)},
            {"perspective camera background", 165, 5, Color(0.2f, 0.2f, 0.2f)},
        };
    }

    int BrightPixels(int x0, int y0, int x1, int y1) const {
        int bright = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (renderer->ReadPixel(x, y).r > 0.8f) ++bright;
        return bright;
    }
};

TEST_F(ScreenshotTest, SmallSceneMatchesProbePoints) {
    BuildScene();
    Frame();
    for (const Probe& p : Probes()) {
        SCOPED_TRACE(p.what);
        EXPECT_PIXEL(p.x, p.y, p.expected);
    }
    // The text around (-1, 0.8): glyph pixels and gaps between them.
    const int textPixels = BrightPixels(PxX(-2.5f), PxY(0.2f), PxX(0.5f), PxY(1.4f));
    EXPECT_GT(textPixels, 40);
    // The box is 72 x 29 = 2088 pixels, so fewer than 1044 may be bright, and a filled block
    // instead of glyphs would fail. The post-render line ends at x 80, left of the box.
    EXPECT_LT(textPixels, (PxX(0.5f) - PxX(-2.5f)) * (PxY(1.4f) - PxY(0.2f)) / 2);
    EXPECT_EQ(renderer->lastFrame().cameras, 2);
}

TEST_F(ScreenshotTest, PngFileHoldsTheSamePixels) {
    BuildScene();
    Frame();
    const std::string path = TestTempPath("render_screenshot.png");
    std::string error;
    ASSERT_TRUE(renderer->Screenshot(path, &error)) << error;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(argb, nullptr);
    EXPECT_EQ(argb->w, kWidth);
    EXPECT_EQ(argb->h, kHeight);
    for (const Probe& p : Probes()) {
        SCOPED_TRACE(p.what);
        EXPECT_TRUE(Near(SurfacePixel(argb, p.x, p.y), p.expected));
    }
    SDL_FreeSurface(argb);
    std::remove(path.c_str());
}

TEST_F(ScreenshotTest, ScreenshotToAnUnwritablePathFails) {
    BuildScene();
    Frame();
    LogCapture log;
    std::string error;
    EXPECT_FALSE(renderer->Screenshot("/nonexistent-dir/shot.png", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/nonexistent-dir/shot.png"));
}

TEST_F(ScreenshotTest, DebugLinesLastTheirDuration) {
    MakeOrthoCamera();
    DebugDraw::Line({-6, 0, 0}, {6, 0, 0}, Color::Red(), 0.1f);
    Frame();
    EXPECT_PIXEL(PxX(0), PxY(0) - 1, Color::Red());
    // After the first frame about 0.083 s of the line's 0.1 s remain; ten more frames reach 11 /
    // 60 = 0.183 s.
    runtime.RunFrames(10, 1.0f / 60.0f);
    EXPECT_PIXEL(PxX(0), PxY(0) - 1, Color::Black());
}

TEST_F(ScreenshotTest, HiddenDebugLinesAreNotDrawn) {
    MakeOrthoCamera();
    DebugDraw::SetShown(false);
    // One second outlasts both frames below, so the black pixel after showing again means the line
    // was not kept, rather than that it ran out.
    DebugDraw::Line({-6, 0, 0}, {6, 0, 0}, Color::Red(), 1.0f);
    Frame();
    EXPECT_PIXEL(PxX(0), PxY(0) - 1, Color::Black());
    DebugDraw::SetShown(true);
    Frame();
    EXPECT_PIXEL(PxX(0), PxY(0) - 1, Color::Black()) << "a line drawn while hidden is dropped";
    DebugDraw::Line({-6, 0, 0}, {6, 0, 0}, Color::Red());
    Frame();
    EXPECT_PIXEL(PxX(0), PxY(0) - 1, Color::Red());
}

}  // namespace
