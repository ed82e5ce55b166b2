#include "game/creatures/animal_rock_car.h"

namespace game {

engine::Vector3 Animal_RockCar::HullPosition() const {
    return engine::Vector3(0, 1.14f, 0);
}

float Animal_RockCar::WreckY() const {
    return 0.8f;
}

void Animal_RockCar::FireAtTarget() {
    // The throw itself comes at the clip's event.
    PlayFiringClip();
}

void Animal_RockCar::TurnWheels() {
    SpinWheel(roll_1.get());
    SpinWheel(roll_2.get());
}

void Animal_RockCar::ClipLaunch(From side) {
    if (!ReadyToLaunch(fireNode.get(), "fire node")) return;
    PlayFireSound();
    Launch(fireNode.get(), side);
}

}  // namespace game
