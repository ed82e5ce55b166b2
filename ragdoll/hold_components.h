#pragma once

namespace ragdoll {

// Registers the grabbing, carrying and held-weapon types and the player removal for templates.
void RegisterHoldComponents();

}  // namespace ragdoll
