#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

// A rectangle of `size`, centred on the offset, in the object's own (scaled) space.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(const Vector2& size);

protected:
    bool BuildGeometry(const Affine2D& toBody, ColliderGeometry& out,
                       std::string& error) const override;

private:
    friend void RegisterPhysicsComponents();
    Vector2 size_ = Vector2(1, 1);
};

}  // namespace engine
