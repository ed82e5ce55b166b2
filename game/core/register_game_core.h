#pragma once

namespace game {

// Registers the core's component and record types for templates (idempotent).
void RegisterGameCoreComponents();

}  // namespace game
