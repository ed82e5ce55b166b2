/*
 * Turns two instance ids into one hashable key that is the same in either order: (7, 3) and (3, 7)
 * both give low 3, high 7.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

// An unordered pair of colliders, by instance id.
struct ColliderPair {
    uint64_t low = 0;
    uint64_t high = 0;

    ColliderPair() = default;
    ColliderPair(uint64_t a, uint64_t b) : low(a < b ? a : b), high(a < b ? b : a) {}
    bool operator==(const ColliderPair&) const = default;
};

struct ColliderPairHash {
    size_t operator()(const ColliderPair& p) const {
        return std::hash<uint64_t>()(p.low * 0x9E3779B97F4A7C15ull ^ p.high);
    }
};

}  // namespace engine
