/*
 * Publishes the limb IK, pointer follower, moving platform and player spawn types under string
 * names. RegisterIkComponents takes no input and returns nothing; RegisterRagdollComponents calls
 * it after the walking and holding types.
 */
#include "ragdoll/ik_components.h"

#include "engine/core/type_builder.h"
#include "ragdoll/follow_mouse.h"
#include "ragdoll/moving_platform.h"
#include "ragdoll/player_input_position.h"
#include "ragdoll/ragdoll_limb_ik.h"

namespace ragdoll {

void RegisterIkComponents() {
    using engine::RegisterComponent;

    // The names and numbers are written out by hand, so a change to the enum has to be repeated
    // here.
    engine::RegisterEnum<ChainLengthResolver>("ChainLengthResolver",
                                              {{"Automatic", 0}, {"Manually", 1}});
    RegisterComponent<RagdollLimbIK>("RagdollLimbIK")
        .Field("ikTarget", &RagdollLimbIK::ikTarget)
        .Field("firstLimb", &RagdollLimbIK::firstLimb)
        .Field("lastLimb", &RagdollLimbIK::lastLimb)
        .Field("chainLengthResolver", &RagdollLimbIK::chainLengthResolver)
        .Field("chainLength", &RagdollLimbIK::chainLength)
        .Field("isActive", &RagdollLimbIK::isActive)
        .Field("iterations", &RagdollLimbIK::iterations)
        .Field("isUseIKForce", &RagdollLimbIK::isUseIKForce)
        .Field("ikMuscleForce", &RagdollLimbIK::ikMuscleForce)
        .Field("forceLimbToBeActive", &RagdollLimbIK::forceLimbToBeActive)
        .Field("angleOffset", &RagdollLimbIK::angleOffset)
        .Field("drawGizmos", &RagdollLimbIK::drawGizmos)
        .Field("gizmoSize", &RagdollLimbIK::gizmoSize)
        .Field("gizmoColor", &RagdollLimbIK::gizmoColor);

    RegisterComponent<FollowMouse>("FollowMouse")
        .Field("useNewInputSystem", &FollowMouse::useNewInputSystem)
        .Method("OnMouseMove", &FollowMouse::OnMouseMove);

    // The other end of the path is not a field, because Awake takes it from where the object
    // stands. Speed starts at 0, which keeps the platform still; at speed 2 a physics step of 0.02
    // s moves it 0.04 units.
    RegisterComponent<MovingPlatform>("MovingPlatform")
        .Field("targetPosition", &MovingPlatform::targetPosition)
        .Field("speed", &MovingPlatform::speed);

    // The two lists are drawn from separately, so their lengths need not match. An empty one logs
    // a warning and skips only its own part, the placement or the tint.
    RegisterComponent<PlayerInputPosition>("PlayerInputPosition")
        .Field("spawnPositions", &PlayerInputPosition::spawnPositions)
        .Field("colors", &PlayerInputPosition::colors)
        .Method("OnPlayerJoined", &PlayerInputPosition::OnPlayerJoined);
}

}  // namespace ragdoll
