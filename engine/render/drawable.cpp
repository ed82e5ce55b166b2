/*
 * Looks up a drawable's sorting layer index by name and reuses it until the name or the layer
 * table's version changes.
 */
#include "engine/render/drawable.h"

#include "engine/render/sorting_layers.h"

namespace engine {

int Drawable::sortingLayerIndex() const {
    if (cachedVersion_ != SortingLayers::version() || cachedName_ != sortingLayerName) {
        cachedLayer_ = SortingLayers::IndexOf(sortingLayerName);
        cachedName_ = sortingLayerName;
        cachedVersion_ = SortingLayers::version();
    }
    return cachedLayer_;
}

}  // namespace engine
