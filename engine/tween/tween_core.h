#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"

namespace engine {

// The shared state behind a Tween or Sequence handle. Time is kept in whole ticks so a tween of
// duration d reaches its end value on exactly the frame where its elapsed time reaches d.
class TweenCore {
public:
    enum class State { Waiting, Running, Completed, Killed };

    virtual ~TweenCore() = default;

    // Advances a free-standing tween by `dt`; true once it has ended.
    bool Advance(Ticks dt);
    // Moves to `t` ticks after the tween was started (its delay included); true once it has ended.
    bool Seek(Ticks t);
    // Ends the tween, first jumping to its end (end values, callbacks) when `complete`.
    void Kill(bool complete);
    // Ends the tween without any callback (the player is going away).
    void Abandon() { state_ = State::Killed; }

    bool IsActive() const { return state_ == State::Waiting || state_ == State::Running; }
    State state() const { return state_; }
    bool started() const { return started_; }
    // Length without the delay.
    virtual Ticks Length() const { return duration; }
    Ticks Total() const { return delay + Length(); }
    // True when the target it was bound to is destroyed (or being destroyed this frame).
    bool TargetGone() const;
    // Kills it when `object` is its target; true when it was.
    bool KillIfTarget(const Object* object, bool complete);

    Ticks delay = 0;
    Ticks duration = 0;
    Ticks elapsed = 0;  // free-standing tweens only; a sequence seeks its steps itself
    Ease ease = kDefaultEase;
    bool unscaled = false;
    Ref<Object> target;
    bool hasTarget = false;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    // The sequence that drives this tween, if any; the player leaves such tweens alone.
    TweenCore* owner = nullptr;

protected:
    // Called once, when the delay has passed: capture start values here.
    virtual void Startup() {}
    // `local` ticks after the delay, at most Length(); `atEnd` on the last call.
    virtual void Render(Ticks local, bool atEnd) = 0;
    virtual void OnKilled() {}

private:
    void Finish(State state);

    State state_ = State::Waiting;
    bool started_ = false;
};

// A tween that drives a value from its start to its end with an easing.
class PropertyTween : public TweenCore {
protected:
    void Render(Ticks local, bool atEnd) final;
    // `eased` is exactly 1 on the last call.
    virtual void Apply(float eased) = 0;
};

}  // namespace engine
