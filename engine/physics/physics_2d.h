#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/vector2.h"
#include "engine/physics/raycast_hit_2d.h"

namespace engine {

class Collider2D;
class PhysicsWorld2D;

// Queries and settings of the current scene's physics world. Queries see triggers too, take a
// layer mask (all layers by default) and return colliders in a stable order: by distance, then by
// creation order. Results are valid until the end of the frame.
class Physics2D {
public:
    static constexpr LayerMask kDefaultRaycastLayers = LayerMask::All();
    static constexpr float kMaxRayDistance = 10000.0f;

    // The current scene's world (created on first use); null without a current scene.
    static PhysicsWorld2D* world();

    static Vector2 gravity();
    static void SetGravity(const Vector2& gravity);

    // Every collider that overlaps the circle, nearest first (distance from the centre to the
    // shape).
    static std::vector<Collider2D*> OverlapCircleAll(const Vector2& center, float radius,
                                                     LayerMask mask = kDefaultRaycastLayers);
    // The same, keeping only the colliders that `accept` takes; it is asked before any geometry,
    // so a cheap test (a tag) spares the distance work for everything else.
    static std::vector<Collider2D*> OverlapCircleAll(
        const Vector2& center, float radius, LayerMask mask,
        const std::function<bool(Collider2D*)>& accept);
    static Collider2D* OverlapCircle(const Vector2& center, float radius,
                                     LayerMask mask = kDefaultRaycastLayers);
    // Whether any collider that `accept` takes (all when it is empty) overlaps the circle; stops
    // at the first, with no distances or sorting: for probes asked many times a frame.
    static bool OverlapCircleAny(const Vector2& center, float radius, LayerMask mask,
                                 const std::function<bool(Collider2D*)>& accept = {});
    // Colliders that contain the point, in creation order.
    static std::vector<Collider2D*> OverlapPointAll(const Vector2& point,
                                                    LayerMask mask = kDefaultRaycastLayers);
    static Collider2D* OverlapPoint(const Vector2& point, LayerMask mask = kDefaultRaycastLayers);

    // One hit per collider along the ray, nearest first. Colliders that contain the origin are hit
    // at distance 0; a zero-length ray (or direction) is a point query. Rays longer than
    // kMaxRayDistance are cut there.
    static std::vector<RaycastHit2D> RaycastAll(
        const Vector2& origin, const Vector2& direction,
        float distance = std::numeric_limits<float>::infinity(),
        LayerMask mask = kDefaultRaycastLayers);
    static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                LayerMask mask = kDefaultRaycastLayers);

    static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace engine
