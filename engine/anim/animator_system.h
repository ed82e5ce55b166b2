#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_system.h"

namespace engine {

class AnimatedComponent;

// Advances every animator and clip player of a scene once per frame, in the animator phase, by the
// scaled frame time, in creation order. Components join when they awake and leave when destroyed;
// disabled or inactive ones wait.
class AnimatorSystem : public SceneSystem {
public:
    void Add(AnimatedComponent* component);
    void Animators(Scene& scene) override;
    size_t size() const { return entries_.size() + pending_.size(); }

private:
    void Insert(AnimatedComponent* component);

    std::vector<Ref<AnimatedComponent>> entries_;
    // Joined while the phase runs (an event that instantiates an animated object).
    std::vector<Ref<AnimatedComponent>> pending_;
    bool running_ = false;
};

}  // namespace engine
