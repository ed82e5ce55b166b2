#include "engine/physics/spring_joint_2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <box2d/b2_world.h>

namespace engine {

b2Joint* SpringJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* connected) {
    b2DistanceJointDef def = MakeDef(own, connected);
    const float frequency = std::isfinite(frequency_) ? frequency_ : 0.0f;
    if (frequency > 0) {
        const float ratio = std::isfinite(dampingRatio_) ? std::max(0.0f, dampingRatio_) : 0.0f;
        def.minLength = 0;
        def.maxLength = std::numeric_limits<float>::max();
        b2LinearStiffness(def.stiffness, def.damping, frequency, ratio, def.bodyA, def.bodyB);
    }
    return world.CreateJoint(&def);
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
