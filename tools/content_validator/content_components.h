#pragma once

namespace tools {

// Registers every component type that shipped templates may use: each module's registration
// function. A module that joins the game adds its call here.
void RegisterContentComponents();

}  // namespace tools
