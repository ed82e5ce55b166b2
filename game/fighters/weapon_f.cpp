#include "game/fighters/weapon_f.h"

#include "game/fighters/people.h"

namespace game {

void Weapon_F::Init(People*) {}

void Weapon_F::SetAtk(bool) {}

}  // namespace game
