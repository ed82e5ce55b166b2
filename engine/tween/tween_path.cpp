/*
 * Turns a progress from 0 to 1 into a point on a path, so that even progress gives a steady speed.
 * The constructor samples the segments and records the distance covered up to each sample.
 * Evaluate looks a distance up in that table, and SegmentPoint turns the segment and fraction it
 * finds into a position.
 */
#include "engine/tween/tween_path.h"

#include <algorithm>
#include <utility>

#include "engine/tween/value_tween.h"

namespace engine {

TweenPath::TweenPath(std::vector<Vector3> points, PathType type, int resolution)
    : points_(std::move(points)), type_(type) {
    if (points_.empty()) return;
    const int steps = type_ == PathType::Linear ? 1 : std::max(1, resolution);
    samples_.push_back({0, 0, 0});
    Vector3 previous = points_[0];
    float distance = 0;
    for (int s = 0; s + 1 < static_cast<int>(points_.size()); ++s) {
        for (int k = 1; k <= steps; ++k) {
            const float u = static_cast<float>(k) / steps;
            const Vector3 p = SegmentPoint(s, u);
            distance += Vector3::Distance(previous, p);
            samples_.push_back({s, u, distance});
            previous = p;
        }
    }
}

Vector3 TweenPath::SegmentPoint(int segment, float u) const {
    const Vector3& p1 = points_[segment];
    const Vector3& p2 = points_[segment + 1];
    if (u >= 1) return p2;
    if (type_ == PathType::Linear) return TweenLerp(p1, p2, u);
    // The ends continue their first and last segments, so the curve leaves and arrives straight.
    const int last = static_cast<int>(points_.size()) - 1;
    // A missing neighbour is mirrored: with p1 = 0 and p2 = 1, p0 becomes -1.
    const Vector3 p0 = segment > 0 ? points_[segment - 1] : p1 * 2 - p2;
    const Vector3 p3 = segment + 2 <= last ? points_[segment + 2] : p2 * 2 - p1;
    const float u2 = u * u;
    const float u3 = u2 * u;
    // A uniform Catmull-Rom curve, which passes through p1 and p2 themselves.
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
           0.5f;
}

Vector3 TweenPath::Evaluate(float t) const {
    if (points_.empty()) return Vector3::Zero();
    // Written as a negation so that NaN ends up here too.
    if (!(t > 0)) return points_.front();
    const float total = Length();
    if (t >= 1 || total <= 0) return t >= 1 ? points_.back() : points_.front();
    const float target = t * total;
    // The first sample at or past the distance; the one before it starts the span.
    auto it = std::lower_bound(samples_.begin(), samples_.end(), target,
                               [](const Sample& s, float d) { return s.distance < d; });
    if (it == samples_.begin()) return points_.front();
    if (it == samples_.end()) return points_.back();
    const Sample& b = *it;
    const Sample& a = *(it - 1);
    const float span = b.distance - a.distance;
    const float f = span > 0 ? (target - a.distance) / span : 1;
    // Across a segment border, a.u belongs to the previous segment, so this one starts at 0. With
    // samples at distances 0, 3 and 7, t = 0.5 gives 3.5 and f = 0.5 / 4 = 0.125 in segment 1.
    const float u0 = a.segment == b.segment ? a.u : 0;
    return SegmentPoint(b.segment, TweenLerp(u0, b.u, f));
}

}  // namespace engine
