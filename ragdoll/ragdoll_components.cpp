/*
 * Sets up by name all that the ragdoll kit needs, in one call. RegisterRagdollComponents first
 * registers the engine's physics and animation types, then the core ragdoll types itself, and then
 * hands over to one function for each remaining group: walking, holding, IK and health. A
 * component that is in none of these lists cannot be named by data, so a new type needs an entry
 * here or in its group. The strings are the contract with that data and do not follow a renamed
 * member by themselves.
 */
#include "ragdoll/ragdoll_components.h"

#include "engine/anim/anim_components.h"
#include "engine/core/layers.h"
#include "engine/core/type_builder.h"
#include "engine/physics/register_physics_components.h"
#include "ragdoll/color_splat_particles.h"
#include "ragdoll/disable_collider_2d.h"
#include "ragdoll/health_components.h"
#include "ragdoll/hold_components.h"
#include "ragdoll/ik_components.h"
#include "ragdoll/input_system_switcher.h"
#include "ragdoll/ragdoll_creature.h"
#include "ragdoll/ragdoll_facing.h"
#include "ragdoll/ragdoll_limb.h"
#include "ragdoll/ragdoll_switcher.h"
#include "ragdoll/ragdoll_walk_drive.h"
#include "ragdoll/walk_components.h"

namespace ragdoll {

void RegisterRagdollComponents() {
    using engine::RegisterComponent;
    // The engine's own types go in before the kit's, which build on bodies, colliders and
    // animators.
    engine::RegisterPhysicsComponents();
    engine::RegisterAnimComponents();

    // The four collision and trigger entries are registered as fields, not methods, so they are
    // members that data fills in rather than functions it binds to. The two muscle rotation calls
    // are methods and can be reached by name.
    RegisterComponent<RagdollLimb>("RagdollLimb")
        .Field("isMuscleActive", &RagdollLimb::isMuscleActive)
        .Field("muscleRotation", &RagdollLimb::muscleRotation)
        .Field("muscleForce", &RagdollLimb::muscleForce)
        .Field("isActiveGroundDetection", &RagdollLimb::isActiveGroundDetection)
        .Field("groundLayer", &RagdollLimb::groundLayer)
        .Field("groundCheckOriginOffset", &RagdollLimb::groundCheckOriginOffset)
        .Field("groundCheckRadius", &RagdollLimb::groundCheckRadius)
        .Field("isGrounded", &RagdollLimb::isGrounded)
        .Field("isCenterOfRagdoll", &RagdollLimb::isCenterOfRagdoll)
        .Field("useCustomCenterOfMass", &RagdollLimb::useCustomCenterOfMass)
        .Field("customCenterOfMass", &RagdollLimb::customCenterOfMass)
        .Field("isGizmos", &RagdollLimb::isGizmos)
        .Field("isMuscleRotationEditor", &RagdollLimb::isMuscleRotationEditor)
        .Field("OnRagdollLimbCollisionEnter2D", &RagdollLimb::OnRagdollLimbCollisionEnter2D)
        .Field("OnRagdollLimbCollisionExit2D", &RagdollLimb::OnRagdollLimbCollisionExit2D)
        .Field("OnRagdollLimbTriggerEnter2D", &RagdollLimb::OnRagdollLimbTriggerEnter2D)
        .Field("OnRagdollLimbTriggerExit2D", &RagdollLimb::OnRagdollLimbTriggerExit2D)
        .Method("ResetMuscleRotation", &RagdollLimb::ResetMuscleRotation)
        .Method("SyncMuscleRotationWithGameObject", &RagdollLimb::SyncMuscleRotationWithGameObject);

    // The four contact entries have the same names as those of RagdollLimb but belong to the whole
    // creature, so data must name the right component. The string velocityLenghtFactor repeats the
    // member's spelling exactly; correcting only one of them compiles, but correcting the string
    // cuts off data that uses it.
    RegisterComponent<RagdollCreature>("RagdollCreature")
        .Field("isGrounded", &RagdollCreature::isGrounded)
        .Field("deactivateMusclesInAir", &RagdollCreature::deactivateMusclesInAir)
        .Field("deactivateMusclesInAirDelay", &RagdollCreature::deactivateMusclesInAirDelay)
        .Field("isDead", &RagdollCreature::isDead)
        .Field("ragdollLimbs", &RagdollCreature::ragdollLimbs)
        .Field("centerOfMass", &RagdollCreature::centerOfMass)
        .Field("useAnimation", &RagdollCreature::useAnimation)
        .Field("animator", &RagdollCreature::animator)
        .Field("isGizmos", &RagdollCreature::isGizmos)
        .Field("isDrawVelocity", &RagdollCreature::isDrawVelocity)
        .Field("isNormalizedVelocity", &RagdollCreature::isNormalizedVelocity)
        .Field("velocityLenghtFactor", &RagdollCreature::velocityLenghtFactor)
        .Field("isDrawCenterOfMass", &RagdollCreature::isDrawCenterOfMass)
        .Field("OnRagdollLimbCollisionEnter2D", &RagdollCreature::OnRagdollLimbCollisionEnter2D)
        .Field("OnRagdollLimbCollisionExit2D", &RagdollCreature::OnRagdollLimbCollisionExit2D)
        .Field("OnRagdollLimbTriggerEnter2D", &RagdollCreature::OnRagdollLimbTriggerEnter2D)
        .Field("OnRagdollLimbTriggerExit2D", &RagdollCreature::OnRagdollLimbTriggerExit2D)
        .Method("DeactivateAllMuscles", &RagdollCreature::DeactivateAllMuscles)
        .Method("ActivateAllMuscles", &RagdollCreature::ActivateAllMuscles)
        .Method("SetMuscleActive", &RagdollCreature::SetMuscleActive)
        .Method("ResetAllMuscleRotations", &RagdollCreature::ResetAllMuscleRotations)
        .Method("SyncAllMuscleRotationsWithGameObject",
                &RagdollCreature::SyncAllMuscleRotationsWithGameObject);

    // Toggle and OnRagdollSwitch are both published, so an event can be bound to either of them.
    RegisterComponent<RagdollSwitcher>("RagdollSwitcher")
        .Field("useNewInputSystem", &RagdollSwitcher::useNewInputSystem)
        .Method("Toggle", &RagdollSwitcher::Toggle)
        .Method("OnRagdollSwitch", &RagdollSwitcher::OnRagdollSwitch);

    // The enum is nested in DisableCollider2D but is registered under the bare name Target.
    // Another nested enum called Target would come under the same name, so it should be given a
    // different string.
    engine::RegisterEnum<DisableCollider2D::Target>(
        "Target",
        {{"ThisColliders", 0}, {"ThisAndChildrenColliders", 1}, {"ChildrenColliders", 2}});
    RegisterComponent<DisableCollider2D>("DisableCollider2D")
        .Field("target1", &DisableCollider2D::target1)
        .Field("target2", &DisableCollider2D::target2);

    // No fields are listed because the choice of input path is a static member, shared by the
    // whole process, and not a setting of one instance. Data can place the component but cannot
    // choose the path through it.
    RegisterComponent<InputSystemSwitcher>("InputSystemSwitcher");

    // All four settings are plain fields and no method is published, so data can tune this
    // component but not call it.
    RegisterComponent<RagdollWalkDrive>("RagdollWalkDrive")
        .Field("drive", &RagdollWalkDrive::drive)
        .Field("friction", &RagdollWalkDrive::friction)
        .Field("stopBrake", &RagdollWalkDrive::stopBrake)
        .Field("body", &RagdollWalkDrive::body);
    RegisterComponent<RagdollFacing>("RagdollFacing").Field("facing", &RagdollFacing::facing);
    // The group functions keep their own lists: Grab, Interact and the weapons, for example, are
    // registered in RegisterHoldComponents, so changes to their names belong there.
    RegisterWalkComponents();
    RegisterHoldComponents();
    RegisterIkComponents();
    RegisterHealthComponents();
    // Unlike the calls above, this registers no type. It is a static call that needs no
    // ColorSplatParticles instance, and it runs once for each call of this function, after all the
    // types are registered.
    ColorSplatParticles::InstallPhysicsCollisionProbe();
}

}  // namespace ragdoll
