#pragma once

#include <ostream>

#include "engine/core/ray.h"
#include "engine/core/vector3.h"

namespace engine {

// The points p with Dot(normal, p) + distance == 0; normal has unit length. The positive side is
// the one the normal points to.
struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0;

    Plane() = default;
    Plane(const Vector3& normal, float distance);
    Plane(const Vector3& normal, const Vector3& point);
    // Through three points, normal by the right-hand rule (a -> b -> c counter-clockwise seen from
    // the positive side). Collinear points give a zero normal.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c);

    // Signed: positive on the normal's side.
    float GetDistanceToPoint(const Vector3& point) const;
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    bool SameSide(const Vector3& a, const Vector3& b) const;
    Vector3 ClosestPointOnPlane(const Vector3& point) const;
    // Distance along the ray to the plane. True for a hit at or ahead of the origin; false for a
    // ray parallel to the plane (enter = 0) or one pointing away (enter = the negative distance
    // behind the origin).
    bool Raycast(const Ray& ray, float& enter) const;
    Plane Flipped() const { return {-normal, -distance}; }
};

inline std::ostream& operator<<(std::ostream& out, const Plane& p) {
    return out << "(normal:" << p.normal << ", distance:" << p.distance << ')';
}

}  // namespace engine
