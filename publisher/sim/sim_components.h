#pragma once

namespace publisher::sim {

// Registers the simulated service's component types for templates. Idempotent.
void RegisterPublisherSimComponents();

}  // namespace publisher::sim
