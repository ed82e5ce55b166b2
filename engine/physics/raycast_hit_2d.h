#pragma once

#include "engine/core/vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

// One hit of a ray. A ray that starts inside a collider hits it at distance 0, at the start point,
// with the normal facing back along the ray. Valid until the end of the frame.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Transform* transform = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    // Distance as a fraction of the ray's length (0 for a zero-length ray).
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
