#pragma once

namespace game {

// The navigation agents' template types, and the nav-demo scene's driver.
void RegisterNavAgentComponents();

}  // namespace game
