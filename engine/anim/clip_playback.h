#pragma once

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_clip.h"

namespace engine {

// The play position in one clip. Time counts up through loops, so every event fires exactly once
// per loop at its time, also when a frame skips past it or spans a loop boundary. Without a clip
// the time still runs (a state that only waits).
class ClipPlayback {
public:
    void Start(const AnimationClip* clip, bool loop, double time = 0) {
        clip_ = clip;
        loop_ = loop && clip && clip->length() > 0;
        elapsed_ = std::max(0.0, time);
        ended_ = false;
    }

    const AnimationClip* clip() const { return clip_; }
    bool loop() const { return loop_; }
    double length() const { return clip_ ? clip_->length() : 0; }
    // Seconds since the start, loops included.
    double elapsed() const { return elapsed_; }
    // Where the curves are sampled: within the clip.
    double sampleTime() const {
        const double len = length();
        if (loop_) return std::fmod(elapsed_, len);
        return std::min(elapsed_, len);
    }
    // Loops count (2.5: halfway through the third loop); without a clip, or for a zero-length one,
    // seconds.
    double normalizedTime() const {
        const double len = length();
        return len > 0 ? elapsed_ / len : elapsed_;
    }
    // A non-looping clip reached its end.
    bool finished() const { return clip_ && !loop_ && elapsed_ >= length(); }

    // Moves forward by `delta` seconds and calls `onEvent(const AnimationEvent&)` for every event
    // passed, in time order. When onEvent returns false (the owner changed what plays) it stops at
    // once and no longer touches this object, which may be gone.
    template <class Fn>
    void Advance(double delta, Fn&& onEvent) {
        const double from = elapsed_;
        const double to = from + std::max(0.0, delta);
        elapsed_ = to;
        const AnimationClip* clip = clip_;
        if (!clip || clip->events().empty()) {
            ended_ = ended_ || finished();
            return;
        }
        const auto& events = clip->events();
        const double len = clip->length();
        if (loop_) {
            // Event e of loop k is due at e + k * length, inside [from, to). An event at the very
            // end of loop k - 1 is due at the start of loop k.
            double first = std::floor(from / len) - 1;
            const double last = std::floor(to / len);
            first = std::max({first, last - kMaxLoopsPerStep, 0.0});
            for (double k = first; k <= last; ++k) {
                for (const AnimationEvent& e : events) {
                    const double at = e.time + k * len;
                    if (at >= from && at < to && !onEvent(e)) return;
                }
            }
            return;
        }
        const double a = std::min(from, len), b = std::min(to, len);
        const bool reachEnd = !ended_ && to >= len;
        ended_ = ended_ || reachEnd;
        for (const AnimationEvent& e : events) {
            const bool due = (e.time >= a && e.time < b) || (reachEnd && e.time >= len);
            if (due && !onEvent(e)) return;
        }
    }

private:
    // A tiny looping clip under a long frame replays only its last loops' events.
    static constexpr double kMaxLoopsPerStep = 64;

    const AnimationClip* clip_ = nullptr;
    bool loop_ = false;
    double elapsed_ = 0;
    bool ended_ = false;
};

}  // namespace engine
