#pragma once

#include "engine/physics/length_joint_2d.h"

namespace engine {

// A spring between the anchors with rest length `distance`, oscillating at `frequency` Hz with
// `dampingRatio` (0 none, 1 critical). A frequency of 0 makes it rigid.
class SpringJoint2D : public LengthJoint2D {
public:
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);
    float frequency() const { return frequency_; }
    void SetFrequency(float hertz);

protected:
    JointHandle* CreateJoint(PhysicsWorld2DImpl& world, BodyHandle* own,
                             BodyHandle* connected) override;

private:
    friend void RegisterPhysicsComponents();
    float dampingRatio_ = 0;
    float frequency_ = 1;
};

}  // namespace engine
