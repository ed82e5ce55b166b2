/*
 * Turns both wheels by the same rule after each drive step.
 */
#include "game/creatures/two_wheel_vehicle.h"

namespace game {

void TwoWheelVehicle::TurnWheels() {
    SpinWheel(roll_1.get());
    SpinWheel(roll_2.get());
}

}  // namespace game
