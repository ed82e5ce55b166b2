#pragma once

namespace engine {

// Implemented by a component that moves its object from the animator's root motion itself (an
// agent that steers, a body that must not be teleported). When an enabled one sits on the
// animator's object, the animator calls it after every advance and leaves the transform alone;
// Animator::deltaPosition(), rootPosition() and the rest hold this frame's motion.
class IAnimatorMoveHandler {
public:
    virtual ~IAnimatorMoveHandler() = default;
    virtual void OnAnimatorMove() = 0;
};

}  // namespace engine
