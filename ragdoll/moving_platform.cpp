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

engine::Vector3 MovingPlatform::Advance(const engine::Vector3& position, float seconds) {
    if (At(position, startPosition_)) currentGoal_ = targetPosition;
    if (At(position, targetPosition)) currentGoal_ = startPosition_;
    return engine::Vector3::MoveTowards(position, currentGoal_, speed * seconds);
}

void MovingPlatform::Update() {
    if (KinematicBody(*this)) return;  // moved with the physics steps
    transform()->SetPosition(Advance(transform()->position(), engine::Time::deltaTime()));
}

void MovingPlatform::FixedUpdate() {
    engine::Rigidbody2D* body = KinematicBody(*this);
    if (!body) return;
    // The last step has carried out the last move, so the object is where that move went. One
    // move per step keeps the speed even however long the frames are.
    const engine::Vector3 position = transform()->position();
    const engine::Vector3 next = Advance(position, engine::Time::fixedDeltaTime());
    // The step gives the body the velocity that takes it there, so contacts see the motion. The
    // body lives in the plane: the depth goes to the object directly, or the far end would never
    // be reached when the two ends lie at different depths.
    body->MovePosition({next.x, next.y});
    if (next.z != position.z) transform()->SetPosition({position.x, position.y, next.z});
}

}  // namespace ragdoll
