#pragma once

namespace game {

// Registers the screens' component types, the KindUI record and what they build on. Idempotent.
void RegisterScreenComponents();

}  // namespace game
