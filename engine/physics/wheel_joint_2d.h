#pragma once

#include "engine/physics/anchored_joint_2d.h"
#include "engine/physics/joint_parameters_2d.h"

namespace engine {

// Sits on a chassis and holds the connected body (the wheel) on a sprung suspension line through
// the anchor; the wheel turns freely or by its motor (degrees per second, relative to the chassis).
class WheelJoint2D : public AnchoredJoint2D {
public:
    JointSuspension2D suspension() const { return suspension_; }
    void SetSuspension(const JointSuspension2D& suspension);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    JointMotor2D motor() const { return motor_; }
    void SetMotor(const JointMotor2D& motor);

    float jointTranslation() const;
    float jointSpeed() const;

protected:
    JointHandle* CreateJoint(PhysicsWorld2DImpl& world, BodyHandle* own,
                             BodyHandle* connected) override;

private:
    friend void RegisterPhysicsComponents();
    void ApplyMotor();

    JointSuspension2D suspension_;
    bool useMotor_ = false;
    JointMotor2D motor_;
};

}  // namespace engine
