#pragma once

#include <ostream>

#include "engine/core/vector2.h"
#include "engine/core/vector3.h"

namespace engine {

// Half-line from origin along a unit direction (normalised on construction; a zero direction stays
// zero, so every point of such a ray is its origin).
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();

    Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction)
        : origin(origin), direction(direction.Normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Ray2D {
    Vector2 origin;
    Vector2 direction = Vector2::Right();

    Ray2D() = default;
    Ray2D(const Vector2& origin, const Vector2& direction)
        : origin(origin), direction(direction.Normalized()) {}

    Vector2 GetPoint(float distance) const { return origin + direction * distance; }
};

inline std::ostream& operator<<(std::ostream& out, const Ray& r) {
    return out << "(origin:" << r.origin << ", direction:" << r.direction << ')';
}

inline std::ostream& operator<<(std::ostream& out, const Ray2D& r) {
    return out << "(origin:" << r.origin << ", direction:" << r.direction << ')';
}

}  // namespace engine
