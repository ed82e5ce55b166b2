#include "engine/tween/tween_core.h"

#include <limits>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {

namespace {
// Far beyond any tween's end, with room left for adding a delay.
constexpr Ticks kEndOfTime = std::numeric_limits<Ticks>::max() / 4;
}  // namespace

bool TweenCore::Advance(Ticks dt) {
    if (!IsActive()) return true;
    elapsed += dt;
    return Seek(elapsed);
}

bool TweenCore::Seek(Ticks t) {
    if (!IsActive()) return true;
    if (TargetGone()) {
        Finish(State::Killed);
        return true;
    }
    if (t < delay) return false;
    state_ = State::Running;
    if (!started_) {
        started_ = true;
        Startup();
        if (!IsActive()) return true;
    }
    const Ticks length = Length();
    const bool atEnd = t - delay >= length;
    Render(atEnd ? length : t - delay, atEnd);
    if (!IsActive()) return true;  // killed from one of its own callbacks
    if (atEnd) {
        Finish(State::Completed);
        return true;
    }
    return false;
}

void TweenCore::Kill(bool complete) {
    if (!IsActive()) return;
    if (complete) {
        Seek(kEndOfTime);
        if (!IsActive()) return;
    }
    Finish(State::Killed);
}

bool TweenCore::TargetGone() const {
    if (!hasTarget) return false;
    // Destroyed this frame, or under an object that was: the target is done with.
    Object* object = target.get();
    if (!object || object->IsDestroying()) return true;
    if (auto* go = dynamic_cast<GameObject*>(object)) return go->IsBeingDestroyed();
    if (auto* component = dynamic_cast<Component*>(object)) return component->IsBeingDestroyed();
    return false;
}

bool TweenCore::KillIfTarget(const Object* object, bool complete) {
    if (!IsActive() || !hasTarget || target.get() != object) return false;
    Kill(complete);
    return true;
}

void TweenCore::Finish(State state) {
    state_ = state;
    if (state == State::Killed) OnKilled();
    // Callbacks may start, kill or destroy anything; take them so each runs once.
    auto complete = state == State::Completed ? std::move(onComplete) : nullptr;
    auto kill = std::move(onKill);
    onComplete = nullptr;
    onKill = nullptr;
    if (complete) complete();
    if (kill) kill();
}

void PropertyTween::Render(Ticks local, bool atEnd) {
    float progress = 1;
    if (!atEnd && duration > 0)
        progress = static_cast<float>(static_cast<double>(local) / duration);
    Apply(atEnd ? 1.0f : EvaluateEase(ease, progress));
}

}  // namespace engine
