#include "game/fighters/weapon_cold.h"

#include "game/fighters/people.h"

namespace game {

void Weapon_Cold::Init(People* father) {
    this->father.Reset(father);
}
void Weapon_Cold::SetAtk(bool) {}
void Weapon_Cold::LateUpdate() {}

}  // namespace game
