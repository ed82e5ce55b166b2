#pragma once

namespace engine {

// Makes NavMeshAgent available to templates. Safe to call again.
void RegisterNavComponents();

}  // namespace engine
