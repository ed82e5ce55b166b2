#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/clip_binding.h"
#include "engine/core/component.h"

namespace engine {

class AnimationClip;
struct AnimationEvent;

// Base of the components that the scene's AnimatorSystem advances once per frame, in creation
// order, in the animator phase (headless runs included): the Animator and the simple Animation
// player.
class AnimatedComponent : public Component {
public:
    // Registers with the scene's AnimatorSystem; overrides must call it.
    void Awake() override;
    // One frame of `deltaTime` scaled seconds: play, fire events, write curves.
    virtual void Advance(float deltaTime) = 0;

protected:
    // The clip's curves bound on this object, resolved on first use and kept.
    ClipBinding& BindingFor(const std::shared_ptr<const AnimationClip>& clip);
    // Forgets every binding (the object tree or the clips changed).
    void ClearBindings() { bindings_.clear(); }
    // Calls the event's method on every component of this object that has it (by registered name),
    // passing the event's argument to methods that take one. Warns once per method nobody handles.
    void SendEvent(const AnimationClip& clip, const AnimationEvent& event);
    // "Animator on 'Root/Fighter'", for messages.
    std::string Describe() const;
    virtual const char* KindName() const = 0;

private:
    std::vector<std::pair<std::shared_ptr<const AnimationClip>, ClipBinding>> bindings_;
    std::vector<std::string> unhandled_;
};

}  // namespace engine
