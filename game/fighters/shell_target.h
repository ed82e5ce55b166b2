#pragma once

#include "engine/physics/collider_2d.h"
#include "game/fighters/side.h"

namespace game {

class Body;
class Boom;
class People;
class Shield;

// What a projectile touched, told by the tag of the collider. A collider with a known tag but
// without the component that tag promises (a limb without a fighter, a shield without a Shield)
// counts as nothing, so bad content makes a projectile fly on instead of crashing it.
struct ShellTarget {
    enum class Kind { None, Limb, Shield, Creature, Bomb, Ground };

    Kind kind = Kind::None;
    Body* body = nullptr;        // Limb
    Shield* shield = nullptr;    // Shield
    People* creature = nullptr;  // Creature
    Boom* bomb = nullptr;        // Bomb
    From side = From::Enemy;     // of the limb's fighter, the shield or the creature

    static ShellTarget Of(engine::Collider2D& collider);

    // A limb, shield or creature of the side other than `from`.
    bool IsOpponentOf(From from) const;

    // Whether hits on this creature bleed (the vehicles' classes do not).
    static bool Bleeds(const People& creature);
};

}  // namespace game
