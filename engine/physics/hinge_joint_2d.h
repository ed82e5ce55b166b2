#pragma once

#include "engine/physics/anchored_joint_2d.h"
#include "engine/physics/joint_parameters_2d.h"

namespace engine {

// Lets the body turn about the anchor relative to the connected body. The joint angle is this
// body's angle minus the connected body's, relative to that difference when the joint was first
// made; limits and motor speed are in degrees (per second).
class HingeJoint2D : public AnchoredJoint2D {
public:
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    JointMotor2D motor() const { return motor_; }
    void SetMotor(const JointMotor2D& motor);
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    JointAngleLimits2D limits() const { return limits_; }
    void SetLimits(const JointAngleLimits2D& limits);

    float jointAngle() const;
    float jointSpeed() const;
    float referenceAngle() const;

protected:
    JointHandle* CreateJoint(PhysicsWorld2DImpl& world, BodyHandle* own,
                             BodyHandle* connected) override;
    void Configure(BodyHandle* own, BodyHandle* connected) override;

private:
    friend void RegisterPhysicsComponents();
    void ApplyMotorAndLimits();

    bool useMotor_ = false;
    JointMotor2D motor_;
    bool useLimits_ = false;
    JointAngleLimits2D limits_;
    float referenceAngle_ = 0;  // radians
};

}  // namespace engine
