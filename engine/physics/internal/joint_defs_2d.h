#pragma once

#include <box2d/b2_distance_joint.h>
#include <box2d/b2_joint.h>

#include "engine/core/vector2.h"

namespace engine {

class Joint2D;

// Fills the common part of a joint definition for `joint` (bodies A and B in that order).
void PrepareJointDef(const Joint2D& joint, b2JointDef& def, b2Body* bodyA, b2Body* bodyB);

// A distance joint definition between the two world anchors, at rest length `distance`: what the
// distance and the spring joint start from.
b2DistanceJointDef MakeLengthJointDef(const Joint2D& joint, b2Body* own, b2Body* connected,
                                      const Vector2& anchorWorld,
                                      const Vector2& connectedAnchorWorld, float distance);

}  // namespace engine
