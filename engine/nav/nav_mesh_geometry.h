#pragma once

#include <vector>

#include "engine/core/rect.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"

namespace engine {

// Navigation works in the engine's 3D space with y up: agents walk on surfaces that face up and
// their height is y. A 2D play field seen from above lies in the ground plane: field point (x, y)
// is navigation point (x, 0, y).
inline Vector3 FieldToNav(const Vector2& p, float height = 0) {
    return {p.x, height, p.y};
}
inline Vector2 NavToField(const Vector3& p) {
    return {p.x, p.z};
}

// Areas tell surfaces apart for queries (an area mask has bit n set for area n).
constexpr int kNavAreaWalkable = 0;
constexpr int kNavAreaCount = 16;
constexpr int kNavAllAreas = -1;

// Simple geometry to build a navigation mesh from: triangles and axis-aligned boxes. Walkable
// triangles are turned to face up whatever their winding; too steep ones stay unwalkable.
class NavMeshGeometry {
public:
    struct Triangle {
        Vector3 a, b, c;
        int area;  // -1: blocks, never walked on
    };
    struct Box {
        Vector3 min, max;
        int area;  // the area of its top face; -1: an obstacle
    };

    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c,
                     int area = kNavAreaWalkable);
    // A solid box; its top face is walkable in `area`, or not at all with -1.
    void AddBox(const Vector3& center, const Vector3& size, int area = -1);
    // A flat floor at `height` over a field rectangle.
    void AddFieldRect(const Rect& field, float height = 0, int area = kNavAreaWalkable);
    // A block standing on the field: agents walk around it.
    void AddFieldObstacle(const Rect& field, float height = 2, float floorHeight = 0);

    const std::vector<Triangle>& triangles() const { return triangles_; }
    const std::vector<Box>& boxes() const { return boxes_; }
    bool empty() const { return triangles_.empty() && boxes_.empty(); }

private:
    std::vector<Triangle> triangles_;
    std::vector<Box> boxes_;
};

}  // namespace engine
