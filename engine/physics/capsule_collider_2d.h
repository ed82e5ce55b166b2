#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

// A rectangle of `size` with fully rounded ends along `direction`; as short as it is wide it is a
// circle.
class CapsuleCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(const Vector2& size);
    CapsuleDirection2D direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D direction);

protected:
    bool BuildGeometry(const Affine2D& toBody, ColliderGeometry& out,
                       std::string& error) const override;

private:
    friend void RegisterPhysicsComponents();
    Vector2 size_ = Vector2(0.5f, 1);
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
