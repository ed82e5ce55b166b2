#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/creatures/shooting_vehicle.h"

namespace game {

// A cart with several fire nodes: each attack is a volley, one projectile from each node, 0.2 s
// apart.
class Animal_ArrowCarShootMore : public ShootingVehicle {
public:
    engine::Ref<engine::Transform> roll_1;
    engine::Ref<engine::Transform> roll_2;
    std::vector<engine::Ref<engine::Transform>> fireNode;

    // Starts a volley.
    void Fire();

protected:
    void FireAtTarget() override;
    void TurnWheels() override;
};

}  // namespace game
