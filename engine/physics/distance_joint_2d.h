#pragma once

#include "engine/physics/length_joint_2d.h"

namespace engine {

// Keeps the anchors `distance` apart, or at most that far with `maxDistanceOnly` (a rope).
class DistanceJoint2D : public LengthJoint2D {
public:
    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void SetMaxDistanceOnly(bool maxOnly);

protected:
    JointHandle* CreateJoint(PhysicsWorld2DImpl& world, BodyHandle* own,
                             BodyHandle* connected) override;

private:
    friend void RegisterPhysicsComponents();
    bool maxDistanceOnly_ = false;
};

}  // namespace engine
