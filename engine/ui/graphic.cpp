/*
 * Gives drawn UI components their shared basics: it finds their rectangle and canvas, combines
 * their colours, and hit-tests a point against the rectangle.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

Color Graphic::DrawColor(float groupAlpha) const {
    Color c(color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a);
    // Alphas multiply: colour 1, tint 1, fade 0.5 and group 0.5 draw at 0.25.
    c.a *= fadeAlpha_ * groupAlpha;
    return c;
}

void Graphic::Awake() {
    RectTransform::EnsureOn(gameObject());
}

bool Graphic::Raycast(const Vector2& screenPoint) const {
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsScreenPoint(screenPoint);
}

}  // namespace engine
