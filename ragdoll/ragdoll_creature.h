#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"
#include "ragdoll/ragdoll_limb.h"

namespace ragdoll {

// The root of one ragdoll body: gathers its limbs, picks the centre limb, forwards the limbs'
// contact events as its own, keeps the grounded flag and switches all muscles together (off after
// a moment in the air, on again on the ground, or on request).
class RagdollCreature : public engine::Component {
public:
    // Animator bools set by PlayWalkAnimation.
    static constexpr std::string_view kWalkRightParameter = "WalkRight";
    static constexpr std::string_view kWalkLeftParameter = "WalkLeft";

    bool isGrounded = false;
    bool deactivateMusclesInAir = true;
    float deactivateMusclesInAirDelay = 0.2f;
    bool isDead = false;
    std::vector<engine::Ref<RagdollLimb>> ragdollLimbs;
    engine::Ref<RagdollLimb> centerOfMass;
    bool useAnimation = false;
    engine::Ref<engine::Animator> animator;
    bool isGizmos = false;
    bool isDrawVelocity = false;
    bool isNormalizedVelocity = false;
    float velocityLenghtFactor = 0.5f;
    bool isDrawCenterOfMass = false;
    RagdollLimbCollisionEvent OnRagdollLimbCollisionEnter2D;
    RagdollLimbCollisionEvent OnRagdollLimbCollisionExit2D;
    RagdollLimbTriggerEvent OnRagdollLimbTriggerEnter2D;
    RagdollLimbTriggerEvent OnRagdollLimbTriggerExit2D;

    void DeactivateAllMuscles() { SetMuscleActive(false); }
    void ActivateAllMuscles() { SetMuscleActive(true); }
    void SetMuscleActive(bool isMuscleActive);
    void ResetAllMuscleRotations();
    void SyncAllMuscleRotationsWithGameObject();
    void PlayWalkAnimation(const engine::Vector2& moveVector);

    // Game-clock second of the last grounded physics step (while the air rule is on).
    float groundedAt() const { return groundedAt_; }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // The four forwarders this creature added to one limb, so that only they are removed again.
    struct Forwarders {
        engine::Ref<RagdollLimb> limb;
        std::array<engine::ListenerId, 4> ids{};
    };

    void Initialize();
    void GetAllRagdollLimbs();
    void resetEvents();

    float groundedAt_ = 0;
    std::vector<Forwarders> forwarders_;
};

}  // namespace ragdoll
