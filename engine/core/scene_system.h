#pragma once

namespace engine {

class Scene;

// A facility that takes part in the frame (physics world, renderer, tween player, animators,
// input). The scene calls each hook at its place in the frame, systems in the order they were
// added.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;

    virtual void Input(Scene&) {}
    // Inside each fixed step, after every FixedUpdate.
    virtual void FixedStep(Scene&) {}
    virtual void Tweens(Scene&) {}
    virtual void Animators(Scene&) {}
    virtual void Render(Scene&) {}
    virtual void PostRender(Scene&) {}
    // After deferred destruction.
    virtual void EndOfFrame(Scene&) {}
};

}  // namespace engine
