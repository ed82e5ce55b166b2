#pragma once

#include "engine/core/affine2d.h"
#include "engine/core/vector2.h"

namespace engine {

class Transform;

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
