#pragma once

namespace publisher {

// Registers the kit's component types (and the demo screen's handlers) for templates. Idempotent.
void RegisterPublisherComponents();

}  // namespace publisher
