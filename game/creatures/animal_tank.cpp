#include "game/creatures/animal_tank.h"

namespace game {

void Animal_Tank::SetLookFor(LookForword lookFor) {
    ShootingVehicle::SetLookFor(lookFor);
}
void Animal_Tank::Fire() {}
void Animal_Tank::FireAtTarget() {}
void Animal_Tank::TurnWheels() {}

}  // namespace game
