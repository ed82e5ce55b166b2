#pragma once

namespace game {

// Registers the creature and vehicle component types (on top of the fighters' Animal). Idempotent.
void RegisterCreatureComponents();

}  // namespace game
