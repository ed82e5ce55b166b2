/*
 * Samples a chain of cubic curves into pathPoints, sharing pointCount evenly among the segments.
 * CreateCurve appends, and DeletePath empties the list.
 */
#include "game/core/bezier_path.h"

namespace game {

void BezierPath::CreateCurve(std::span<const engine::Vector3> controlPoints) {
    const int count = static_cast<int>(controlPoints.size());
    // Only whole segments (4 points, sharing ends) count.
    segmentCount = count >= 4 ? (count - 1) / 3 : 0;
    if (segmentCount == 0) return;
    // Integer division: 7 control points make 2 segments of 50 / 2 = 25 samples, which with the
    // closing point gives 51.
    const int perSegment = pointCount / segmentCount;
    for (int s = 0; s < segmentCount; ++s) {
        const engine::Vector3* p = &controlPoints[static_cast<size_t>(s) * 3];
        // t stops short of 1, because that point is the next segment's t = 0 and would appear
        // twice.
        for (int j = 0; j < perSegment; ++j) {
            float t = static_cast<float>(j) / static_cast<float>(perSegment);
            pathPoints.push_back(BezierPathCalculation(p[0], p[1], p[2], p[3], t));
        }
    }
    pathPoints.push_back(controlPoints[static_cast<size_t>(segmentCount) * 3]);
}

engine::Vector3 BezierPath::BezierPathCalculation(const engine::Vector3& p0,
                                                  const engine::Vector3& p1,
                                                  const engine::Vector3& p2,
                                                  const engine::Vector3& p3, float t) {
    float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

}  // namespace game
