#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/creatures/two_wheel_vehicle.h"

namespace game {

// A cart that fires one projectile per attack.
class Animal_ArrowCar : public TwoWheelVehicle {
public:
    engine::Ref<engine::Transform> fireNode;

protected:
    void FireAtTarget() override;
};

}  // namespace game
