#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"

class b2Body;
class b2Joint;
class b2World;
struct b2JointDef;

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;

// Base of the 2D joints. A joint sits on an object with a Rigidbody2D and ties that body to
// `connectedBody`, or to the world when none is set. The Box2D joint exists while the component is
// enabled: disabling it lets the bodies go, enabling it makes the joint again with the placement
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
    // True while a Box2D joint holds the bodies.
    bool isActive() const { return joint_ != nullptr; }
    // Of the last step.
    Vector2 reactionForce() const;
    float reactionTorque() const;

    b2Joint* joint() const { return joint_; }
    static Joint2D* FromJoint(const b2Joint* joint);
    // Box2D destroyed the joint together with one of its bodies.
    void OnJointLost() { joint_ = nullptr; }

protected:
    // Makes the Box2D joint; `connected` is the world's ground body when no body is connected.
    virtual b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* connected) = 0;
    // Computes the settings that come from the placement, once per connected body.
    virtual void Configure(b2Body* own, b2Body* connected) {}
    // Fills the common part of a joint definition (bodies A and B in that order).
    void Prepare(b2JointDef& def, b2Body* bodyA, b2Body* bodyB) const;
    // Remakes the Box2D joint after a setting changed (when there is one).
    void Recreate();
    // Asks for Configure to run again at the next creation.
    void Reconfigure() { configured_ = false; }
    b2Joint* joint_ = nullptr;

private:
    friend void RegisterPhysicsComponents();

    void Create();
    void Destroy();

    Ref<Rigidbody2D> connectedBody_;
    bool enableCollision_ = false;

    PhysicsWorld2D* world_ = nullptr;
    bool configured_ = false;
    bool hadConnectedBody_ = false;
    std::string lastError_;
};

}  // namespace engine
