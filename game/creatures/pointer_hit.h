#pragma once

#include <optional>

#include "engine/physics/raycast_hit.h"

namespace game {

// Where the pointer points: the nearest collider hit by the main camera's ray through the mouse
// position, within `reach`; nothing without a main camera or a hit.
std::optional<engine::RaycastHit> PointerHit(float reach);

}  // namespace game
