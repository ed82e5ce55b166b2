/*
 * Builds a 2D map from move, turn and scale, measures its axis lengths and compares two maps entry
 * by entry.
 */
#include "engine/core/affine2d.h"

#include <cmath>

#include "engine/core/mathf.h"

namespace engine {

Affine2D Affine2D::TRS(const Vector2& t, float degrees, const Vector2& s) {
    const float r = degrees * Mathf::Deg2Rad;
    const float cs = std::cos(r), sn = std::sin(r);
    // Each column is a scaled, rotated axis: 90 degrees with scale (2, 3) gives about (0, 2) and
    // (-3, 0).
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

float Affine2D::ScaleX() const {
    // A length has no sign, so a mirrored axis with s.x = -2 reports 2.
    return std::sqrt(a * a + b * b);
}

float Affine2D::ScaleY() const {
    return std::sqrt(c * c + d * d);
}

bool Affine2D::NearlyEquals(const Affine2D& o, float tolerance) const {
    return std::fabs(a - o.a) <= tolerance && std::fabs(b - o.b) <= tolerance &&
           std::fabs(c - o.c) <= tolerance && std::fabs(d - o.d) <= tolerance &&
           std::fabs(tx - o.tx) <= tolerance && std::fabs(ty - o.ty) <= tolerance;
}

}  // namespace engine
