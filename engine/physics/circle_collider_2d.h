#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

// A circle of `radius` around the offset. Under a non-uniform world scale the larger axis wins.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    bool BuildGeometry(const Affine2D& toBody, ColliderGeometry& out,
                       std::string& error) const override;

private:
    friend void RegisterPhysicsComponents();
    float radius_ = 0.5f;
};

}  // namespace engine
