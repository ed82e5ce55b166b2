#include "engine/physics/distance_joint_2d.h"

#include <box2d/b2_world.h>

namespace engine {

b2Joint* DistanceJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* connected) {
    b2DistanceJointDef def = MakeDef(own, connected);
    if (maxDistanceOnly_) def.minLength = 0;
    return world.CreateJoint(&def);
}

void DistanceJoint2D::SetMaxDistanceOnly(bool maxOnly) {
    if (maxOnly == maxDistanceOnly_) return;
    maxDistanceOnly_ = maxOnly;
    Recreate();
}

}  // namespace engine
