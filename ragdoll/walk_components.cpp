/*
 * Binds text names to member pointers of the movement and controller types, so their fields can be
 * filled by name. The names are plain strings, independent of the C++ identifiers: renaming a
 * member here compiles while its string stays the same, but changing a string breaks whatever
 * still uses the old one.
 */
#include "ragdoll/walk_components.h"

#include "engine/core/type_builder.h"
#include "ragdoll/ragdoll_creature_controller.h"
#include "ragdoll/ragdoll_creature_movement.h"

namespace ragdoll {

void RegisterWalkComponents() {
    using engine::RegisterComponent;
    // Only the members listed can be set by name; a new tuning value on the movement type needs
    // its own line here as well.
    RegisterComponent<RagdollCreatureMovement>("RagdollCreatureMovement")
        .Field("movementSpeed", &RagdollCreatureMovement::movementSpeed)
        .Field("movementLerpFactor", &RagdollCreatureMovement::movementLerpFactor)
        .Field("jumpMovementSpeed", &RagdollCreatureMovement::jumpMovementSpeed)
        .Field("jumpDelay", &RagdollCreatureMovement::jumpDelay)
        .Field("jumpForce", &RagdollCreatureMovement::jumpForce)
        .Field("jumpGravityScale", &RagdollCreatureMovement::jumpGravityScale)
        .Field("fallGravityScale", &RagdollCreatureMovement::fallGravityScale)
        .Field("groundGravityScale", &RagdollCreatureMovement::groundGravityScale)
        .Field("isRemoveYVelocityBeforeJumping",
               &RagdollCreatureMovement::isRemoveYVelocityBeforeJumping)
        .Field("isRemoveXVelocityBeforeDirectionSwitch",
               &RagdollCreatureMovement::isRemoveXVelocityBeforeDirectionSwitch)
        .Field("isSmootherWalking", &RagdollCreatureMovement::isSmootherWalking)
        .Field("useNewInputSystem", &RagdollCreatureMovement::useNewInputSystem);

    // The controller's link to its movement record is itself a field, and OnMove is registered as
    // a method, so it can be found by name as the fields are.
    RegisterComponent<RagdollCreatureController>("RagdollCreatureController")
        .Field("movement", &RagdollCreatureController::movement)
        .Field("playWalkEffect", &RagdollCreatureController::playWalkEffect)
        .Field("walkParticleSystem", &RagdollCreatureController::walkParticleSystem)
        .Field("playJumpEffect", &RagdollCreatureController::playJumpEffect)
        .Field("jumpParticleSystem", &RagdollCreatureController::jumpParticleSystem)
        .Method("OnMove", &RagdollCreatureController::OnMove);
}

}  // namespace ragdoll
