/*
 * Pins the colour type's arithmetic, its byte and hex conversions and its printed form. Float
 * components may leave the 0 to 1 range during arithmetic and are brought back into range when
 * turned into bytes. Hex parsing reports success through its return value and writes the colour
 * through an output argument.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/color.h"

namespace engine {
namespace {

TEST(Color, DefaultsAndNamedColours) {
    EXPECT_EQ(Color(), Color::White());
    EXPECT_EQ(Color::Clear().a, 0);
    EXPECT_EQ(Color::Black(), Color(0, 0, 0, 1));
    EXPECT_EQ(Color::Red(), Color(1, 0, 0));
    EXPECT_EQ(Color::Gray(), Color(0.5f, 0.5f, 0.5f));
    EXPECT_NE(Color::Green(), Color::Blue());
    EXPECT_EQ(Color::Yellow(), Color(1, 1, 0));
}

TEST(Color, Arithmetic) {
    const Color a{0.2f, 0.4f, 0.6f, 1};
    EXPECT_EQ(a * Color(0.5f, 0.5f, 0.5f, 0.5f), Color(0.1f, 0.2f, 0.3f, 0.5f));
    // Arithmetic does not clamp: blue becomes 1.2 and alpha 2. Alpha takes part like the other
    // components, which is why white minus red below has alpha 0.
    EXPECT_EQ(a * 2, Color(0.4f, 0.8f, 1.2f, 2));
    EXPECT_EQ(2 * a, a * 2);
    EXPECT_EQ(a / 2, Color(0.1f, 0.2f, 0.3f, 0.5f));
    EXPECT_EQ(a + Color::Clear(), a);
    EXPECT_EQ(Color::White() - Color::Red(), Color(0, 1, 1, 0));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    // The blend factor is clamped, so 4 acts as 1.
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 4), Color::White());
    EXPECT_EQ(a.WithAlpha(0.25f), Color(0.2f, 0.4f, 0.6f, 0.25f));
}

TEST(Color, BytesRoundTrip) {
    const Color c = Color::FromBytes(255, 128, 0, 64);
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(c.a, 64 / 255.0f);
    EXPECT_EQ(c.ToBytes(), (std::array<uint8_t, 4>{255, 128, 0, 64}));
    EXPECT_EQ(Color::FromBytes(1, 2, 3).a, 1);
    // Out-of-range components clamp instead of wrapping.
    EXPECT_EQ(Color(2, -1, 0.5f, 1).ToBytes(), (std::array<uint8_t, 4>{255, 0, 128, 255}));
    // A byte divided by 255 and multiplied back can land just below the whole number, so
    // conversion has to round rather than truncate.
    for (int v = 0; v < 256; ++v) {
        const auto b = static_cast<uint8_t>(v);
        ASSERT_EQ(Color::FromBytes(b, b, b, b).ToBytes()[0], b);
    }
}

TEST(Color, FromHex) {
    struct Case {
        const char* text;
        bool ok;
        std::array<uint8_t, 4> bytes;
    };
    // Accepted text is a hash with six or eight hex digits in either case; six digits give alpha
    // 255.
    const Case cases[] = {
        {"#ff8000", true, {255, 128, 0, 255}},
        {"#FF8000", true, {255, 128, 0, 255}},
        {"#0a0B0c40", true, {10, 11, 12, 64}},
        {"#000000", true, {0, 0, 0, 255}},
        {"ff8000", false, {}},
        {"#ff800", false, {}},
        {"#ff80000", false, {}},
        {"#gg8000", false, {}},
        {"#ff 000", false, {}},
        {"", false, {}},
        {"#", false, {}},
    };
    for (const auto& c : cases) {
        // Starts from a colour that no accepted row produces, so a failed parse that wrote to the
        // output would show.
        Color out = Color::Magenta();
        EXPECT_EQ(Color::FromHex(c.text, out), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(out.ToBytes(), c.bytes) << c.text;
        } else {
            EXPECT_EQ(out, Color::Magenta()) << "failed parse must leave the colour: " << c.text;
        }
    }
    Color parsed;
    ASSERT_TRUE(Color::FromHex(Color::FromBytes(1, 2, 254, 9).ToHex(), parsed));
    EXPECT_EQ(parsed.ToHex(), "#0102fe09");
}

TEST(Color, Streams) {
    std::ostringstream out;
    out << Color(1, 0.5f, 0, 1);
    EXPECT_EQ(out.str(), "RGBA(1, 0.5, 0, 1)");
}

}  // namespace
}  // namespace engine
