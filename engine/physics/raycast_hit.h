#pragma once

#include "engine/core/vector3.h"

namespace engine {

class MeshCollider;

// Where a 3D ray met a mesh collider, in world space.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;  // unit, the surface's front side, facing the ray
    float distance = 0;
    MeshCollider* collider = nullptr;
    int triangleIndex = -1;  // the triangle's first index in Mesh::triangles, divided by 3
    // Weights of the triangle's three corners at the point (they add up to 1).
    Vector3 barycentricCoordinate;
};

}  // namespace engine
