#pragma once

namespace meshsplit {

// Registers the mesh splitting component types for templates (idempotent).
void RegisterMeshSplitComponents();

}  // namespace meshsplit
