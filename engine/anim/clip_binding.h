#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class AnimationClip;
class AnimationCurve;
class Component;
class GameObject;

// A clip's curves resolved on one animated object: each curve's component (through the component
// registry) and the float it drives, found once. Components destroyed later are skipped.
class ClipBinding {
public:
    // Curves whose object, component or field is missing are left out, each with one error that
    // names `owner` (the animator and its object), the clip and the curve.
    void Bind(const AnimationClip& clip, GameObject& root, const std::string& owner);
    // Writes every curve at `time` (seconds in the clip). A weight below 1 blends from the fields'
    // current values.
    void Apply(double time, float weight = 1);
    size_t channelCount() const { return channels_.size(); }

private:
    struct Channel {
        Ref<Component> component;
        float* field = nullptr;
        const AnimationCurve* curve = nullptr;
        int cursor = 0;
    };
    std::vector<Channel> channels_;
};

}  // namespace engine
