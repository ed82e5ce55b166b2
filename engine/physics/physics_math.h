#pragma once

#include <cmath>

#include "engine/core/mathf.h"
#include "engine/core/vector2.h"

namespace engine {

inline bool IsFinite(const Vector2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Brings an angle in radians into (-pi, pi].
inline float WrapRadians(float a) {
    a = std::remainder(a, 2.0f * Mathf::PI);
    return a <= -Mathf::PI ? a + 2.0f * Mathf::PI : a;
}

// Brings an angle in degrees into (-180, 180].
inline float WrapDegrees(float a) {
    a = std::remainder(a, 360.0f);
    return a <= -180.0f ? a + 360.0f : a;
}

}  // namespace engine
