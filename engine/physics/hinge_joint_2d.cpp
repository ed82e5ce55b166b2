/*
 * Makes a Box2D revolute joint and keeps its motor and limits in step with the component.
 * Configure stores the reference angle, which CreateJoint uses whenever it builds the joint. The
 * setters store their value first and pass it on through ApplyMotorAndLimits, which changes a live
 * joint in place instead of recreating it. Limits and motor speed are converted to radians on the
 * way to Box2D, and readings back to degrees.
 */
#include "engine/physics/hinge_joint_2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include "engine/core/log.h"
#include "engine/physics/component_label.h"
#include "engine/physics/internal/box2d_bridge.h"
#include "engine/physics/internal/joint_defs_2d.h"
#include "engine/physics/internal/physics_world_2d_impl.h"

namespace engine {

namespace {

// Box2D asserts on lower > upper; a template with the two swapped gets them in order.
void Ordered(const JointAngleLimits2D& limits, float& lower, float& upper) {
    // An infinite or NaN limit becomes 0, not unlimited. A min of 90 and max of -30 come out as
    // -30 and 90, about -0.52 and 1.57 radians.
    lower = std::isfinite(limits.min) ? limits.min : 0.0f;
    upper = std::isfinite(limits.max) ? limits.max : 0.0f;
    if (lower > upper) std::swap(lower, upper);
    lower *= Mathf::Deg2Rad;
    upper *= Mathf::Deg2Rad;
}

}  // namespace

void HingeJoint2D::Configure(BodyHandle* own, BodyHandle* connected) {
    AnchoredJoint2D::Configure(own, connected);
    // Own minus connected is Box2D's angle of B minus A, as CreateJoint makes the connected body
    // A.
    referenceAngle_ = ToB2(own)->GetAngle() - ToB2(connected)->GetAngle();
}

JointHandle* HingeJoint2D::CreateJoint(PhysicsWorld2DImpl& world, BodyHandle* ownHandle,
                                       BodyHandle* connectedHandle) {
    b2Body* own = ToB2(ownHandle);
    b2Body* connected = ToB2(connectedHandle);
    // Logged only when a joint is made; ApplyMotorAndLimits swaps silently.
    if (limits_.min > limits_.max)
        Log::Warning(Str(ComponentLabel(*this), ": limits min ", limits_.min, " > max ",
                         limits_.max, "; swapped"));
    b2RevoluteJointDef def;
    PrepareJointDef(*this, def, connected, own);
    def.localAnchorA = connected->GetLocalPoint(ToB2(ConnectedAnchorWorld()));
    def.localAnchorB = own->GetLocalPoint(ToB2(AnchorWorld()));
    def.referenceAngle = referenceAngle_;
    def.enableLimit = useLimits_;
    Ordered(limits_, def.lowerAngle, def.upperAngle);
    def.enableMotor = useMotor_;
    def.motorSpeed = motor_.SpeedRadians();
    def.maxMotorTorque = motor_.Torque();
    return ToHandle(world.world().CreateJoint(&def));
}

void HingeJoint2D::ApplyMotorAndLimits() {
    // Without a joint only the fields change, and CreateJoint reads them when one is made.
    if (!joint_) return;
    auto* j = static_cast<b2RevoluteJoint*>(ToB2(joint_));
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(motor_.SpeedRadians());
    j->SetMaxMotorTorque(motor_.Torque());
    float lower, upper;
    Ordered(limits_, lower, upper);
    j->SetLimits(lower, upper);
    j->EnableLimit(useLimits_);
}

void HingeJoint2D::SetUseMotor(bool use) {
    useMotor_ = use;
    ApplyMotorAndLimits();
}

void HingeJoint2D::SetMotor(const JointMotor2D& motor) {
    motor_ = motor;
    ApplyMotorAndLimits();
}

void HingeJoint2D::SetUseLimits(bool use) {
    useLimits_ = use;
    ApplyMotorAndLimits();
}

void HingeJoint2D::SetLimits(const JointAngleLimits2D& limits) {
    limits_ = limits;
    ApplyMotorAndLimits();
}

float HingeJoint2D::referenceAngle() const {
    return referenceAngle_ * Mathf::Rad2Deg;
}

float HingeJoint2D::jointAngle() const {
    return joint_ ? static_cast<b2RevoluteJoint*>(ToB2(joint_))->GetJointAngle() * Mathf::Rad2Deg
                  : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
    return joint_ ? static_cast<b2RevoluteJoint*>(ToB2(joint_))->GetJointSpeed() * Mathf::Rad2Deg
                  : 0.0f;
}

}  // namespace engine
