/*
 * Holds a circle's radius, reports a changed one through ShapeChanged, and passes it with the
 * offset to the shared circle builder.
 */
#include "engine/physics/circle_collider_2d.h"

#include "engine/physics/internal/collider_geometry.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

bool CircleCollider2D::BuildGeometry(const Affine2D& toBody, ColliderGeometry& out,
                                     std::string& error) const {
    return BuildCircleGeometry(toBody, offset(), radius_, out, error);
}

}  // namespace engine
