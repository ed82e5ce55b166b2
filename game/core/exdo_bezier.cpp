/*
 * Samples the control points into a list of points with BezierPath and hands that list to the
 * tween player, or returns an empty tween when there are none.
 */
#include "game/core/exdo_bezier.h"

#include <vector>

namespace game {

engine::Tween EXDOBezier::DOBezier(engine::Transform& transform,
                                   std::span<const engine::Vector3> path, float timer) {
    std::vector<engine::Vector3> controlPoints(path.begin(), path.end());
    BezierPath bezier;
    bezier.DeletePath();
    bezier.CreateCurve(controlPoints);
    if (bezier.pathPoints.empty()) return {};
    return engine::Tween::Path(transform, std::move(bezier.pathPoints), timer,
                               engine::PathType::Linear, 10);
}

}  // namespace game
