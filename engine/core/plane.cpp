/*
 * Builds planes with a normalised normal and answers distance, side and ray queries, all derived
 * from the signed distance.
 */
#include "engine/core/plane.h"

#include <cmath>

namespace engine {

Plane::Plane(const Vector3& normal, float distance)
    : normal(normal.Normalized()), distance(distance) {}

// The normal member is declared before distance, so it is already normalised here; the raw
// parameter would scale the distance.
Plane::Plane(const Vector3& normal, const Vector3& point)
    : normal(normal.Normalized()), distance(-Vector3::Dot(this->normal, point)) {}

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c)
    : Plane(Vector3::Cross(b - a, c - a), a) {}

float Plane::GetDistanceToPoint(const Vector3& point) const {
    return Vector3::Dot(normal, point) + distance;
}

bool Plane::SameSide(const Vector3& a, const Vector3& b) const {
    const float da = GetDistanceToPoint(a);
    const float db = GetDistanceToPoint(b);
    // Points exactly on the plane count with the negative side, matching GetSide.
    return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
}

Vector3 Plane::ClosestPointOnPlane(const Vector3& point) const {
    return point - normal * GetDistanceToPoint(point);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction, normal);
    if (std::fabs(along) < Mathf::Epsilon) {
        enter = 0.0f;
        return false;
    }
    // From 5 above a floor, straight down: -5 / -1 = 5. The result is in multiples of the
    // direction's length.
    enter = -GetDistanceToPoint(ray.origin) / along;
    return enter >= 0.0f;
}

}  // namespace engine
