#pragma once

#include "engine/physics/anchored_joint_2d.h"

namespace engine {

// A spring between the anchors with rest length `distance`, oscillating at `frequency` Hz with
// `dampingRatio` (0 none, 1 critical). A frequency of 0 makes it rigid.
class SpringJoint2D : public AnchoredJoint2D {
public:
    SpringJoint2D() : AnchoredJoint2D(false) {}
    float distance() const { return distance_; }
    void SetDistance(float distance);
    bool autoConfigureDistance() const { return autoConfigureDistance_; }
    void SetAutoConfigureDistance(bool automatic);
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);
    float frequency() const { return frequency_; }
    void SetFrequency(float hertz);

protected:
    b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* connected) override;
    void Configure(b2Body* own, b2Body* connected) override;

private:
    friend void RegisterPhysicsComponents();
    float distance_ = 1;
    bool autoConfigureDistance_ = true;
    float dampingRatio_ = 0;
    float frequency_ = 1;
};

}  // namespace engine
