#pragma once

namespace ragdoll {

// Registers the kit's health, paint-splat and explosion types and the weapon type enumeration for
// templates (idempotent). Registers the render types they build on first.
void RegisterHealthComponents();

}  // namespace ragdoll
