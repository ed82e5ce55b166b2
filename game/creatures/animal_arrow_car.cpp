#include "game/creatures/animal_arrow_car.h"

namespace game {

void Animal_ArrowCar::FireAtTarget() {
    const engine::Template* tpl = ReadyToLaunch(fireNode.get(), "fire node");
    if (!tpl) return;
    PlayFireSound();
    PlayFireEffect(false);
    Launch(fireNode.get(), *tpl, from);
}

}  // namespace game
