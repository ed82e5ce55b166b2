/*
 * Follows a sprite from PNG bytes or a template to pixels on screen, and checks how a renderer's
 * material picks the overlays drawn over it. EncodePng supplies test images, Parse turns JSON into
 * a template, and Sprite's static resolver maps the names in it to sprites when an object is
 * instantiated. Clones share the sprite but get a material of their own.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/template.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"

using namespace engine;

namespace {

std::vector<uint8_t> EncodePng(const Color& left, const Color& right, int w, int h) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto b = (x < w / 2 ? left : right).ToBytes();
            std::copy(b.begin(), b.end(), rgba.begin() + (static_cast<size_t>(y) * w + x) * 4);
        }
    auto tex = Texture::FromPixels(w, h, rgba);
    SDL_RWops* rw = SDL_RWFromFile((TestTempPath("sprite_test.png")).c_str(), "wb");
    // The last argument makes SDL_image close the stream, so the file is complete before it is
    // opened for reading.
    IMG_SavePNG_RW(tex->surface(), rw, 1);
    SDL_RWops* in = SDL_RWFromFile((TestTempPath("sprite_test.png")).c_str(), "rb");
    std::vector<uint8_t> bytes(static_cast<size_t>(SDL_RWsize(in)));
    SDL_RWread(in, bytes.data(), 1, bytes.size());
    SDL_RWclose(in);
    return bytes;
}

class SpriteTest : public RenderFixture {
protected:
    // The resolver is static, and one test installs a lambda that refers to its local sprite, so
    // it must not stay for the next test.
    void TearDown() override { Sprite::SetResolver(nullptr); }

    std::shared_ptr<Template> Parse(const std::string& text) {
        std::string error;
        auto tpl = Template::Parse("test", text, &error);
        // EXPECT rather than ASSERT, which cannot be used in a function returning a value; on
        // failure null is returned.
        EXPECT_TRUE(tpl) << error;
        return tpl;
    }
};

TEST_F(SpriteTest, DecodesPngBytesWithPivotAndPixelsPerUnit) {
    const auto bytes = EncodePng(Color::Red(), Color::Blue(), 40, 20);
    // 40 x 20 pixels at 20 per unit make 2 x 1 units, with the colours meeting at x = 1. On screen
    // that covers 48 x 24 pixels, as the camera shows 24 per unit whatever the sprite's own scale.
    auto sprite = Sprite::FromPngBytes(bytes, "flag", 20.0f, {0, 0});
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name(), "flag");
    EXPECT_EQ(sprite->texture()->width(), 40);
    EXPECT_FLOAT_EQ(sprite->size().x, 2.0f);
    EXPECT_FLOAT_EQ(sprite->size().y, 1.0f);
    EXPECT_TRUE(Near(sprite->texture()->GetPixel(5, 5), Color::Red()));
    EXPECT_TRUE(Near(sprite->texture()->GetPixel(35, 5), Color::Blue()));
    // Pivot at the bottom-left corner: the sprite extends right and up from its object.
    MakeOrthoCamera();
    auto* sr = runtime.scene().CreateGameObject("Flag")->AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    Frame();
    EXPECT_PIXEL(PxX(0.5f), PxY(0.5f), Color::Red());
    EXPECT_PIXEL(PxX(1.5f), PxY(0.5f), Color::Blue());
    EXPECT_PIXEL(PxX(-0.5f), PxY(0.5f), Color::Black());
}

TEST_F(SpriteTest, DamagedBytesFailWithAMessage) {
    auto bytes = EncodePng(Color::Red(), Color::Blue(), 8, 8);
    // Half the file keeps the PNG signature, so unlike the other two this case cannot be told from
    // its first bytes.
    bytes.resize(bytes.size() / 2);
    const std::vector<uint8_t> notPng = {'G', 'I', 'F', '8', '9', 'a', 0, 0};
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
    };
    const Case cases[] = {{"truncated", bytes}, {"not a PNG", notPng}, {"empty", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        std::string error;
        EXPECT_FALSE(Sprite::FromPngBytes(c.data, "broken", 100, {0.5f, 0.5f}, &error));
        EXPECT_NE(error.find("broken"), std::string::npos) << error;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "broken"));
    }
}

TEST_F(SpriteTest, TemplatesNameSpritesThroughTheResolver) {
    auto red = Solid(Color::Red());
    red->SetName("red");
    // The lambda captures by reference, so red has to outlive every Instantiate that looks a name
    // up.
    Sprite::SetResolver([&](const std::string& name) { return name == "red" ? red : nullptr; });
    auto tpl = Parse(R"({"name": "Thing", "components": [{"type": "SpriteRenderer", "sprite": "red",
        "flipX": true, "sortingOrder": 4, "color": "#80ff80ff",
        "material": {"keywords": ["HURT"], "floats": [{"name": "_Wound", "value": 0.5}]}}]})");
    auto go = runtime.scene().Instantiate(*tpl);
    ASSERT_TRUE(go);
    auto* sr = go->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sr->sprite, red);
    EXPECT_TRUE(sr->flipX);
    EXPECT_EQ(sr->sortingOrder, 4);
    EXPECT_TRUE(sr->material.IsKeywordEnabled("HURT"));
    EXPECT_FLOAT_EQ(sr->material.GetFloat("_Wound"), 0.5f);
    // A clone shares the sprite, also one the resolver does not know.
    sr->sprite = Solid(Color::Green());
    auto copy = runtime.scene().Instantiate(*go);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetComponent<SpriteRenderer>()->sprite, sr->sprite);
    EXPECT_TRUE(copy->GetComponent<SpriteRenderer>()->material.IsKeywordEnabled("HURT"));
}

TEST_F(SpriteTest, MissingSpriteNameIsReportedAndTheObjectStillLoads) {
    Sprite::SetResolver([](const std::string&) { return nullptr; });
    LogCapture log;
    auto tpl = Parse(
        R"({"name": "Thing", "components": [{"type": "SpriteRenderer", "sprite": "no_such_sprite"}]})");
    auto go = runtime.scene().Instantiate(*tpl);
    ASSERT_TRUE(go);
    // An unknown name only costs the sprite, while a value of the wrong type, as in the next test,
    // stops the whole object.
    EXPECT_FALSE(go->GetComponent<SpriteRenderer>()->sprite);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no_such_sprite"));
}

TEST_F(SpriteTest, WrongSpriteFieldTypeFailsTheTemplate) {
    LogCapture log;
    // The template itself still parses; the field's type is checked when the object is made.
    auto tpl =
        Parse(R"({"name": "Thing", "components": [{"type": "SpriteRenderer", "sprite": 12}]})");
    std::string error;
    EXPECT_FALSE(runtime.scene().Instantiate(*tpl, nullptr, &error));
    EXPECT_NE(error.find("sprite"), std::string::npos) << error;
}

TEST_F(SpriteTest, MaterialKeywordsAndFloatsSelectOverlays) {
    MakeOrthoCamera();
    auto* sr = runtime.scene().CreateGameObject("Limb")->AddComponent<SpriteRenderer>();
    sr->sprite = Solid(Color::Blue(), 48, 48);
    // The overlays are 1 x 1 unit on a 2 x 2 base, so (0, 0) reads an overlay and (0.8, 0.8) the
    // base. The first needs just its keyword, the second its keyword and a _Heavy other than 0.
    sr->material.overlays = {{Solid(Color::Red()), "LIGHT_WOUND", "", Color::White()},
                             {Solid(Color::Green()), "HEAVY_WOUND", "_Heavy", Color::White()}};
    Frame();
    EXPECT_PIXEL(PxX(0), PxY(0), Color::Blue());
    sr->material.EnableKeyword("LIGHT_WOUND");
    Frame();
    EXPECT_PIXEL(PxX(0), PxY(0), Color::Red());
    EXPECT_PIXEL(PxX(0.8f), PxY(0.8f), Color::Blue()) << "an overlay keeps its own size";
    sr->material.EnableKeyword("HEAVY_WOUND");
    sr->material.SetFloat("_Heavy", 0);
    Frame();
    EXPECT_PIXEL(PxX(0), PxY(0), Color::Red()) << "a zero float hides its overlay";
    sr->material.SetFloat("_Heavy", 1);
    Frame();
    // Both overlays are on now; the later entry is drawn on top.
    EXPECT_PIXEL(PxX(0), PxY(0), Color::Green());
    sr->material.DisableKeyword("HEAVY_WOUND");
    sr->material.DisableKeyword("LIGHT_WOUND");
    EXPECT_FALSE(sr->material.IsKeywordEnabled("LIGHT_WOUND"));
    // The colour property tints base and overlays.
    sr->material.SetColor(sr->material.colorProperty, Color::Black());
    Frame();
    EXPECT_PIXEL(PxX(0), PxY(0), Color::Black());
    EXPECT_TRUE(sr->material.HasColor("_Color"));
    EXPECT_FALSE(sr->material.HasFloat("_Other"));
    EXPECT_FLOAT_EQ(sr->material.GetFloat("_Other"), 0);
}

TEST_F(SpriteTest, EachRendererOwnsItsMaterial) {
    auto* a = runtime.scene().CreateGameObject("A")->AddComponent<SpriteRenderer>();
    auto copy = runtime.scene().Instantiate(*a->gameObject());
    auto* b = copy->GetComponent<SpriteRenderer>();
    // Set after the copy was made, so a material shared between the two would show the keyword in
    // b.
    a->material.EnableKeyword("X");
    EXPECT_FALSE(b->material.IsKeywordEnabled("X"));
}

}  // namespace
