/*
 * Holds one limb's body at muscleRotation and reports its ground contact and collisions. Update
 * samples the muscle flag and the ground once per frame; FixedUpdate acts on that by starting the
 * stand-up damping, then imposes the angle and the inertia. Contact callbacks go straight out as
 * events with this limb in front, which is what RagdollCreature subscribes to.
 */
#include "ragdoll/ragdoll_limb.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "ragdoll/ragdoll_creature.h"

namespace ragdoll {

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kStandUpSeconds = 0.35f;
// Compared with a squared distance, so it stands for an offset of 1e-5 units.
constexpr float kCenterOfMassTolerance = 1e-10f;
}  // namespace

void RagdollLimb::Awake() {
    rigidbody = GetComponent<engine::Rigidbody2D>();
    limbCollider_ = GetComponent<engine::Collider2D>();
    if (rigidbody) {
        // Read once, before FixedUpdate first overwrites the body's inertia; scaling from this
        // copy keeps muscleForce from compounding step after step.
        baseInertia_ = rigidbody->inertia();
    } else {
        engine::Log::Error(engine::Str("RagdollLimb on '", gameObject()->name(),
                                       "' has no Rigidbody2D: its muscle does nothing"));
    }
}

void RagdollLimb::SyncMuscleRotationWithGameObject() {
    const float angle = engine::Mathf::Repeat(transform()->localEulerAngles().z, 360.0f);
    // A tiny negative angle rounds up to 360 in float; the range ends below it.
    muscleRotation = angle < 360.0f ? angle : 0.0f;
}

RagdollCreature* RagdollLimb::GetRootParent() const {
    for (engine::GameObject* o = gameObject()->parentObject(); o; o = o->parentObject())
        if (auto* creature = o->GetComponent<RagdollCreature>()) return creature;
    return nullptr;
}

void RagdollLimb::Update() {
    // Must be computed before wasMuscleActive_ is overwritten. That flag starts false, so a limb
    // whose muscle is on from the start also counts as just activated in its first Update.
    muscleJustActivated_ = isMuscleActive && !wasMuscleActive_;
    wasMuscleActive_ = isMuscleActive;
    isGrounded = ProbeGround();
    if (useCustomCenterOfMass && rigidbody) {
        const Vector2 current = rigidbody->centerOfMass();
        if ((current - customCenterOfMass).SqrMagnitude() >= kCenterOfMassTolerance)
            rigidbody->SetCenterOfMass(customCenterOfMass);
    }
}

bool RagdollLimb::ProbeGround() const {
    if (!limbCollider_ || !isActiveGroundDetection || groundLayer.value == 0) return false;
    // The offset turns with the limb but ignores its scale: a probe below the feet stays below
    // them however the limb is sized.
    const Vector3 offset =
        transform()->rotation() * Vector3(groundCheckOriginOffset.x, groundCheckOriginOffset.y, 0);
    // Measured from the collider's centre, not the object's origin. With the default offset (0,
    // -1), a limb turned 90 degrees counter-clockwise probes one unit toward +x.
    const Vector2 boundsCenter = limbCollider_->bounds().center();
    const Vector2 center(boundsCenter.x + offset.x, boundsCenter.y + offset.y);
    engine::Collider2D* own = limbCollider_.get();
    return engine::Physics2D::OverlapCircleAny(
        center, groundCheckRadius, groundLayer, [own](engine::Collider2D* hit) {
            // Colliders set to ignore this one do not count as ground, so limbs of the same body
            // can be excluded that way.
            return hit != own && !engine::Physics2D::GetIgnoreCollision(own, hit);
        });
}

void RagdollLimb::FixedUpdate() {
    // Not cleared here: every step before the next frame update starts one more stand-up.
    if (muscleJustActivated_) StartRoutine(SmoothStandUp());
    if (!rigidbody) return;
    if (isMuscleActive) rigidbody->MoveRotation(muscleRotation);
    // A base inertia of 0.5 with muscleForce 2 gives 1.0; a force under the minimum gives the flat
    // 0.001 whatever the base. This is applied with the muscle off as well.
    const float inertia =
        muscleForce >= minMuscleForce ? baseInertia_ * muscleForce : minMuscleForce;
    // A body without area has no inertia to scale.
    if (inertia > 0) rigidbody->SetInertia(inertia);
}

engine::Routine RagdollLimb::SmoothStandUp() {
    if (!isMuscleActive) co_await engine::NextFrame{};
    float elapsed = 0;
    float rate = 0;
    while (elapsed < kStandUpSeconds) {
        if (rigidbody) {
            // Velocity is read afresh on each pass and x is written back unchanged, so only the
            // vertical part is damped.
            const Vector2 v = rigidbody->velocity();
            const float vy = engine::Mathf::SmoothDamp(
                v.y, 0.0f, rate, engine::Time::fixedDeltaTime(), engine::Time::deltaTime());
            rigidbody->SetVelocity(Vector2(v.x, vy));
        }
        // Grows by one fixed step per frame, so the length is a number of frames: a step of 0.02
        // gives 18 passes.
        elapsed += engine::Time::fixedDeltaTime();
        co_await engine::NextFrame{};
    }
}

void RagdollLimb::OnCollisionEnter2D(const engine::Collision2D& collision) {
    OnRagdollLimbCollisionEnter2D.Invoke(this, collision);
}
void RagdollLimb::OnCollisionExit2D(const engine::Collision2D& collision) {
    OnRagdollLimbCollisionExit2D.Invoke(this, collision);
}
void RagdollLimb::OnTriggerEnter2D(engine::Collider2D& other) {
    OnRagdollLimbTriggerEnter2D.Invoke(this, &other);
}
void RagdollLimb::OnTriggerExit2D(engine::Collider2D& other) {
    OnRagdollLimbTriggerExit2D.Invoke(this, &other);
}

}  // namespace ragdoll
