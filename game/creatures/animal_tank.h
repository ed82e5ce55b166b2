#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/vector3.h"
#include "game/creatures/shooting_vehicle.h"

namespace game {

// A tank: each attack is a burst of shootNum shots, shootCD apart, each thrown by its firing clip.
class Animal_Tank : public ShootingVehicle {
public:
    std::vector<engine::Ref<engine::Transform>> allRoll;
    engine::Ref<engine::Transform> fireNode;
    int shootNum = 0;
    float shootCD = 0;
    // The angles every wheel shows.
    engine::Vector3 wheelAngles;

    void SetLookFor(LookForword lookFor) override;
    // Starts a burst: the firing clip plays shootNum times, shootCD apart (the first on a later
    // frame); each clip event launches one shell.
    void Fire();

protected:
    void FireAtTarget() override;
    void TurnWheels() override;
    bool LaunchesByAnimation() const override { return true; }
    // The shot at the firing clip's event: effect, sound and one shell.
    void ClipLaunch(From side) override;
    // The gun is turned by SetLookFor.
    bool TurnsLaunchWithFacing() const override { return false; }
};

}  // namespace game
