#pragma once

namespace engine {

// Registers PlayerInput, PlayerInputManager and the InputActionDef record for templates
// (idempotent).
void RegisterInputComponents();

}  // namespace engine
