#pragma once

#include <vector>

namespace engine {

// How a curve moves from one key to the next.
enum class CurveInterpolation {
    Linear,
    Step,    // holds the key's value until the next key
    Smooth,  // cubic Hermite through the keys' tangents
};

struct Keyframe {
    float time = 0;
    float value = 0;
    // Slopes (value per second) for Smooth segments.
    float inTangent = 0;
    float outTangent = 0;
    // Interpolation of the segment that starts at this key.
    CurveInterpolation interpolation = CurveInterpolation::Linear;
};

// A float over time. Before the first key it holds the first value, after the last the last value.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // `keys` sorted by time (equal times make a jump).
    explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {}

    const std::vector<Keyframe>& keys() const { return keys_; }
    float Evaluate(float time) const;
    // The same, starting from the segment found last time (`cursor`, updated): constant time while
    // playback moves forward.
    float Evaluate(float time, int& cursor) const;

    // Slopes for Smooth keys given without tangents: the neighbours' average slope, flat at the
    // ends.
    static void AutoTangents(std::vector<Keyframe>& keys, const std::vector<bool>& given);

private:
    int FindSegment(float time, int cursor) const;
    float Interpolate(int segment, float time) const;

    std::vector<Keyframe> keys_;
};

}  // namespace engine
