#include "game/creatures/animal_arrow_car_shoot_more.h"

namespace game {

void Animal_ArrowCarShootMore::Fire() {}
void Animal_ArrowCarShootMore::FireAtTarget() {}
void Animal_ArrowCarShootMore::TurnWheels() {}

}  // namespace game
