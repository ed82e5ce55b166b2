#include "engine/physics/spring_joint_2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_distance_joint.h>
#include <box2d/b2_world.h>

#include "engine/physics/physics_math.h"

namespace engine {

void SpringJoint2D::Configure(b2Body* own, b2Body* connected) {
    AnchoredJoint2D::Configure(own, connected);
    if (autoConfigureDistance_) distance_ = Vector2::Distance(AnchorWorld(), ConnectedAnchorWorld());
}

b2Joint* SpringJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* connected) {
    b2DistanceJointDef def;
    Prepare(def, connected, own);
    def.localAnchorA = connected->GetLocalPoint(ToB2(ConnectedAnchorWorld()));
    def.localAnchorB = own->GetLocalPoint(ToB2(AnchorWorld()));
    const float length = std::max(distance_, b2_linearSlop);
    def.length = length;
    const float frequency = std::isfinite(frequency_) ? frequency_ : 0.0f;
    const float ratio = std::isfinite(dampingRatio_) ? std::max(0.0f, dampingRatio_) : 0.0f;
    if (frequency > 0) {
        def.minLength = 0;
        b2LinearStiffness(def.stiffness, def.damping, frequency, ratio, def.bodyA, def.bodyB);
    } else {
        def.minLength = length;
        def.maxLength = length;
    }
    return world.CreateJoint(&def);
}

void SpringJoint2D::SetDistance(float distance) {
    distance = std::isfinite(distance) ? std::max(0.0f, distance) : 0.0f;
    autoConfigureDistance_ = false;
    if (distance == distance_) return;
    distance_ = distance;
    Recreate();
}

void SpringJoint2D::SetAutoConfigureDistance(bool automatic) {
    if (automatic == autoConfigureDistance_) return;
    autoConfigureDistance_ = automatic;
    if (automatic) {
        Reconfigure();
        Recreate();
    }
}

void SpringJoint2D::SetDampingRatio(float ratio) {
    dampingRatio_ = ratio;
    Recreate();
}

void SpringJoint2D::SetFrequency(float hertz) {
    frequency_ = hertz;
    Recreate();
}

}  // namespace engine
