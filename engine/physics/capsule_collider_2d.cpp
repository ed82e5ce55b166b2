/*
 * Holds a capsule's size and direction, reports real changes through ShapeChanged, and leaves the
 * geometry to the shared capsule builder.
 */
#include "engine/physics/capsule_collider_2d.h"

#include "engine/physics/internal/collider_geometry.h"

namespace engine {

void CapsuleCollider2D::SetSize(const Vector2& size) {
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    if (direction == direction_) return;
    direction_ = direction;
    ShapeChanged();
}

bool CapsuleCollider2D::BuildGeometry(const Affine2D& toBody, ColliderGeometry& out,
                                      std::string& error) const {
    // The builder takes a flag for vertical, so a direction value other than Horizontal counts as
    // vertical.
    return BuildCapsuleGeometry(toBody, offset(), size_,
                                direction_ != CapsuleDirection2D::Horizontal, out, error);
}

}  // namespace engine
