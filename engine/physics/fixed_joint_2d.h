#pragma once

#include "engine/physics/anchored_joint_2d.h"

namespace engine {

// Holds the two bodies in the placement they had when the joint was first made; with a
// `frequency` above 0 the angle gives like a spring.
class FixedJoint2D : public AnchoredJoint2D {
public:
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);
    float frequency() const { return frequency_; }
    void SetFrequency(float hertz);
    float referenceAngle() const;

protected:
    JointHandle* CreateJoint(PhysicsWorld2DImpl& world, BodyHandle* own,
                             BodyHandle* connected) override;
    void Configure(BodyHandle* own, BodyHandle* connected) override;

private:
    friend void RegisterPhysicsComponents();
    float dampingRatio_ = 0;
    float frequency_ = 0;
    float referenceAngle_ = 0;  // radians
};

}  // namespace engine
