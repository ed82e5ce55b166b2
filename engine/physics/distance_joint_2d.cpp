#include "engine/physics/distance_joint_2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_distance_joint.h>
#include <box2d/b2_world.h>

#include "engine/physics/physics_math.h"

namespace engine {

void DistanceJoint2D::Configure(b2Body* own, b2Body* connected) {
    AnchoredJoint2D::Configure(own, connected);
    if (autoConfigureDistance_) distance_ = Vector2::Distance(AnchorWorld(), ConnectedAnchorWorld());
}

b2Joint* DistanceJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* connected) {
    b2DistanceJointDef def;
    Prepare(def, connected, own);
    def.localAnchorA = connected->GetLocalPoint(ToB2(ConnectedAnchorWorld()));
    def.localAnchorB = own->GetLocalPoint(ToB2(AnchorWorld()));
    const float length = std::max(distance_, b2_linearSlop);
    def.length = length;
    def.minLength = maxDistanceOnly_ ? 0.0f : length;
    def.maxLength = length;
    return world.CreateJoint(&def);
}

void DistanceJoint2D::SetDistance(float distance) {
    distance = std::isfinite(distance) ? std::max(0.0f, distance) : 0.0f;
    autoConfigureDistance_ = false;
    if (distance == distance_) return;
    distance_ = distance;
    Recreate();
}

void DistanceJoint2D::SetAutoConfigureDistance(bool automatic) {
    if (automatic == autoConfigureDistance_) return;
    autoConfigureDistance_ = automatic;
    if (automatic) {
        Reconfigure();
        Recreate();
    }
}

void DistanceJoint2D::SetMaxDistanceOnly(bool maxOnly) {
    if (maxOnly == maxDistanceOnly_) return;
    maxDistanceOnly_ = maxOnly;
    Recreate();
}

}  // namespace engine
