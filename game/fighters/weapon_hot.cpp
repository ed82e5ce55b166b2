#include "game/fighters/weapon_hot.h"

#include "game/fighters/people.h"

namespace game {

void Weapon_Hot::Init(People* father) {
    this->father.Reset(father);
}

void Weapon_Hot::SetAtk(bool isAtk) {
    // One projectile at the shot; the end of the animation does nothing.
    if (isAtk) Shoot(fireEff.get(), fireNode.get(), shell);
}

}  // namespace game
