#pragma once

#include "engine/core/vector2.h"

namespace engine {

// An affine map of the plane: p -> (a c; b d) p + t. The renderer places 2D drawing with it and the
// physics layer carries collider shapes into their body's space with it.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static Affine2D Identity() { return {}; }
    // Scales, then rotates (degrees, counter-clockwise), then moves.
    static Affine2D TRS(const Vector2& translation, float degrees, const Vector2& scale);

    Vector2 Apply(const Vector2& p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    Vector2 ApplyLinear(const Vector2& v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    // Length of the images of the x and y unit vectors.
    float ScaleX() const;
    float ScaleY() const;
    bool NearlyEquals(const Affine2D& o, float tolerance) const;
};

// (m * n) applies n first.
inline Affine2D operator*(const Affine2D& m, const Affine2D& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
}

}  // namespace engine
