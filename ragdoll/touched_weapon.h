#pragma once

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "ragdoll/weapon.h"

namespace ragdoll {

// The weapon on the object of the collider that touched a limb, or null. An object destroyed in
// the same step (a bullet that removed itself on contact) is still readable here until the end of
// the frame, so its hit still counts.
inline IWeapon* TouchedWeapon(const engine::Collision2D& report) {
    engine::GameObject* object = report.collider ? report.collider->gameObject() : nullptr;
    return object ? object->GetComponent<IWeapon>() : nullptr;
}

}  // namespace ragdoll
