/*
 * Holds a four-float colour with its arithmetic, blending and conversions. The operators work on
 * the raw floats and never clamp, so intermediate results may leave the nominal range; clamping is
 * left to Lerp's factor and to ToBytes. Alpha is treated as a fourth ordinary component throughout
 * the arithmetic.
 */
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string_view>

#include "engine/core/mathf.h"
#include "engine/core/vector4.h"

namespace engine {

// Linear RGBA colour, components nominally in [0, 1] (arithmetic may leave that range).
struct Color {
    // The defaults make a default-constructed colour opaque white, not transparent black.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 1, 0, 1}; }
    static constexpr Color Cyan() { return {0, 1, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // Dividing by 255 maps 255 to exactly 1, and 128 to about 0.502; ToBytes turns the result back
    // into the same byte.
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Components clamped to [0, 1] and rounded to the nearest byte.
    std::array<uint8_t, 4> ToBytes() const;
    // Parses "#rrggbb" or "#rrggbbaa" (hex digits of either case). On failure returns false and
    // leaves out unchanged.
    static bool FromHex(std::string_view text, Color& out);
    // "#rrggbbaa", lower case.
    std::string ToHex() const;

    // A t outside [0, 1] extrapolates: from 0.2 to 0.6 with t = 1.5 gives 0.8.
    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    // Clamps t, not the components, so endpoints outside [0, 1] still give results outside it.
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
};

// Alpha is summed too: two opaque colours give alpha 2, which stays so until something clamps it.
constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
// Component-wise product (tinting).
constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
// Scales alpha along with the rest, so halving an opaque colour also makes it half transparent;
// use WithAlpha afterwards to keep the old alpha.
constexpr Color operator*(const Color& c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
constexpr Color operator*(float s, const Color& c) {
    return c * s;
}
constexpr Color operator/(const Color& c, float s) {
    return {c.r / s, c.g / s, c.b / s, c.a / s};
}
// Exact float comparison without a tolerance, so colours reached by different arithmetic may
// differ, and a NaN component makes a colour unequal to itself.
constexpr bool operator==(const Color& x, const Color& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
constexpr bool operator!=(const Color& x, const Color& y) {
    return !(x == y);
}

inline std::ostream& operator<<(std::ostream& out, const Color& c) {
    return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

}  // namespace engine
