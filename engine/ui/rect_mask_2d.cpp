/*
 * Ensures the object has a rectangle and reduces its world corners to the smallest upright box
 * around them, so a rotated rectangle gets a box larger than itself. Without a rectangle the
 * bounds are a default Rect.
 */
#include "engine/ui/rect_mask_2d.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void RectMask2D::Awake() {
    RectTransform::EnsureOn(gameObject());
}

Rect RectMask2D::ScreenBounds() const {
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return Rect();
    Vector3 c[4];
    rt->GetWorldCorners(c);
    float xMin = c[0].x, xMax = c[0].x, yMin = c[0].y, yMax = c[0].y;
    for (const Vector3& p : c) {
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

}  // namespace engine
