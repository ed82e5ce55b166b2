#include "game/fighters/boom_fly.h"

namespace game {

void Boom_Fly::FixedUpdate() {}

}  // namespace game
