#pragma once

namespace game {

// The picker's item categories; level records name them for preset items and category locks.
enum class ChooseKind {
    People = 0,
    Weapon_Cold = 1,
    Weapon_Hot = 2,
    Boom = 3,
    Machine = 4,
    Animal = 5,
    Cloth = 6,
    Shield = 7
};

}  // namespace game
