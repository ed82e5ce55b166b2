/*
 * Makes the overlay creatable by type name, with its display time exposed as a field.
 */
#include "publisher/sim/sim_components.h"

#include "engine/core/type_builder.h"
#include "publisher/sim/sim_ad_overlay.h"

namespace publisher::sim {

void RegisterPublisherSimComponents() {
    engine::RegisterComponent<SimAdOverlay>("SimAdOverlay")
        .Field("seconds", &SimAdOverlay::seconds);
}

}  // namespace publisher::sim
