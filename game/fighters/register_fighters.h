#pragma once

namespace game {

// Registers the fighters' component types, records and enumerations with the engine's registry.
void RegisterFighterComponents();

}  // namespace game
