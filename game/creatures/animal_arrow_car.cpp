#include "game/creatures/animal_arrow_car.h"

namespace game {

void Animal_ArrowCar::FireAtTarget() {}
void Animal_ArrowCar::TurnWheels() {}

}  // namespace game
