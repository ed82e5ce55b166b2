#pragma once

#include <span>

#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "game/core/bezier_path.h"

namespace game {

// Moves an object along cubic Bézier curves through the tween player.
class EXDOBezier {
public:
    using BezierPath = game::BezierPath;

    // Tweens `transform`'s position along the curves of `path` (control points 0-3, 3-6, ...) over
    // `timer` seconds, straight lines between the sampled points. No tween (an empty handle) when
    // `path` holds fewer than 4 points.
    static engine::Tween DOBezier(engine::Transform& transform,
                                  std::span<const engine::Vector3> path, float timer);
};

}  // namespace game
