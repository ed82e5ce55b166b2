#include "game/creatures/animal_tank.h"

#include "game/core/extend_fun.h"

namespace game {

void Animal_Tank::SetLookFor(LookForword lookFor) {
    ShootingVehicle::SetLookFor(lookFor);
    engine::Transform* node = fireNode.get();
    if (!node) return;
    // The gun turns with the facing, so its shells fly toward the side the tank faces.
    if (lookFor == LookForword::Right)
        node->SetLocalEulerAngles(engine::Vector3(0, 0, 90));
    else if (lookFor == LookForword::Left)
        node->SetLocalEulerAngles(engine::Vector3(0, 180, 90));
}

void Animal_Tank::Fire() {
    engine::Ref<Animal_Tank> self(this);
    for (int i = 0; i < shootNum; ++i) {
        ExtendFun::DelayDoSecond(this, shootCD * static_cast<float>(i), [self] {
            if (Animal_Tank* tank = self.get()) tank->PlayFiringClip();
        });
    }
}

void Animal_Tank::FireAtTarget() {
    // With shootNum 0 the cool-down has restarted and nothing fires.
    Fire();
}

void Animal_Tank::TurnWheels() {
    const float turn = currentSpeed * kWheelDegreesPerSpeed;
    wheelAngles.z += lookFor == LookForword::Right ? -turn : turn;
    // Every wheel shows the same absolute angle.
    for (const engine::Ref<engine::Transform>& wheel : allRoll)
        if (engine::Transform* w = wheel.get()) w->SetEulerAngles(wheelAngles);
}

void Animal_Tank::ClipLaunch(From side) {
    const engine::Template* tpl = ReadyToLaunch(fireNode.get(), "fire node");
    if (!tpl) return;
    PlayFireEffect(true);
    PlayFireSound();
    Launch(fireNode.get(), *tpl, side);
}

}  // namespace game
