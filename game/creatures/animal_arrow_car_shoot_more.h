#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/creatures/two_wheel_vehicle.h"

namespace game {

// A cart with several fire nodes: each attack is a volley, one projectile from each node, 0.2 s
// apart.
class Animal_ArrowCarShootMore : public TwoWheelVehicle {
public:
    std::vector<engine::Ref<engine::Transform>> fireNode;

    // Starts a volley: node i fires i × 0.2 s from now (node 0 on a later frame).
    void Fire();

protected:
    void FireAtTarget() override;

private:
    // One shot of a volley: sound, effect and a projectile from the node `index`.
    void ShootFrom(size_t index);
};

}  // namespace game
