/*
 * Makes the rod between two joint anchors: Configure takes the length from the placement,
 * MakeLengthJointDef writes it into a Box2D distance joint definition, and the setters remake the
 * joint when the length or its source changes.
 */
#include "engine/physics/length_joint_2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>

#include "engine/physics/internal/box2d_bridge.h"
#include "engine/physics/internal/joint_defs_2d.h"

namespace engine {

void LengthJoint2D::Configure(BodyHandle* own, BodyHandle* connected) {
    AnchoredJoint2D::Configure(own, connected);
    if (autoConfigureDistance_)
        distance_ = Vector2::Distance(AnchorWorld(), ConnectedAnchorWorld());
}

b2DistanceJointDef MakeLengthJointDef(const Joint2D& joint, b2Body* own, b2Body* connected,
                                      const Vector2& anchorWorld,
                                      const Vector2& connectedAnchorWorld, float distance) {
    b2DistanceJointDef def;
    PrepareJointDef(joint, def, connected, own);
    def.localAnchorA = connected->GetLocalPoint(ToB2(connectedAnchorWorld));
    def.localAnchorB = own->GetLocalPoint(ToB2(anchorWorld));
    // A distance of 0 becomes b2_linearSlop, so Box2D never gets a zero length. Equal minimum and
    // maximum leave the rod no slack.
    def.length = std::max(distance, b2_linearSlop);
    def.minLength = def.length;
    def.maxLength = def.length;
    return def;
}

void LengthJoint2D::SetDistance(float distance) {
    distance = std::isfinite(distance) ? std::max(0.0f, distance) : 0.0f;
    // Cleared before the early return, so setting the length it already has still ends the
    // automatic measuring.
    autoConfigureDistance_ = false;
    if (distance == distance_) return;
    distance_ = distance;
    Recreate();
}

void LengthJoint2D::SetAutoConfigureDistance(bool automatic) {
    if (automatic == autoConfigureDistance_) return;
    autoConfigureDistance_ = automatic;
    if (automatic) {
        Reconfigure();
        Recreate();
    }
}

}  // namespace engine
