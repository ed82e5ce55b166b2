#pragma once

#include "engine/core/component.h"
#include "engine/core/rect.h"

namespace engine {

// Clips what is drawn under its object to its rectangle, and keeps pointers outside it from
// reaching anything under it (a scroll area's viewport). Clipping uses the screen-aligned bounds
// of the rectangle.
class RectMask2D : public Component {
public:
    // Screen-aligned bounds of the object's rectangle, in pixels.
    Rect ScreenBounds() const;

    void Awake() override;
};

}  // namespace engine
