#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"
#include "engine/physics/physics_handles.h"

namespace engine {

class PhysicsWorld2DImpl;
class Rigidbody2D;

// Base of the 2D joints. A joint sits on an object with a Rigidbody2D and ties that body to
// `connectedBody`, or to the world when none is set. The physics joint exists while the component
// is enabled: disabling it lets the bodies go, enabling it makes the joint again with the placement
// it was first made with. When a connected body is destroyed the joint goes inactive (it never
// falls back to holding on to the world) until another body is connected.
class Joint2D : public Component {
public:
    ~Joint2D() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
    // Remakes the joint; settings computed from the placement (connected anchor, reference angle,
    // distance) are computed again for the new body.
    void SetConnectedBody(Rigidbody2D* body);
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);

    Rigidbody2D* attachedRigidbody() const;
    // True while a physics joint holds the bodies.
    bool isActive() const { return joint_ != nullptr; }
    // Of the last step.
    Vector2 reactionForce() const;
    float reactionTorque() const;

protected:
    // Makes the physics joint in `world`; `connected` is the world's ground body when no body is
    // connected.
    virtual JointHandle* CreateJoint(PhysicsWorld2DImpl& world, BodyHandle* own,
                                     BodyHandle* connected) = 0;
    // Computes the settings that come from the placement, once per connected body.
    virtual void Configure(BodyHandle* own, BodyHandle* connected) {}
    // Remakes the physics joint after a setting changed (when there is one).
    void Recreate();
    // Asks for Configure to run again at the next creation.
    void Reconfigure() { configured_ = false; }
    JointHandle* joint_ = nullptr;

private:
    friend void RegisterPhysicsComponents();
    friend class PhysicsWorld2DImpl;

    // The physics world destroyed the joint together with one of its bodies.
    void OnJointLost() { joint_ = nullptr; }

    void Create();
    void Destroy();

    Ref<Rigidbody2D> connectedBody_;
    bool enableCollision_ = false;

    PhysicsWorld2DImpl* world_ = nullptr;
    bool configured_ = false;
    bool hadConnectedBody_ = false;
    std::string lastError_;
};

}  // namespace engine
