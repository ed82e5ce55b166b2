#pragma once

#include <string>
#include <vector>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/core/vector2.h"
#include "engine/physics/frame_2d.h"

namespace engine {

// The Box2D shapes of one collider in the space of its body, checked so that Box2D's own asserts
// can never fire on them, plus the collider's mass properties at density 1 (computed from the
// outline itself, in double precision, so overlapping pieces are not counted twice).
struct ColliderGeometry {
    std::vector<b2CircleShape> circles;
    std::vector<b2PolygonShape> polygons;
    double area = 0;
    double centroidX = 0;
    double centroidY = 0;
    double inertia = 0;  // about the centroid, per unit density

    bool empty() const { return circles.empty() && polygons.empty(); }
};

// Each builder maps the shape through `map` (shape space -> body space) and fills `out`. On a
// degenerate shape it returns false and says why in `error`; `out` is then left empty.
bool BuildCircleGeometry(const Affine2D& map, const Vector2& center, float radius,
                         ColliderGeometry& out, std::string& error);
bool BuildCapsuleGeometry(const Affine2D& map, const Vector2& center, const Vector2& size,
                          bool vertical, ColliderGeometry& out, std::string& error);
// A closed outline, convex or not (a box is four corners). Concave outlines are split into
// triangles; a self-intersecting one falls back to its convex hull.
bool BuildPolygonGeometry(const Affine2D& map, const std::vector<Vector2>& outline,
                          ColliderGeometry& out, std::string& error);

}  // namespace engine
