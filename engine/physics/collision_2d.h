#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// One point of a contact as the receiving collider sees it.
struct ContactPoint2D {
    Vector2 point;
    // Points from the other collider toward the receiving one.
    Vector2 normal;
    // Velocity of the other collider's material at the point minus the receiver's, at the moment
    // the contact began.
    Vector2 relativeVelocity;
    // Negative when the shapes overlap.
    float separation = 0;
};

// The report that comes with OnCollisionEnter2D / OnCollisionExit2D. `collider` and `rigidbody`
// are the other side (the one touched); `otherCollider` and `otherRigidbody` are the receiver's
// own. Points are captured when the contact begins; an exit report has none.
struct Collision2D {
    Ref<Collider2D> collider;
    Ref<Collider2D> otherCollider;
    Ref<Rigidbody2D> rigidbody;
    Ref<Rigidbody2D> otherRigidbody;
    Ref<GameObject> gameObject;
    std::vector<ContactPoint2D> contacts;
    // The first point's relative velocity, or zero without points.
    Vector2 relativeVelocity;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    Transform* transform() const { return gameObject ? gameObject->transform() : nullptr; }
};

}  // namespace engine
