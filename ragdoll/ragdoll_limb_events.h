#pragma once

#include "engine/core/event.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"

namespace ragdoll {

class RagdollLimb;

// A limb's contact report, re-raised with the limb in front so one listener can serve many limbs.
// Pointers, not references, so templates can bind listeners to these events.
using RagdollLimbCollisionEvent = engine::Event<RagdollLimb*, const engine::Collision2D&>;
// A limb's trigger overlap: the limb and the other collider.
using RagdollLimbTriggerEvent = engine::Event<RagdollLimb*, engine::Collider2D*>;

}  // namespace ragdoll
