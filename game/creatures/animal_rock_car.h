#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/creatures/two_wheel_vehicle.h"

namespace game {

// A catapult: its firing clip throws the projectile at the clip's event.
class Animal_RockCar : public TwoWheelVehicle {
public:
    engine::Ref<engine::Transform> fireNode;

protected:
    engine::Vector3 HullPosition() const override;
    float WreckY() const override;
    void FireAtTarget() override;
    bool LaunchesByAnimation() const override { return true; }
    // The throw at the firing clip's event: sound and one projectile, no muzzle effect.
    void ClipLaunch(From side) override;
};

}  // namespace game
