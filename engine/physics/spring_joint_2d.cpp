/*
 * Builds the Box2D distance joint behind a spring, starting from the shared length-joint
 * definition and softening it when the frequency is positive. Both setters store their value and
 * call Recreate, because stiffness and damping are worked out only in CreateJoint.
 */
#include "engine/physics/spring_joint_2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <box2d/b2_world.h>

#include "engine/physics/internal/box2d_bridge.h"
#include "engine/physics/internal/joint_defs_2d.h"
#include "engine/physics/internal/physics_world_2d_impl.h"

namespace engine {

JointHandle* SpringJoint2D::CreateJoint(PhysicsWorld2DImpl& world, BodyHandle* ownHandle,
                                        BodyHandle* connectedHandle) {
    b2Body* own = ToB2(ownHandle);
    b2Body* connected = ToB2(connectedHandle);
    b2DistanceJointDef def = MakeLengthJointDef(*this, own, connected, AnchorWorld(),
                                                ConnectedAnchorWorld(), distance());
    const float frequency = std::isfinite(frequency_) ? frequency_ : 0.0f;
    if (frequency > 0) {
        const float ratio = std::isfinite(dampingRatio_) ? std::max(0.0f, dampingRatio_) : 0.0f;
        // Opening the limits leaves the length to the spring alone. A zero, negative or non-finite
        // frequency skips this block and keeps the definition as MakeLengthJointDef returned it.
        def.minLength = 0;
        def.maxLength = std::numeric_limits<float>::max();
        b2LinearStiffness(def.stiffness, def.damping, frequency, ratio, def.bodyA, def.bodyB);
    }
    return ToHandle(world.world().CreateJoint(&def));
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
