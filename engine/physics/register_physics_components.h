#pragma once

namespace engine {

// Registers the physics components, their enums and records for templates. Idempotent.
void RegisterPhysicsComponents();

}  // namespace engine
