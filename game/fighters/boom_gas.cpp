#include "game/fighters/boom_gas.h"

namespace game {

void Boom_Gas::BoomSelf() {}

}  // namespace game
