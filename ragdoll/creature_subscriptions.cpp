#include "ragdoll/creature_subscriptions.h"

#include "engine/core/scene.h"

namespace ragdoll {

void CreatureSubscriptions::SubscribeNew(engine::Scene& scene, const Listener& listener) {
    for (RagdollCreature* creature : scene.FindObjectsOfType<RagdollCreature>()) {
        if (!seen_.insert(creature->InstanceId()).second) continue;
        creatures_.emplace_back(creature);
        listenerIds_.push_back(creature->OnRagdollLimbCollisionEnter2D.AddListener(listener));
    }
}

void CreatureSubscriptions::UnsubscribeAll() {
    for (size_t i = 0; i < creatures_.size(); ++i)
        if (RagdollCreature* creature = creatures_[i].get())
            creature->OnRagdollLimbCollisionEnter2D.RemoveListener(listenerIds_[i]);
    listenerIds_.assign(listenerIds_.size(), 0);
}

}  // namespace ragdoll
