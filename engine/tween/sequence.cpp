/*
 * Builds a timeline out of tweens and callbacks and plays it as one tween. A builder call turns
 * its place into a tick offset and records a step in a core that has already been handed to the
 * scene's TweenPlayer. When the core starts, its steps are sorted by offset; Render then walks
 * them and seeks the child tweens to their own local time. Building has to be over by then, since
 * CanTake refuses steps to a started sequence.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_player.h"

namespace engine {

namespace {

class SequenceCore : public TweenCore {
public:
    struct Step {
        Ticks at = 0;
        std::shared_ptr<TweenCore> tween;  // or
        std::function<void()> callback;
        bool done = false;
    };

    Ticks Length() const override { return length_; }

    // False (with a warning) when the step cannot join this sequence.
    bool CanTake(const std::shared_ptr<TweenCore>& tween) const {
        if (started() || !IsActive()) {
            Log::Warning("a sequence takes no new steps once it has started");
            return false;
        }
        // An owner means the tween already sits in a sequence; a second one would seek it to
        // conflicting times.
        if (tween &&
            (tween->owner || tween->started() || !tween->IsActive() || tween.get() == this)) {
            Log::Warning("a tween joins a sequence only before it has started, and only one");
            return false;
        }
        return true;
    }

    void Add(Ticks at, std::shared_ptr<TweenCore> tween, std::function<void()> callback) {
        Ticks end = at;
        if (tween) {
            tween->owner = this;
            end += tween->Total();
        }
        steps_.push_back({at, std::move(tween), std::move(callback)});
        // An inserted step may end early: a 1 s tween at 0.5 s leaves a 3 s sequence at 3 s.
        length_ = std::max(length_, end);
    }

    Ticks length_ = 0;
    Ticks lastStart_ = 0;

protected:
    void Startup() override {
        // Insert can record steps out of time order. Once sorted, an earlier tween is sought to
        // its end before a later one starts, even when one frame spans both; the stable sort keeps
        // steps at equal offsets in the order they were added.
        std::stable_sort(steps_.begin(), steps_.end(),
                         [](const Step& a, const Step& b) { return a.at < b.at; });
    }

    void Render(Ticks local, bool) override {
        // By index: a callback may kill this sequence, which ends the walk.
        for (size_t i = 0; i < steps_.size() && IsActive(); ++i) {
            Step& step = steps_[i];
            if (step.done || local < step.at) continue;
            if (step.tween) {
                // With at = 1 s and local = 1.25 s the child is sought to 0.25 s, so no time is
                // lost.
                step.done = step.tween->Seek(local - step.at);
            } else {
                // Marked before the call: a callback that kills this sequence with completion
                // renders it again from inside, and must not run twice.
                step.done = true;
                if (step.callback) step.callback();
            }
        }
    }

    void OnKilled() override {
        for (Step& step : steps_)
            if (step.tween) step.tween->Kill(false);
    }

private:
    std::vector<Step> steps_;
};

// The unchecked cast holds because Create fills the core with a SequenceCore; a null core stays
// null, which callers test.
SequenceCore* CoreOf(const std::shared_ptr<TweenCore>& core) {
    return static_cast<SequenceCore*>(core.get());
}

}  // namespace

Sequence Sequence::Create(Scene* scene) {
    if (!scene) scene = Scene::Current();
    if (!scene) {
        Log::Error("sequence made without a scene; it will not play");
        return Sequence();
    }
    auto core = std::make_shared<SequenceCore>();
    scene->GetSystem<TweenPlayer>().Play(core);
    return Sequence(std::move(core));
}

Sequence& Sequence::AddTween(Place place, float seconds, const std::shared_ptr<TweenCore>& tween) {
    SequenceCore* s = CoreOf(core_);
    if (!s || !tween || !s->CanTake(tween)) return *this;
    Ticks at = s->length_;
    if (place == Place::WithLast) at = s->lastStart_;
    if (place == Place::At) at = SecondsToTicks(std::max(0.0f, seconds));
    // Join after an interval or an Insert still lines up with the last appended tween. Append 2 s,
    // wait 1 s, append again: that tween starts at 3 s, and so does one joined next.
    if (place == Place::End) s->lastStart_ = at;
    s->Add(at, tween, nullptr);
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    return AddTween(Place::End, 0, tween.core());
}
Sequence& Sequence::Append(const Sequence& sequence) {
    return AddTween(Place::End, 0, sequence.core());
}
Sequence& Sequence::Join(const Tween& tween) {
    return AddTween(Place::WithLast, 0, tween.core());
}
Sequence& Sequence::Join(const Sequence& sequence) {
    return AddTween(Place::WithLast, 0, sequence.core());
}
Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    return AddTween(Place::At, seconds, tween.core());
}
Sequence& Sequence::Insert(float seconds, const Sequence& sequence) {
    return AddTween(Place::At, seconds, sequence.core());
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* s = CoreOf(core_); s && s->CanTake(nullptr))
        s->length_ += SecondsToTicks(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceCore* s = CoreOf(core_); s && s->CanTake(nullptr))
        s->Add(s->length_, nullptr, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (SequenceCore* s = CoreOf(core_); s && s->CanTake(nullptr))
        s->Add(SecondsToTicks(std::max(0.0f, seconds)), nullptr, std::move(callback));
    return *this;
}

}  // namespace engine
