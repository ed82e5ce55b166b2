#pragma once

#include <vector>

#include "engine/core/vector3.h"

namespace engine {

enum class PathType {
    Linear,      // straight lines between the points
    CatmullRom,  // a smooth curve through every point
};

// A path through points, walked at constant speed: Evaluate(t) is the point at the fraction t of
// the path's length. Curves are measured on `resolution` samples per segment.
class TweenPath {
public:
    TweenPath() = default;
    TweenPath(std::vector<Vector3> points, PathType type, int resolution = 10);

    // The first point at t <= 0, exactly the last one at t >= 1.
    Vector3 Evaluate(float t) const;
    float Length() const { return samples_.empty() ? 0 : samples_.back().distance; }
    const std::vector<Vector3>& points() const { return points_; }

private:
    struct Sample {
        int segment;     // from points_[segment] to points_[segment + 1]
        float u;         // curve parameter within the segment
        float distance;  // along the path from the first point
    };
    Vector3 SegmentPoint(int segment, float u) const;

    std::vector<Vector3> points_;
    std::vector<Sample> samples_;
    PathType type_ = PathType::Linear;
};

}  // namespace engine
