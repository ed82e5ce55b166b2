#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_math.h>

#include "engine/core/vector2.h"
#include "engine/physics/physics_handles.h"

namespace engine {

class Collider2D;
class Joint2D;

// Between the engine's values and Box2D's. Handles are the Box2D objects themselves under an opaque
// name, so converting costs nothing.
inline b2Vec2 ToB2(const Vector2& v) {
    return b2Vec2(v.x, v.y);
}
inline Vector2 FromB2(const b2Vec2& v) {
    return Vector2(v.x, v.y);
}

inline b2Body* ToB2(BodyHandle* body) {
    return reinterpret_cast<b2Body*>(body);
}
inline b2Fixture* ToB2(FixtureHandle* fixture) {
    return reinterpret_cast<b2Fixture*>(fixture);
}
inline b2Joint* ToB2(JointHandle* joint) {
    return reinterpret_cast<b2Joint*>(joint);
}
inline BodyHandle* ToHandle(b2Body* body) {
    return reinterpret_cast<BodyHandle*>(body);
}
inline FixtureHandle* ToHandle(b2Fixture* fixture) {
    return reinterpret_cast<FixtureHandle*>(fixture);
}
inline JointHandle* ToHandle(b2Joint* joint) {
    return reinterpret_cast<JointHandle*>(joint);
}

// The component a fixture or a joint was made for (its user data); null for Box2D objects of
// nobody's.
inline Collider2D* ColliderOf(const b2Fixture* fixture) {
    return fixture ? reinterpret_cast<Collider2D*>(
                         const_cast<b2Fixture*>(fixture)->GetUserData().pointer)
                   : nullptr;
}
inline Joint2D* JointOf(const b2Joint* joint) {
    return joint ? reinterpret_cast<Joint2D*>(const_cast<b2Joint*>(joint)->GetUserData().pointer)
                 : nullptr;
}

}  // namespace engine
