#pragma once

#include <string>
#include <vector>

namespace tools {

// Registers every component type that shipped templates may use: each module's registration
// function. A module that joins the game adds its call here.
void RegisterContentComponents();

// Component types of the game's modules that build on the core (fighters and their equipment,
// creatures and vehicles, screens). Templates may name them before their module joins the build;
// while a type of this list is not registered, the validator reports it as pending and checks the
// rest of the template without it.
const std::vector<std::string>& PendingComponentTypes();

}  // namespace tools
