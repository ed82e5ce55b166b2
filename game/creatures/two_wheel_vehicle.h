#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/creatures/shooting_vehicle.h"

namespace game {

// A shooting vehicle on two wheels (the carts and the catapult): both turn with every drive.
class TwoWheelVehicle : public ShootingVehicle {
public:
    engine::Ref<engine::Transform> roll_1;
    engine::Ref<engine::Transform> roll_2;

protected:
    void TurnWheels() override;
};

}  // namespace game
