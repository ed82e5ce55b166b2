#pragma once

#include "engine/core/component.h"
#include "engine/core/vector3.h"

namespace ragdoll {

// Moves its object back and forth between where it starts and `targetPosition` at `speed` units
// per second, turning only on reaching an end exactly. A platform with a kinematic Rigidbody2D is
// moved through its body (MovePosition) once per physics step, so the body carries a velocity and
// what stands on it is carried along by friction instead of being left behind by a teleport;
// without one the object itself is moved every frame.
class MovingPlatform : public engine::Component {
public:
    engine::Vector3 targetPosition;  // world
    float speed = 0;                 // units per second

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    engine::Vector3 startPosition() const { return startPosition_; }
    engine::Vector3 currentGoal() const { return currentGoal_; }

private:
    // Where the platform goes from `position` within `seconds`; turns at either end first.
    engine::Vector3 Advance(const engine::Vector3& position, float seconds);

    engine::Vector3 startPosition_;
    engine::Vector3 currentGoal_;
};

}  // namespace ragdoll
