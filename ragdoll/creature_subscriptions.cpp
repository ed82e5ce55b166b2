/*
 * Keeps creatures_ and listenerIds_ parallel: AddListeners must follow CollectNew with the index
 * it returned, so that each id lands at its creature's position, which UnsubscribeAll relies on.
 */
#include "ragdoll/creature_subscriptions.h"

#include "engine/core/scene.h"

namespace ragdoll {

size_t CreatureSubscriptions::CollectNew(engine::Scene& scene) {
    const size_t first = creatures_.size();
    for (RagdollCreature* creature : scene.FindObjectsOfType<RagdollCreature>())
        if (seen_.insert(creature->InstanceId()).second) creatures_.emplace_back(creature);
    return first;
}

void CreatureSubscriptions::AddListeners(size_t first, const Listener& listener) {
    for (size_t i = first; i < creatures_.size(); ++i)
        listenerIds_.push_back(creatures_[i]->OnRagdollLimbCollisionEnter2D.AddListener(listener));
}

void CreatureSubscriptions::UnsubscribeAll() {
    for (size_t i = 0; i < creatures_.size(); ++i)
        if (RagdollCreature* creature = creatures_[i].get())
            creature->OnRagdollLimbCollisionEnter2D.RemoveListener(listenerIds_[i]);
    // Zeroed rather than cleared, so the lists keep equal lengths and a repeated call stays in
    // range.
    listenerIds_.assign(listenerIds_.size(), 0);
}

}  // namespace ragdoll
