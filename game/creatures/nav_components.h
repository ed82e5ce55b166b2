#pragma once

namespace game {

// The navigation agents' template types.
void RegisterNavAgentComponents();

}  // namespace game
