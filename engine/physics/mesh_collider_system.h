#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_system.h"

namespace engine {

class MeshCollider;

// The scene's enabled mesh colliders, in the order they were enabled, for 3D ray casts. Colliders
// join on OnEnable and leave on OnDisable and when destroyed.
class MeshColliderSystem : public SceneSystem {
public:
    void Add(MeshCollider* collider);
    void Remove(MeshCollider* collider);
    // Those that may be hit now: alive, enabled, on an active object and not being destroyed.
    std::vector<MeshCollider*> Colliders() const;

private:
    std::vector<Ref<MeshCollider>> colliders_;
};

}  // namespace engine
