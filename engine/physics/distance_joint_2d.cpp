/*
 * Builds a Box2D distance joint from the shared length joint definition and the current world
 * anchors. Switching rope mode goes through Recreate, because the mode is only read while the
 * definition is filled in.
 */
#include "engine/physics/distance_joint_2d.h"

#include <box2d/b2_world.h>

#include "engine/physics/internal/box2d_bridge.h"
#include "engine/physics/internal/joint_defs_2d.h"
#include "engine/physics/internal/physics_world_2d_impl.h"

namespace engine {

JointHandle* DistanceJoint2D::CreateJoint(PhysicsWorld2DImpl& world, BodyHandle* ownHandle,
                                          BodyHandle* connectedHandle) {
    b2Body* own = ToB2(ownHandle);
    b2Body* connected = ToB2(connectedHandle);
    b2DistanceJointDef def = MakeLengthJointDef(*this, own, connected, AnchorWorld(),
                                                ConnectedAnchorWorld(), distance());
    // Lets the anchors come closer than `distance`; the upper bound stays as built.
    if (maxDistanceOnly_) def.minLength = 0;
    return ToHandle(world.world().CreateJoint(&def));
}

void DistanceJoint2D::SetMaxDistanceOnly(bool maxOnly) {
    if (maxOnly == maxDistanceOnly_) return;
    maxDistanceOnly_ = maxOnly;
    Recreate();
}

}  // namespace engine
