#pragma once

#include <vector>

#include "engine/physics/collider_2d.h"

namespace engine {

// A closed outline through `points` (moved by the offset). Concave outlines are split into convex
// pieces; fewer than three distinct points, collinear points or a crossing outline are reported.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

protected:
    bool BuildGeometry(const Affine2D& toBody, ColliderGeometry& out,
                       std::string& error) const override;

private:
    friend void RegisterPhysicsComponents();
    std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
