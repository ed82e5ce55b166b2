#pragma once

namespace game {

// The side of a fighter, creature, bomb, projectile, shield or pick-up.
enum class From { Enemy = 0, Player = 1 };

// The name the catalogue and the event log give `side`.
constexpr const char* SideName(From side) {
    return side == From::Player ? "Player" : "Enemy";
}

// Which way a fighter or creature faces.
enum class LookForword { Left = 0, Right = 1 };

}  // namespace game
