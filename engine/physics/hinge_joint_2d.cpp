#include "engine/physics/hinge_joint_2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include "engine/core/log.h"
#include "engine/physics/component_label.h"
#include "engine/physics/physics_math.h"

namespace engine {

namespace {

// Box2D asserts on lower > upper; a template with the two swapped gets them in order.
void Ordered(const JointAngleLimits2D& limits, float& lower, float& upper) {
    lower = std::isfinite(limits.min) ? limits.min : 0.0f;
    upper = std::isfinite(limits.max) ? limits.max : 0.0f;
    if (lower > upper) std::swap(lower, upper);
    lower *= Mathf::Deg2Rad;
    upper *= Mathf::Deg2Rad;
}

}  // namespace

void HingeJoint2D::Configure(b2Body* own, b2Body* connected) {
    AnchoredJoint2D::Configure(own, connected);
    referenceAngle_ = own->GetAngle() - connected->GetAngle();
}

b2Joint* HingeJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* connected) {
    if (limits_.min > limits_.max)
        Log::Warning(Str(ComponentLabel(*this), ": limits min ", limits_.min, " > max ",
                         limits_.max, "; swapped"));
    b2RevoluteJointDef def;
    Prepare(def, connected, own);
    def.localAnchorA = connected->GetLocalPoint(ToB2(ConnectedAnchorWorld()));
    def.localAnchorB = own->GetLocalPoint(ToB2(AnchorWorld()));
    def.referenceAngle = referenceAngle_;
    def.enableLimit = useLimits_;
    Ordered(limits_, def.lowerAngle, def.upperAngle);
    def.enableMotor = useMotor_;
    def.motorSpeed = motor_.SpeedRadians();
    def.maxMotorTorque = motor_.Torque();
    return world.CreateJoint(&def);
}

void HingeJoint2D::ApplyMotorAndLimits() {
    if (!joint_) return;
    auto* j = static_cast<b2RevoluteJoint*>(joint_);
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
    return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointAngle() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
    return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointSpeed() * Mathf::Rad2Deg : 0.0f;
}

}  // namespace engine
