#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/render_context.h"

namespace engine {

// Base of everything a camera draws (sprites, particles, meshes, world text). Drawables are drawn
// by sorting layer, then sorting order, then hierarchy order (pre-order, components in order).
class Drawable : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // This renderer's own material (changing it affects no other renderer).
    Material material;

    int sortingLayerIndex() const;
    virtual void Draw(RenderContext& context) = 0;
    // Meshes are depth sorted together with the other meshes of their sorting group.
    virtual bool isMesh() const { return false; }

private:
    mutable int cachedLayer_ = 0;
    mutable unsigned cachedVersion_ = 0;
    mutable std::string cachedName_;
};

}  // namespace engine
