/*
 * Welds the body to the connected one at an angle that Configure records and CreateJoint reuses.
 * The spring setters store their value and call Recreate, since it is CreateJoint that turns
 * frequency and ratio into stiffness and damping.
 */
#include "engine/physics/fixed_joint_2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_weld_joint.h>
#include <box2d/b2_world.h>

#include "engine/physics/internal/box2d_bridge.h"
#include "engine/physics/internal/joint_defs_2d.h"
#include "engine/physics/internal/physics_world_2d_impl.h"

namespace engine {

void FixedJoint2D::Configure(BodyHandle* own, BodyHandle* connected) {
    AnchoredJoint2D::Configure(own, connected);
    referenceAngle_ = ToB2(own)->GetAngle() - ToB2(connected)->GetAngle();
}

JointHandle* FixedJoint2D::CreateJoint(PhysicsWorld2DImpl& world, BodyHandle* ownHandle,
                                       BodyHandle* connectedHandle) {
    b2Body* own = ToB2(ownHandle);
    b2Body* connected = ToB2(connectedHandle);
    b2WeldJointDef def;
    // The connected body is A and this one B, matching the own minus connected order of
    // `referenceAngle_`. b2AngularStiffness below reads both bodies' inertia, so they must be set
    // first.
    PrepareJointDef(*this, def, connected, own);
    def.localAnchorA = connected->GetLocalPoint(ToB2(ConnectedAnchorWorld()));
    def.localAnchorB = own->GetLocalPoint(ToB2(AnchorWorld()));
    def.referenceAngle = referenceAngle_;
    const float frequency = std::isfinite(frequency_) ? frequency_ : 0.0f;
    // At 0, or when not finite, stiffness stays 0 and Box2D holds the angle rigidly.
    if (frequency > 0) {
        const float ratio = std::isfinite(dampingRatio_) ? std::max(0.0f, dampingRatio_) : 0.0f;
        b2AngularStiffness(def.stiffness, def.damping, frequency, ratio, def.bodyA, def.bodyB);
    }
    return ToHandle(world.world().CreateJoint(&def));
}

float FixedJoint2D::referenceAngle() const {
    return referenceAngle_ * Mathf::Rad2Deg;
}

void FixedJoint2D::SetDampingRatio(float ratio) {
    dampingRatio_ = ratio;
    Recreate();
}

void FixedJoint2D::SetFrequency(float hertz) {
    frequency_ = hertz;
    Recreate();
}

}  // namespace engine
