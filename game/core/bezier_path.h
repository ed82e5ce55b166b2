#pragma once

#include <span>
#include <vector>

#include "engine/core/vector3.h"

namespace game {

// Points sampled along a chain of cubic Bézier segments: control points 0-3 make the first
// segment, 3-6 the second, and so on.
class BezierPath {
public:
    std::vector<engine::Vector3> pathPoints;
    int segmentCount = 0;
    int pointCount = 50;  // samples spread over all segments

    // Samples every full segment from its start (t = 0) up to its end, then adds the last control
    // point of the last full segment, so the path ends where the curve ends and starts once at the
    // first control point. Fewer than 4 control points build nothing.
    void CreateCurve(std::span<const engine::Vector3> controlPoints);
    void DeletePath() { pathPoints.clear(); }

    static engine::Vector3 BezierPathCalculation(const engine::Vector3& p0,
                                                 const engine::Vector3& p1,
                                                 const engine::Vector3& p2,
                                                 const engine::Vector3& p3, float t);
};

}  // namespace game
