/*
 * Converts colours to bytes and to and from hex text. ToHex goes through ToBytes and so shares its
 * clamping and rounding, while FromHex gathers bytes and hands them to FromBytes.
 */
#include "engine/core/color.h"

#include <cmath>
#include <string>

namespace engine {

namespace {

uint8_t ToByte(float v) {
    // Clamping first keeps the product within 0 to 255, so the cast cannot wrap; 0.5 gives 127.5,
    // which lround takes to 128.
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::array<uint8_t, 4> Color::ToBytes() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

bool Color::FromHex(std::string_view text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts at 255, so the six-digit form gives an opaque colour.
    uint8_t bytes[4] = {0, 0, 0, 255};
    // Runs three times for 7 characters and four times for 9.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int hi = HexDigit(text[1 + i * 2]);
        const int lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return false;
        bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    out = FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

std::string Color::ToHex() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text = "#";
    for (uint8_t byte : ToBytes()) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

}  // namespace engine
