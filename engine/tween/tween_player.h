#pragma once

#include <memory>
#include <vector>

#include "engine/core/scene_system.h"
#include "engine/tween/tween_core.h"

namespace engine {

class Object;

// Plays the scene's tweens and sequences in the Tweens phase of every frame (after Update and the
// routines, before the animators).
class TweenPlayer : public SceneSystem {
public:
    TweenPlayer() = default;
    ~TweenPlayer() override;

    // The player of the scene that `context` lives in (a component or game object), else of the
    // current scene; null without a scene.
    static TweenPlayer* For(const Object* context);

    // Takes a tween to play. Added during the Tweens phase, it starts with the next frame.
    void Play(std::shared_ptr<TweenCore> tween);
    // Ends every tween bound to `target`; returns how many.
    int KillTarget(const Object* target, bool complete = false);
    void KillAll(bool complete = false);
    // Free-standing tweens and sequences still playing.
    size_t ActiveCount() const;

    void Tweens(Scene& scene) override;

private:
    std::vector<std::shared_ptr<TweenCore>> playing_;
    std::vector<std::shared_ptr<TweenCore>> added_;  // during the Tweens phase
    bool updating_ = false;
};

}  // namespace engine
