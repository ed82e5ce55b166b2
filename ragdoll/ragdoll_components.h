#pragma once

namespace ragdoll {

// Registers the kit's component types for templates (idempotent). Registers the physics and
// animator types they build on first.
void RegisterRagdollComponents();

}  // namespace ragdoll
