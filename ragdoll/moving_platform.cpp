#include "ragdoll/moving_platform.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody_2d.h"

namespace ragdoll {

namespace {

constexpr float kSameSpot = 1e-10f;  // squared distance at which the platform is at an end

bool At(const engine::Vector3& a, const engine::Vector3& b) {
    return (a - b).SqrMagnitude() < kSameSpot;
}

// The body that moves the platform through physics, when there is one.
engine::Rigidbody2D* KinematicBody(const engine::Component& self) {
    auto* body = self.gameObject()->GetComponent<engine::Rigidbody2D>();
    return body && body->isKinematic() && body->isActiveAndEnabled() ? body : nullptr;
}

}  // namespace

void MovingPlatform::Awake() {
    startPosition_ = transform()->position();
}

engine::Vector3 MovingPlatform::Position() const {
    return movePending_ ? pendingPosition_ : transform()->position();
}

void MovingPlatform::Update() {
    const engine::Vector3 position = Position();
    if (At(position, startPosition_)) currentGoal_ = targetPosition;
    if (At(position, targetPosition)) currentGoal_ = startPosition_;
    const engine::Vector3 next =
        engine::Vector3::MoveTowards(position, currentGoal_, speed * engine::Time::deltaTime());
    if (engine::Rigidbody2D* body = KinematicBody(*this)) {
        // The step gives the body the velocity that takes it there, so contacts see the motion.
        body->MovePosition({next.x, next.y});
        movePending_ = true;
        pendingPosition_ = next;
    } else {
        movePending_ = false;
        transform()->SetPosition(next);
    }
}

void MovingPlatform::FixedUpdate() {
    // The physics step that follows carries out the pending move.
    movePending_ = false;
}

}  // namespace ragdoll
