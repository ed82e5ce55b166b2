#include "engine/core/random.h"

#include <algorithm>

namespace engine {

namespace {

uint32_t SplitMix32(uint32_t& s) {
    uint32_t z = (s += 0x9e3779b9u);
    z = (z ^ (z >> 16)) * 0x85ebca6bu;
    z = (z ^ (z >> 13)) * 0xc2b2ae35u;
    return z ^ (z >> 16);
}

constexpr uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

Random::Random(uint32_t seed) {
    SetSeed(seed);
}

void Random::SetSeed(uint32_t seed) {
    uint32_t s = seed;
    for (uint32_t& word : state_) word = SplitMix32(s);
    // xoshiro must not start from all zeros.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

uint32_t Random::NextUInt() {
    const uint32_t result = Rotl(state_[1] * 5u, 7) * 9u;
    const uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Reject the low 2^32 mod span outputs so every residue is equally likely.
    const uint32_t threshold = (0u - span) % span;
    uint32_t r = NextUInt();
    while (r < threshold) r = NextUInt();
    return static_cast<int>(static_cast<int64_t>(minInclusive) + r % span);
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float lo = std::min(minInclusive, maxInclusive);
    const float hi = std::max(minInclusive, maxInclusive);
    // The float product is exact in double, so the result is the same whether or not the compiler
    // fuses the multiply-add; the clamp catches the rounding that lands an ulp outside the bounds.
    const double span = static_cast<double>(maxInclusive - minInclusive);
    const float v = static_cast<float>(minInclusive + span * static_cast<double>(Value()));
    return std::clamp(v, lo, hi);
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches both 0 and 1.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        const float x = Value() * 2.0f - 1.0f;
        const float y = Value() * 2.0f - 1.0f;
        // Squares of floats are exact in double: the accept test cannot depend on fused arithmetic.
        const double x2 = static_cast<double>(x) * x;
        const double y2 = static_cast<double>(y) * y;
        if (x2 + y2 <= 1.0) return {x, y};
    }
}

Random& Random::Global() {
    static Random instance{0x5eed5eedu};
    return instance;
}

}  // namespace engine
