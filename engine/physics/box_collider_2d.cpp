/*
 * Describes a rectangle by its four corners around the offset and has the shared polygon builder
 * map them into the body's space.
 */
#include "engine/physics/box_collider_2d.h"

#include "engine/core/log.h"
#include "engine/physics/internal/collider_geometry.h"

namespace engine {

void BoxCollider2D::SetSize(const Vector2& size) {
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

bool BoxCollider2D::BuildGeometry(const Affine2D& toBody, ColliderGeometry& out,
                                  std::string& error) const {
    // Size (2, 1) with offset (1, 0) gives corners from (0, -0.5) to (2, 0.5).
    const Vector2 h = size_ * 0.5f;
    const Vector2 c = offset();
    if (!BuildPolygonGeometry(toBody,
                              {c + Vector2(-h.x, -h.y), c + Vector2(h.x, -h.y),
                               c + Vector2(h.x, h.y), c + Vector2(-h.x, h.y)},
                              out, error)) {
        // Replaces the polygon builder's message with one that names the size the user can change.
        error =
            Str("size (", size_.x, ", ", size_.y, ") has no area at the collider's world scale");
        return false;
    }
    return true;
}

}  // namespace engine
