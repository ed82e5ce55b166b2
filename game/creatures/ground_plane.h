#pragma once

#include <cmath>

#include "engine/core/vector3.h"

namespace game {

// Walkers go over the ground: their facings and the distances they judge leave out the height.
inline engine::Vector3 Flat(const engine::Vector3& v) {
    return {v.x, 0, v.z};
}

inline float GroundDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace game
