#include "game/creatures/animal_arrow_car.h"

namespace game {

void Animal_ArrowCar::FireAtTarget() {
    if (!ReadyToLaunch(fireNode.get(), "fire node")) return;
    PlayFireSound();
    PlayFireEffect(false);
    Launch(fireNode.get(), from);
}

void Animal_ArrowCar::TurnWheels() {
    SpinWheel(roll_1.get());
    SpinWheel(roll_2.get());
}

}  // namespace game
