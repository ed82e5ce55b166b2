#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/vector2.h"
#include "engine/ui/layout_utility.h"

namespace engine {

class Canvas;
class Canvas2D;
class RectTransform;

// Base of what the UI draws (images, texts) on its object's rectangle. Graphics draw in hierarchy
// order (later siblings over earlier ones, children over their parent) and, when `raycastTarget`
// is set, catch pointers in that order too: the topmost graphic under a pointer is what it hits.
class Graphic : public Component, public LayoutProvider {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object.
    Canvas* canvas() const;

    // Colour multiplied in by a button's or toggle's colour transition.
    const Color& tint() const { return tint_; }
    void SetTint(const Color& tint) { tint_ = tint; }
    // Alpha multiplied in by a toggle showing or hiding its mark.
    float fadeAlpha() const { return fadeAlpha_; }
    void SetFadeAlpha(float alpha) { fadeAlpha_ = alpha; }
    // What it is drawn with under groups whose combined alpha is `groupAlpha`.
    Color DrawColor(float groupAlpha) const;

    // Whether a pointer at the screen point hits this graphic (its rectangle by default).
    virtual bool Raycast(const Vector2& screenPoint) const;
    // Draws with `drawColor` (see DrawColor) through the screen-space canvas.
    virtual void Draw(Canvas2D& canvas, const Color& drawColor) {}

    float LayoutMin(int axis) const override { return 0; }
    // Gives the object a rectangle when it has none.
    void Awake() override;

private:
    Color tint_ = Color::White();
    float fadeAlpha_ = 1;
};

}  // namespace engine
