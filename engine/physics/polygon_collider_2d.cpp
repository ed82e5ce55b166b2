/*
 * Builds a collider's geometry from an outline; SetPoints stores points unchecked, and problems
 * surface through BuildGeometry's error.
 */
#include "engine/physics/polygon_collider_2d.h"

#include "engine/physics/internal/collider_geometry.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

bool PolygonCollider2D::BuildGeometry(const Affine2D& toBody, ColliderGeometry& out,
                                      std::string& error) const {
    // Works on a copy, so rebuilding never adds the offset twice.
    std::vector<Vector2> outline = points_;
    for (Vector2& p : outline) p += offset();
    return BuildPolygonGeometry(toBody, outline, out, error);
}

}  // namespace engine
