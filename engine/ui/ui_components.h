#pragma once

namespace engine {

// Registers the UI component types, their fields and enums for templates (idempotent).
void RegisterUiComponents();

}  // namespace engine
