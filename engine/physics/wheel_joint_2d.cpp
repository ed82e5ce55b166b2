/*
 * Builds a Box2D wheel joint from the anchors, suspension and motor, and reads its travel and spin
 * back. Suspension changes go through Recreate, because axis and stiffness are derived when the
 * joint is made; motor changes are written into the live joint.
 */
#include "engine/physics/wheel_joint_2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_wheel_joint.h>
#include <box2d/b2_world.h>

#include "engine/physics/internal/box2d_bridge.h"
#include "engine/physics/internal/joint_defs_2d.h"
#include "engine/physics/internal/physics_world_2d_impl.h"

namespace engine {

JointHandle* WheelJoint2D::CreateJoint(PhysicsWorld2DImpl& world, BodyHandle* ownHandle,
                                       BodyHandle* connectedHandle) {
    b2Body* own = ToB2(ownHandle);
    b2Body* connected = ToB2(connectedHandle);
    b2WheelJointDef def;
    PrepareJointDef(*this, def, own, connected);
    def.localAnchorA = own->GetLocalPoint(ToB2(AnchorWorld()));
    def.localAnchorB = connected->GetLocalPoint(ToB2(ConnectedAnchorWorld()));
    const float angle =
        (std::isfinite(suspension_.angle) ? suspension_.angle : 90.0f) * Mathf::Deg2Rad;
    // The angle is a world direction at creation, stored in the own body's frame so that the axis
    // turns with it afterwards. 90 degrees gives (0, 1), and a non-finite angle falls back to
    // that.
    def.localAxisA = own->GetLocalVector(b2Vec2(std::cos(angle), std::sin(angle)));
    def.enableMotor = useMotor_;
    def.motorSpeed = motor_.SpeedRadians();
    def.maxMotorTorque = motor_.Torque();
    const float frequency = std::isfinite(suspension_.frequency) ? suspension_.frequency : 0.0f;
    if (frequency > 0) {
        const float ratio = std::isfinite(suspension_.dampingRatio)
                                ? std::max(0.0f, suspension_.dampingRatio)
                                : 0.0f;
        // Stiffness is derived from the masses of both bodies, so the definition must already hold
        // them.
        b2LinearStiffness(def.stiffness, def.damping, frequency, ratio, def.bodyA, def.bodyB);
    }
    return ToHandle(world.world().CreateJoint(&def));
}

void WheelJoint2D::ApplyMotor() {
    // Without a joint the settings just stay in the fields, where CreateJoint picks them up.
    if (!joint_) return;
    auto* j = static_cast<b2WheelJoint*>(ToB2(joint_));
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(motor_.SpeedRadians());
    j->SetMaxMotorTorque(motor_.Torque());
}

void WheelJoint2D::SetSuspension(const JointSuspension2D& suspension) {
    suspension_ = suspension;
    Recreate();
}

void WheelJoint2D::SetUseMotor(bool use) {
    useMotor_ = use;
    ApplyMotor();
}

void WheelJoint2D::SetMotor(const JointMotor2D& motor) {
    motor_ = motor;
    ApplyMotor();
}

float WheelJoint2D::jointTranslation() const {
    return joint_ ? static_cast<b2WheelJoint*>(ToB2(joint_))->GetJointTranslation() : 0.0f;
}

float WheelJoint2D::jointSpeed() const {
    // Box2D works in radians; the result is in degrees per second, or 0 while there is no joint.
    return joint_
               ? static_cast<b2WheelJoint*>(ToB2(joint_))->GetJointAngularSpeed() * Mathf::Rad2Deg
               : 0.0f;
}

}  // namespace engine
