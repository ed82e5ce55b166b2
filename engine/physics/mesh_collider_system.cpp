/*
 * Keeps a list of mesh colliders without duplicates and hands out a filtered copy, so the list
 * itself may change while a caller loops over the result.
 */
#include "engine/physics/mesh_collider_system.h"

#include <algorithm>

#include "engine/physics/mesh_collider.h"

namespace engine {

void MeshColliderSystem::Add(MeshCollider* collider) {
    for (const Ref<MeshCollider>& c : colliders_)
        if (c.get() == collider) return;
    colliders_.emplace_back(collider);
}

void MeshColliderSystem::Remove(MeshCollider* collider) {
    // Sweeps out references that have gone null as well, so they don't pile up.
    std::erase_if(colliders_,
                  [&](const Ref<MeshCollider>& c) { return !c || c.get() == collider; });
}

std::vector<MeshCollider*> MeshColliderSystem::Colliders() const {
    std::vector<MeshCollider*> out;
    out.reserve(colliders_.size());
    for (const Ref<MeshCollider>& c : colliders_) {
        MeshCollider* collider = c.get();
        if (collider && collider->isActiveAndEnabled() && !collider->IsBeingDestroyed())
            out.push_back(collider);
    }
    return out;
}

}  // namespace engine
