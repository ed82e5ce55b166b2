#pragma once

#include "engine/core/vector2.h"

namespace engine {

class Transform;

// An affine map of the plane: p -> (a c; b d) p + t. Colliders use it to carry their shapes from
// their own transform's space into the space of the body they are attached to, which keeps world
// scale (negative too), mirroring and offsets from parents in one place.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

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

// The rigid 2D frame of a transform as a body sees it: the world position (x, y) and the world
// angle of its x axis in radians (mirroring included, scale excluded).
struct Frame2D {
    Vector2 position;
    float angle = 0;
};

Frame2D FrameOf(const Transform& t);

// The x/y part of the transform's world matrix, as a map from its local plane into the world.
Affine2D WorldMapOf(const Transform& t);

// The map from `t`'s local plane into the local space of a body whose frame is `body`.
Affine2D MapIntoFrame(const Transform& t, const Frame2D& body);

}  // namespace engine
