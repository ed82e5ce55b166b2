#include "game/fighters/weapon_hot.h"

#include "game/fighters/people.h"

namespace game {

void Weapon_Hot::Init(People* father) {
    this->father.Reset(father);
}
void Weapon_Hot::SetAtk(bool) {}

}  // namespace game
