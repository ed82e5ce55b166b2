#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/mesh_collider_system.h"

namespace engine {

namespace {

// Runs `fn(hit)` for each collider the ray meets (its nearest face); nothing runs for a ray or a
// distance that cannot hit anything.
template <class Fn>
void ForEachHit(const Ray& ray, float maxDistance, LayerMask mask, Fn&& fn) {
    if (!(maxDistance > 0) || !IsFinite(ray.origin) || !IsFinite(ray.direction)) return;
    // The distance is measured along a unit direction, whatever the caller put in the ray.
    const Vector3 direction = ray.direction.Normalized();
    if (direction.SqrMagnitude() == 0) return;
    Ray unit;
    unit.origin = ray.origin;
    unit.direction = direction;

    Scene* scene = Scene::Current();
    MeshColliderSystem* system = scene ? scene->FindSystem<MeshColliderSystem>() : nullptr;
    if (!system) return;
    for (MeshCollider* collider : system->Colliders()) {
        if (!mask.Contains(collider->gameObject()->layer())) continue;
        RaycastHit hit;
        if (collider->Raycast(unit, maxDistance, hit)) fn(hit);
    }
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask) {
    bool found = false;
    ForEachHit(ray, maxDistance, mask, [&](const RaycastHit& h) {
        // On a tie the earlier-made collider (lower InstanceId) wins.
        if (!found || h.distance < hit.distance ||
            (h.distance == hit.distance && h.collider->InstanceId() < hit.collider->InstanceId())) {
            hit = h;
            found = true;
        }
    });
    return found;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    std::vector<RaycastHit> hits;
    ForEachHit(ray, maxDistance, mask, [&](const RaycastHit& h) { hits.push_back(h); });
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->InstanceId() < b.collider->InstanceId();
    });
    return hits;
}

}  // namespace engine
