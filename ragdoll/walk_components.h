#pragma once

namespace ragdoll {

// Registers the walk and jump control types (the controller and its movement record) for
// templates. Part of RegisterRagdollComponents.
void RegisterWalkComponents();

}  // namespace ragdoll
