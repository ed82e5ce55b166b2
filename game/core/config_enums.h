#pragma once

namespace game {

// Which weapon tab lists a weapon; also sets its mounting angles on the fighter.
enum class WeaponKind { Hot = 0, Cold = 1 };

// The holder's attack animation. The fighter animator's attack-kind float takes each kind's own
// animation value (game::AttackKindFloat), which differs from the numbers here.
enum class AtkAniKind {
    Hand = 0,
    SmallGun = 1,
    BigGun = 2,
    Knife = 3,
    Spear = 4,
    LightChop = 5,
    HeavyChop = 6,
    RPG = 7
};

// A fighter's cloth slot.
enum class ClothKind { head = 0, body = 1, body2 = 2, hip = 3, upArm = 4, lowLeg = 5 };

}  // namespace game
