#pragma once

#include "engine/physics/joint_2d.h"

namespace engine {

// A joint with an anchor on its own object and a connected anchor on the connected object (or in
// the world), each in that object's local (scaled) space. With `autoConfigureConnectedAnchor` the
// connected anchor is computed, when the joint is first made for a connected body, as the point
// where the anchor then is (moving the anchor computes it again); setting it by hand turns that
// off. Distance and spring joints start with it off: their connected anchor is the connected body's
// origin unless set.
class AnchoredJoint2D : public Joint2D {
public:
    Vector2 anchor() const { return anchor_; }
    void SetAnchor(const Vector2& anchor);
    Vector2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(const Vector2& anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool automatic);

protected:
    explicit AnchoredJoint2D(bool autoConfigureConnectedAnchor = true)
        : autoConfigureConnectedAnchor_(autoConfigureConnectedAnchor) {}
    void Configure(BodyHandle* own, BodyHandle* connected) override;
    Vector2 AnchorWorld() const;
    Vector2 ConnectedAnchorWorld() const;

private:
    friend void RegisterPhysicsComponents();
    Vector2 anchor_;
    Vector2 connectedAnchor_;
    bool autoConfigureConnectedAnchor_ = true;
};

}  // namespace engine
