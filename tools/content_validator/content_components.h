#pragma once

#include <string>
#include <vector>

namespace tools {

// Registers every component type that shipped templates may use (every module's, through
// game::RegisterAllComponents) and names the game's layers.
void RegisterContentComponents();

// Component types of the game's modules that build on the core (fighters and their equipment,
// creatures and vehicles, screens). Templates may name them before their module joins the build;
// while a type of this list is not registered, the validator reports it as pending and checks the
// rest of the template without it.
const std::vector<std::string>& PendingComponentTypes();

}  // namespace tools
