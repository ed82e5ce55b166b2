/*
 * Keeps a point inside the rectangle that a map's marker transforms span, one axis at a time.
 */
#include "game/core/map.h"

namespace game {

namespace {

float Within(float value, const engine::Transform* low, const engine::Transform* high,
             float engine::Vector3::*axis) {
    // Low is tested first: with low 8 and high 3, a value of 5 gives 8.
    if (low && value < low->position().*axis) return low->position().*axis;
    if (high && value > high->position().*axis) return high->position().*axis;
    return value;
}

}  // namespace

engine::Vector3 Map::ClampInside(engine::Vector3 at) const {
    at.x = Within(at.x, left.get(), right.get(), &engine::Vector3::x);
    at.y = Within(at.y, bottom.get(), top.get(), &engine::Vector3::y);
    return at;
}

}  // namespace game
