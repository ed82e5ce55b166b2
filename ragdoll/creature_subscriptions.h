#pragma once

#include <cstddef>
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

    // Subscribes every creature on an active object of `system`'s scene not subscribed yet: their
    // limb contacts go to `system`'s `handler`. The creatures outlive a system that is being
    // removed, so its listener goes quiet at once.
    template <class System>
    void SubscribeNew(System& system,
                      void (System::*handler)(RagdollLimb*, const engine::Collision2D&)) {
        engine::Scene* scene = system.scene();
        if (!scene) return;
        const size_t first = CollectNew(*scene);
        if (first == creatures_.size()) return;  // the usual frame: nothing new, nothing to build
        engine::Ref<System> self(&system);
        AddListeners(first, [self, handler](RagdollLimb* limb, const engine::Collision2D& report) {
            if (self && !self->IsBeingDestroyed()) (self.get()->*handler)(limb, report);
        });
    }
    // Takes the listeners off the creatures that still exist (the system is going away).
    void UnsubscribeAll();

    const std::vector<engine::Ref<RagdollCreature>>& creatures() const { return creatures_; }

private:
    // Appends the creatures of `scene` met for the first time; returns the index of the first.
    size_t CollectNew(engine::Scene& scene);
    void AddListeners(size_t first, const Listener& listener);

    std::vector<engine::Ref<RagdollCreature>> creatures_;
    std::vector<engine::ListenerId> listenerIds_;
    std::unordered_set<uint64_t> seen_;  // instance ids: a new creature never reuses one
};

}  // namespace ragdoll
