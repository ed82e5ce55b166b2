#pragma once

#include <cstdint>

#include "engine/core/vector2.h"

namespace engine {

// Seeded pseudo-random source that yields the same sequence on every platform and compiler:
// xoshiro128** seeded through splitmix32, with its own (integer-only) range mapping instead of the
// standard library's implementation-defined distributions. Not thread-safe.
class Random {
public:
    explicit Random(uint32_t seed = 0);
    void SetSeed(uint32_t seed);

    // Next raw 32-bit output.
    uint32_t NextUInt();
    // Uniform in [minInclusive, maxExclusive) without modulo bias; minInclusive when the range is
    // empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [min, max] (either order of the bounds).
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform point in the unit disc (rejection sampling: no trigonometry, so no libm differences).
    Vector2 InsideUnitCircle();
    // True with the given probability.
    bool Chance(float probability) { return Value() < probability; }

    // Process-wide instance for gameplay that needs no seed of its own (main thread only).
    static Random& Global();

private:
    uint32_t state_[4];
};

}  // namespace engine
