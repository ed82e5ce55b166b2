#include "engine/anim/animator_system.h"

#include <algorithm>

#include "engine/anim/animated_component.h"
#include "engine/core/time.h"

namespace engine {

void AnimatorSystem::Add(AnimatedComponent* component) {
    if (running_) {
        pending_.emplace_back(component);
    } else {
        Insert(component);
    }
}

// Instance ids grow with creation, so sorting by them keeps creation order for components that
// awake late (objects created inactive).
void AnimatorSystem::Insert(AnimatedComponent* component) {
    const uint64_t id = component->InstanceId();
    auto it = std::upper_bound(entries_.begin(), entries_.end(), id,
                               [](uint64_t v, const Ref<AnimatedComponent>& e) {
                                   AnimatedComponent* c = e.get();
                                   return c && v < c->InstanceId();
                               });
    entries_.insert(it, Ref<AnimatedComponent>(component));
}

void AnimatorSystem::Animators(Scene&) {
    const float delta = Time::deltaTime();
    running_ = true;
    bool dead = false;
    for (size_t i = 0; i < entries_.size(); ++i) {
        AnimatedComponent* c = entries_[i].get();
        if (!c) {
            dead = true;
            continue;
        }
        // An object destroyed this frame plays on no further: its events would act for it.
        if (c->isActiveAndEnabled() && !c->IsBeingDestroyed()) c->Advance(delta);
    }
    running_ = false;
    if (dead) std::erase_if(entries_, [](const Ref<AnimatedComponent>& e) { return !e.get(); });
    std::vector<Ref<AnimatedComponent>> joined;
    joined.swap(pending_);
    for (auto& r : joined)
        if (AnimatedComponent* c = r.get()) Insert(c);
}

}  // namespace engine
