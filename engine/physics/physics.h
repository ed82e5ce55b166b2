#pragma once

#include <limits>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/ray.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

// 3D ray casts against the mesh colliders of the current scene. A ray with a zero or non-finite
// direction or origin, or a maxDistance that is not above 0, hits nothing.
class Physics {
public:
    static constexpr LayerMask kDefaultRaycastLayers = LayerMask::All();

    // The nearest hit on an enabled collider of an active object on a layer in `mask`.
    static bool Raycast(const Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        LayerMask mask = kDefaultRaycastLayers);
    // One hit per collider (its nearest), near to far; equal distances in collider creation order.
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
        LayerMask mask = kDefaultRaycastLayers);
};

}  // namespace engine
