#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

// Shows a sprite (or, without one, a plain rectangle) stretched over its rectangle and tinted by
// its colour. Filled images show only `fillAmount` of the sprite, cut from `fillOrigin` (0: left
// or bottom, 1: right or top). Its preferred layout size is the sprite's native size.
class Image : public Graphic {
public:
    enum class Type { Simple = 0, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    int fillOrigin = 0;
    // Keeps the sprite's proportions inside the rectangle (centred on the pivot).
    bool preserveAspect = false;

    // Canvas units the sprite covers at its own resolution (100 texture pixels per unit is one
    // pixel each); zero without a sprite.
    Vector2 nativeSize() const;
    // Sizes the rectangle to the native size.
    void SetNativeSize();

    float LayoutPreferred(int axis) const override;
    void Draw(Canvas2D& canvas, const Color& drawColor) override;
};

}  // namespace engine
