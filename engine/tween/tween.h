#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_core.h"
#include "engine/tween/tween_path.h"

namespace engine {

class Transform;
class TweenPlayer;

// Controls shared by Tween and Sequence. A default-constructed handle is empty: every call on it
// does nothing. Setters return the handle for chaining.
template <class Self>
class TweenHandle {
public:
    explicit operator bool() const { return core_ != nullptr; }
    // Waiting for its delay or running.
    bool IsActive() const { return core_ && core_->IsActive(); }
    bool IsComplete() const { return core_ && core_->state() == TweenCore::State::Completed; }
    // Ends it; with `complete` it first jumps to its end and runs its completion callback.
    void Kill(bool complete = false) {
        if (core_) core_->Kill(complete);
    }
    // Seconds before it starts (inside a sequence: after its place in the sequence).
    Self& SetDelay(float seconds) {
        if (core_) core_->delay = SecondsToTicks(seconds);
        return self();
    }
    // Unscaled time keeps it running while the time scale is 0.
    Self& SetUpdate(bool unscaledTime) {
        if (core_) core_->unscaled = unscaledTime;
        return self();
    }
    // Runs once, when it reaches its end (not when it is killed or its target goes away).
    Self& OnComplete(std::function<void()> callback) {
        if (core_) core_->onComplete = std::move(callback);
        return self();
    }
    // Runs once, whenever it ends: completed, killed, or its target destroyed.
    Self& OnKill(std::function<void()> callback) {
        if (core_) core_->onKill = std::move(callback);
        return self();
    }
    // Binds it to an object: when that object is destroyed the tween ends without touching it.
    Self& SetTarget(Ref<Object> target) {
        if (core_) {
            core_->target = std::move(target);
            core_->hasTarget = true;
        }
        return self();
    }
    float Duration() const {
        return core_ ? static_cast<float>(core_->Length() / kTicksPerSecond) : 0;
    }
    float Delay() const { return core_ ? static_cast<float>(core_->delay / kTicksPerSecond) : 0; }
    // Seconds played, delay included (free-standing tweens).
    float Elapsed() const {
        return core_ ? static_cast<float>(core_->elapsed / kTicksPerSecond) : 0;
    }

    const std::shared_ptr<TweenCore>& core() const { return core_; }

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}
    Self& self() { return static_cast<Self&>(*this); }

    std::shared_ptr<TweenCore> core_;
};

// A handle to one tween. Tweens start playing as soon as they are made, in the Tweens phase of the
// frame (a tween made during that phase, in a callback, starts with the next frame). They run on
// scaled time, keep running while their target is inactive, and end quietly when it is destroyed.
class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;

    Tween& SetEase(Ease ease) {
        if (core_) core_->ease = ease;
        return *this;
    }
    Ease ease() const { return core_ ? core_->ease : kDefaultEase; }

    // Generic tweens through a getter and a setter; `target` guards them (see SetTarget).
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration, Ref<Object> target = nullptr);
    static Tween To(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter,
                    const Vector2& end, float duration, Ref<Object> target = nullptr);
    static Tween To(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                    const Vector3& end, float duration, Ref<Object> target = nullptr);
    static Tween To(std::function<Color()> getter, std::function<void(const Color&)> setter,
                    const Color& end, float duration, Ref<Object> target = nullptr);
    // Only the alpha of a colour; its red, green and blue are read afresh every step.
    static Tween FadeColor(std::function<Color()> getter, std::function<void(const Color&)> setter,
                           float endAlpha, float duration, Ref<Object> target = nullptr);
    // Typewriter: reveals `text` character by character (see typed_text.h) through `setter`.
    static Tween TypeText(std::function<void(const std::string&)> setter, std::string text,
                          float duration, Ref<Object> target = nullptr, bool richText = true);

    // Transform tweens; the transform is the target.
    static Tween Move(Transform& transform, const Vector3& end, float duration);
    static Tween MoveX(Transform& transform, float end, float duration);
    static Tween MoveY(Transform& transform, float end, float duration);
    static Tween MoveZ(Transform& transform, float end, float duration);
    static Tween LocalMove(Transform& transform, const Vector3& end, float duration);
    static Tween LocalMoveX(Transform& transform, float end, float duration);
    static Tween LocalMoveY(Transform& transform, float end, float duration);
    static Tween LocalMoveZ(Transform& transform, float end, float duration);
    static Tween Scale(Transform& transform, const Vector3& end, float duration);
    static Tween Scale(Transform& transform, float end, float duration);
    // Euler angles in degrees; each angle takes the shorter way round.
    static Tween Rotate(Transform& transform, const Vector3& endEuler, float duration);
    static Tween LocalRotate(Transform& transform, const Vector3& endEuler, float duration);
    // From the current position through `points`, at constant speed.
    static Tween Path(Transform& transform, std::vector<Vector3> points, float duration,
                      PathType type = PathType::Linear, int resolution = 10);
    static Tween LocalPath(Transform& transform, std::vector<Vector3> points, float duration,
                           PathType type = PathType::Linear, int resolution = 10);

    // Ends every tween whose target is `target`; returns how many.
    static int KillTarget(const Object* target, bool complete = false);

private:
    friend class Sequence;
    explicit Tween(std::shared_ptr<TweenCore> core) : TweenHandle(std::move(core)) {}
    // Sets duration and target and hands the tween to the target's scene player.
    static Tween Start(std::shared_ptr<TweenCore> core, float duration, Ref<Object> target);
};

}  // namespace engine
