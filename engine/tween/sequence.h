#pragma once

#include <functional>
#include <memory>

#include "engine/tween/tween.h"

namespace engine {

class Scene;

// A timeline of tweens, intervals and callbacks that plays as soon as it is made (in the Tweens
// phase, like a tween). Build it in the frame it is made: once it has started it takes no new
// steps. Its steps start their own values when the timeline reaches them.
class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    // A new, empty sequence playing in `scene` (the current scene when null).
    static Sequence Create(Scene* scene = nullptr);

    // After everything so far.
    Sequence& Append(const Tween& tween);
    Sequence& Append(const Sequence& sequence);
    // Alongside the step appended last (at its start).
    Sequence& Join(const Tween& tween);
    Sequence& Join(const Sequence& sequence);
    // At `seconds` from the start of the sequence.
    Sequence& Insert(float seconds, const Tween& tween);
    Sequence& Insert(float seconds, const Sequence& sequence);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

private:
    enum class Place { End, WithLast, At };
    explicit Sequence(std::shared_ptr<TweenCore> core) : TweenHandle(std::move(core)) {}
    Sequence& AddTween(Place place, float seconds, const std::shared_ptr<TweenCore>& tween);
};

}  // namespace engine
