/*
 * Collects build input in two lists: triangles, turned on the way in so that none faces down, and
 * boxes kept as their min and max corners. The field helpers lift 2D rectangles into the ground
 * plane and go through the same two add methods, so winding and extents are settled in one place.
 */
#include "engine/nav/nav_mesh_geometry.h"

#include <cmath>

namespace engine {

void NavMeshGeometry::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, int area) {
    // Recast walks on triangles whose (b - a) x (c - a) points up.
    if (Vector3::Cross(b - a, c - a).y < 0) {
        // Swapping b and c negates the cross product: a = (0, 0, 0), b = (1, 0, 0), c = (0, 0, 1)
        // gives (0, -1, 0), so a, c, b is stored.
        triangles_.push_back({a, c, b, area});
    } else {
        triangles_.push_back({a, b, c, area});
    }
}

void NavMeshGeometry::AddBox(const Vector3& center, const Vector3& size, int area) {
    // Taking absolute values keeps min at or below max when a size is negative.
    const Vector3 half{std::abs(size.x) / 2, std::abs(size.y) / 2, std::abs(size.z) / 2};
    boxes_.push_back({center - half, center + half, area});
}

void NavMeshGeometry::AddFieldRect(const Rect& field, float height, int area) {
    const Vector3 a = FieldToNav({field.xMin(), field.yMin()}, height);
    const Vector3 b = FieldToNav({field.xMax(), field.yMin()}, height);
    const Vector3 c = FieldToNav({field.xMax(), field.yMax()}, height);
    const Vector3 d = FieldToNav({field.xMin(), field.yMax()}, height);
    AddTriangle(a, b, c, area);
    AddTriangle(a, c, d, area);
}

void NavMeshGeometry::AddFieldObstacle(const Rect& field, float height, float floorHeight) {
    const Vector2 centre = field.center();
    // The centre is raised by half the height so the block rests on the floor: height 2 on floor 0
    // spans y 0 to 2.
    AddBox(FieldToNav(centre, floorHeight + height / 2), {field.width, height, field.height}, -1);
}

}  // namespace engine
