#include "game/fighters/weapon_fire.h"

#include "game/fighters/people.h"

namespace game {

void Weapon_Fire::Init(People* father) {
    this->father.Reset(father);
}
void Weapon_Fire::SetAtk(bool) {}
void Weapon_Fire::FixedUpdate() {}

}  // namespace game
