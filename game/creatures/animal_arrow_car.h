#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/creatures/shooting_vehicle.h"

namespace game {

// A cart that fires one projectile per attack.
class Animal_ArrowCar : public ShootingVehicle {
public:
    engine::Ref<engine::Transform> roll_1;
    engine::Ref<engine::Transform> roll_2;
    engine::Ref<engine::Transform> fireNode;

protected:
    void FireAtTarget() override;
    void TurnWheels() override;
};

}  // namespace game
