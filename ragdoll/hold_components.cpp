/*
 * Ties the string names of the grab, carry and weapon types to their C++ members, so that data can
 * set fields and bind callbacks by name. RegisterHoldComponents is one straight run of calls that
 * keeps no state, and RegisterRagdollComponents calls it once the physics and animation types are
 * in place. The compiler checks the member pointers but not the strings: a member can be renamed
 * freely while its string stays, but a changed string breaks the data that uses it.
 */
#include "ragdoll/hold_components.h"

#include "engine/core/type_builder.h"
#include "ragdoll/equipable.h"
#include "ragdoll/grab.h"
#include "ragdoll/interact.h"
#include "ragdoll/player_input_respawn.h"
#include "ragdoll/rotation_flipper.h"
#include "ragdoll/sniper.h"
#include "ragdoll/sniper_bullet.h"
#include "ragdoll/sword.h"

namespace ragdoll {

void RegisterHoldComponents() {
    using engine::RegisterComponent;

    engine::RegisterEnum<GrabMode>("GrabMode", {{"Hinge", 0}, {"Fixed", 1}, {"Spring", 2}});
    RegisterComponent<Grab>("Grab")
        .Field("grabMode", &Grab::grabMode)
        .Field("grabPoint", &Grab::grabPoint)
        .Field("springfrequency", &Grab::springfrequency)
        .Field("grabLayer", &Grab::grabLayer)
        .Field("useNewInputSystem", &Grab::useNewInputSystem)
        .Method("OnGrab", &Grab::OnGrab);

    // The three references may be left unset, each with its own effect: without position nothing
    // can be equipped, without root no collisions are ignored, and without parent the used item is
    // handed null.
    RegisterComponent<Interact>("Interact")
        .Field("root", &Interact::root)
        .Field("parent", &Interact::parent)
        .Field("position", &Interact::position)
        .Field("useNewInputSystem", &Interact::useNewInputSystem)
        .Method("Reset", &Interact::Reset)
        .Method("OnInteract", &Interact::OnInteract)
        .Method("OnAttack", &Interact::OnAttack);

    RegisterComponent<Equipable>("Equipable").Field("rotationOffset", &Equipable::rotationOffset);

    engine::RegisterEnum<FlipMode>("FlipMode", {{"X", 0}, {"Y", 1}, {"Z", 2}});
    RegisterComponent<RotationFlipper>("RotationFlipper")
        .Field("activeRotationFlip", &RotationFlipper::activeRotationFlip)
        .Field("minRotation", &RotationFlipper::minRotation)
        .Field("endRotation", &RotationFlipper::endRotation)
        .Field("flipMode", &RotationFlipper::flipMode);

    // The last field is published as weaponType although the member is weaponType_, so data must
    // use the name without the underscore.
    RegisterComponent<Sword>("Sword")
        .Field("damage", &Sword::damage)
        .Field("hitForce", &Sword::hitForce)
        .Field("hitDelay", &Sword::hitDelay)
        .Field("weaponType", &Sword::weaponType_);

    RegisterComponent<Sniper>("Sniper")
        .Field("startPosition", &Sniper::startPosition)
        .Field("bulletPrefab", &Sniper::bulletPrefab)
        .Field("damage", &Sniper::damage)
        .Field("bulletSpeed", &Sniper::bulletSpeed)
        .Field("recoil", &Sniper::recoil)
        .Field("shootDelay", &Sniper::shootDelay);

    RegisterComponent<SniperBullet>("SniperBullet");

    RegisterComponent<PlayerInputRespawn>("PlayerInputRespawn")
        .Method("OnPlayerInputDeath", &PlayerInputRespawn::OnPlayerInputDeath);
}

}  // namespace ragdoll
