#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Motor of a hinge or wheel joint: the speed (degrees per second) it drives the joint toward, with
// at most this much torque.
struct JointMotor2D {
    float motorSpeed = 0;
    float maxMotorTorque = 10000;

    // What Box2D gets: radians per second, and a torque that is never negative (0 for junk).
    float SpeedRadians() const {
        return std::isfinite(motorSpeed) ? motorSpeed * 0.017453292f : 0.0f;
    }
    float Torque() const {
        return std::isfinite(maxMotorTorque) ? std::max(0.0f, maxMotorTorque) : 0.0f;
    }
};

// Limits of a hinge joint's angle (degrees, relative to the angle at which the joint was made).
struct JointAngleLimits2D {
    float min = 0;
    float max = 359;
};

// Spring of a wheel joint's suspension along `angle` (degrees, world, at creation).
struct JointSuspension2D {
    float dampingRatio = 0.7f;
    float frequency = 2;
    float angle = 90;
};

}  // namespace engine
