/*
 * Evaluates keyframed floats. Evaluate holds the end values outside the keys; between them
 * FindSegment picks the pair of keys around the time and Interpolate blends the two. Keys must
 * come sorted by time.
 */
#include "engine/anim/animation_curve.h"

#include <algorithm>

namespace engine {

float AnimationCurve::Evaluate(float time) const {
    int cursor = 0;
    return Evaluate(time, cursor);
}

float AnimationCurve::Evaluate(float time, int& cursor) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    cursor = FindSegment(time, cursor);
    return Interpolate(cursor, time);
}

// The segment i with keys[i].time <= time < keys[i + 1].time; time lies strictly inside the keys.
int AnimationCurve::FindSegment(float time, int cursor) const {
    const int last = static_cast<int>(keys_.size()) - 1;
    // Tries the last segment and the one after it, then searches all keys, as after a jump back.
    for (int i = cursor; i >= 0 && i < last && i <= cursor + 1; ++i)
        if (keys_[i].time <= time && time < keys_[i + 1].time) return i;
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    return static_cast<int>(it - keys_.begin()) - 1;
}

float AnimationCurve::Interpolate(int segment, float time) const {
    const Keyframe& a = keys_[segment];
    const Keyframe& b = keys_[segment + 1];
    const float span = b.time - a.time;
    // A segment of no length would divide by zero below.
    if (a.interpolation == CurveInterpolation::Step || span <= 0) return a.value;
    const float s = (time - a.time) / span;
    if (a.interpolation == CurveInterpolation::Linear) return a.value + (b.value - a.value) * s;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2,
                h11 = s3 - s2;
    // Slopes are per second but s runs from 0 to 1, so span scales them.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void AnimationCurve::AutoTangents(std::vector<Keyframe>& keys, const std::vector<bool>& given) {
    const size_t n = keys.size();
    for (size_t i = 0; i < n; ++i) {
        if (i < given.size() && given[i]) continue;
        float slope = 0;
        // Keys (0, 0), (1, 10) and (2, 4) give the middle one a slope of (4 - 0) / 2 = 2; the end
        // keys stay flat.
        if (i > 0 && i + 1 < n) {
            const float span = keys[i + 1].time - keys[i - 1].time;
            if (span > 0) slope = (keys[i + 1].value - keys[i - 1].value) / span;
        }
        keys[i].inTangent = keys[i].outTangent = slope;
    }
}

}  // namespace engine
