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

void Animal_RockCar::ClipLaunch(From side) {
    const engine::Template* tpl = ReadyToLaunch(fireNode.get(), "fire node");
    if (!tpl) return;
    PlayFireSound();
    Launch(fireNode.get(), *tpl, side);
}

}  // namespace game
