#pragma once

#include <functional>
#include <unordered_set>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/physics/collision_2d.h"
#include "ragdoll/ragdoll_creature.h"

namespace engine {
class Scene;
}

namespace ragdoll {

// Adds one listener to the limb-contact event of every creature a scene-wide system meets, once per
// creature. Destroyed creatures stay in the list (their handles test as null).
class CreatureSubscriptions {
public:
    using Listener = std::function<void(RagdollLimb*, const engine::Collision2D&)>;

    // Subscribes every creature on an active object of `scene` not subscribed yet.
    void SubscribeNew(engine::Scene& scene, const Listener& listener);
    // Takes the listeners off the creatures that still exist (the system is going away).
    void UnsubscribeAll();

    const std::vector<engine::Ref<RagdollCreature>>& creatures() const { return creatures_; }

private:
    std::vector<engine::Ref<RagdollCreature>> creatures_;
    std::vector<engine::ListenerId> listenerIds_;
    std::unordered_set<uint64_t> seen_;  // instance ids: a new creature never reuses one
};

}  // namespace ragdoll
