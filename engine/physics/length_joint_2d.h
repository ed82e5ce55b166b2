#pragma once

#include "engine/physics/anchored_joint_2d.h"

namespace engine {

// Base of the joints that keep a length between their anchors (distance and spring). With
// `autoConfigureDistance` the length is the one between the anchors when the joint is first made
// for a connected body; setting it by hand turns that off. The connected anchor defaults to the
// connected body's origin.
class LengthJoint2D : public AnchoredJoint2D {
public:
    float distance() const { return distance_; }
    void SetDistance(float distance);
    bool autoConfigureDistance() const { return autoConfigureDistance_; }
    void SetAutoConfigureDistance(bool automatic);

protected:
    LengthJoint2D() : AnchoredJoint2D(false) {}
    void Configure(BodyHandle* own, BodyHandle* connected) override;

private:
    friend void RegisterPhysicsComponents();
    float distance_ = 1;
    bool autoConfigureDistance_ = true;
};

}  // namespace engine
