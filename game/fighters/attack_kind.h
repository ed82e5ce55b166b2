#pragma once

#include "game/core/config_enums.h"

namespace game {

// The fighter animator's attack-kind float for each attack kind; the animator's attack states are
// keyed on these values, which differ from the enumeration's own numbers.
constexpr float AttackKindFloat(AtkAniKind kind) {
    switch (kind) {
        case AtkAniKind::Hand:
            return 0;
        case AtkAniKind::SmallGun:
            return 2;
        case AtkAniKind::BigGun:
            return 6;
        case AtkAniKind::Knife:
            return 5;
        case AtkAniKind::Spear:
            return 1;
        case AtkAniKind::LightChop:
            return 3;
        case AtkAniKind::HeavyChop:
            return 4;
        case AtkAniKind::RPG:
            return 7;
    }
    return 0;
}

}  // namespace game
