#pragma once

namespace engine {

// Makes NavMeshAgent and NavMeshSurface available to templates. Safe to call again.
void RegisterNavComponents();

}  // namespace engine
