#pragma once

namespace game {

// Registers the component, record and enum types of every module in the build, so templates and
// the main scene may use any of them (idempotent). The app, the content tools and the tests that
// load shipped content call this, not the modules' own registration functions.
void RegisterAllComponents();

}  // namespace game
