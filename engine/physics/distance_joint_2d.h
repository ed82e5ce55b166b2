#pragma once

#include "engine/physics/anchored_joint_2d.h"

namespace engine {

// Keeps the anchors `distance` apart (or at most that far with `maxDistanceOnly`). With
// `autoConfigureDistance` the distance is the one between the anchors when the joint is first
// made for a connected body; setting it by hand turns that off.
class DistanceJoint2D : public AnchoredJoint2D {
public:
    DistanceJoint2D() : AnchoredJoint2D(false) {}
    float distance() const { return distance_; }
    void SetDistance(float distance);
    bool autoConfigureDistance() const { return autoConfigureDistance_; }
    void SetAutoConfigureDistance(bool automatic);
    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void SetMaxDistanceOnly(bool maxOnly);

protected:
    b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* connected) override;
    void Configure(b2Body* own, b2Body* connected) override;

private:
    friend void RegisterPhysicsComponents();
    float distance_ = 1;
    bool autoConfigureDistance_ = true;
    bool maxDistanceOnly_ = false;
};

}  // namespace engine
