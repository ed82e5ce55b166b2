#include "game/fighters/weapon_hot_shut_num.h"

#include "game/fighters/people.h"

namespace game {

void Weapon_Hot_ShutNum::Init(People* father) {
    this->father.Reset(father);
}

void Weapon_Hot_ShutNum::SetAtk(bool isAtk) {
    // One projectile at the shot; the end of the animation does nothing.
    if (isAtk) Shoot(fireEff.get(), fireNode.get(), shell);
}

}  // namespace game
