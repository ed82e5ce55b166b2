#pragma once

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/vector2.h"
#include "engine/physics/rigidbody_2d.h"
#include "ragdoll/ragdoll_limb_events.h"

namespace ragdoll {

class RagdollCreature;

// One body part of a ragdoll: its own rigid body and collider, held at `muscleRotation` by a muscle
// that imposes the angle anew each physics step (move-to-angle) while the body's inertia, scaled by
// `muscleForce`, decides how hard the joints can pull it away. It probes for ground below itself
// and re-raises its contacts as events that carry the limb.
class RagdollLimb : public engine::Component {
public:
    // Lower bound of `muscleForce`, and the inertia used below it.
    static inline float minMuscleForce = 0.001f;

    bool isMuscleActive = true;
    float muscleRotation = 0;  // world angle in degrees, counter-clockwise
    float muscleForce = 1;     // multiplier of the template's rotational inertia
    bool isActiveGroundDetection = false;
    engine::LayerMask groundLayer;
    engine::Vector2 groundCheckOriginOffset{0, -1};  // in the limb's rotated frame
    float groundCheckRadius = 0.25f;
    bool isGrounded = false;
    bool isCenterOfRagdoll = false;
    bool useCustomCenterOfMass = false;
    engine::Vector2 customCenterOfMass;  // body-local
    bool isGizmos = false;
    bool isMuscleRotationEditor = false;
    RagdollLimbCollisionEvent OnRagdollLimbCollisionEnter2D;
    RagdollLimbCollisionEvent OnRagdollLimbCollisionExit2D;
    RagdollLimbTriggerEvent OnRagdollLimbTriggerEnter2D;
    RagdollLimbTriggerEvent OnRagdollLimbTriggerExit2D;
    engine::Ref<engine::Rigidbody2D> rigidbody;

    void ResetMuscleRotation() { muscleRotation = 0; }
    // Takes the object's angle relative to its parent, in [0, 360).
    void SyncMuscleRotationWithGameObject();
    // The nearest ancestor (not this object) that carries a creature, or null.
    RagdollCreature* GetRootParent() const;

    // The template's inertia, as read when the limb was created.
    float baseInertia() const { return baseInertia_; }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    bool ProbeGround() const;
    // Damps the vertical velocity for a moment after the muscle comes back, so a landing settles.
    engine::Routine SmoothStandUp();

    engine::Ref<engine::Collider2D> limbCollider_;
    float baseInertia_ = 0;
    bool wasMuscleActive_ = false;
    bool muscleJustActivated_ = false;
};

}  // namespace ragdoll
