/*
 * Draws a sprite, or a plain quad without a texture, over the object's rectangle. Draw first
 * shrinks the local rectangle to the sprite's proportions if asked, then cuts rectangle and
 * texture area by the same share for a fill, and finally turns the corners into screen points. The
 * native size feeds both SetNativeSize and the preferred layout size.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/render/canvas2d.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Texture pixels per canvas unit that count as the sprite's own resolution.
constexpr float kReferencePixelsPerUnit = 100;

}  // namespace

Vector2 Image::nativeSize() const {
    // Also keeps a zero density out of the division below. 200 texture pixels at 50 pixels per
    // unit give 200 * (100 / 50) = 400 canvas units.
    if (!sprite || sprite->pixelsPerUnit() <= 0) return Vector2::Zero();
    return sprite->rect().size() * (kReferencePixelsPerUnit / sprite->pixelsPerUnit());
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    const Vector2 size = nativeSize();
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

float Image::LayoutPreferred(int axis) const {
    const Vector2 size = nativeSize();
    return axis == 0 ? size.x : size.y;
}

void Image::Draw(Canvas2D& canvas, const Color& drawColor) {
    RectTransform* rt = rectTransform();
    if (!rt || drawColor.a <= 0) return;
    Rect local = rt->rect();
    Rect tex = sprite ? sprite->rect() : Rect(0, 0, 1, 1);
    if (sprite && preserveAspect && tex.width > 0 && tex.height > 0 && local.width > 0 &&
        local.height > 0) {
        const float aspect = tex.width / tex.height;
        const Vector2 pivot = rt->pivot();
        // A 200 by 100 rectangle with a square sprite has ratio 2 against 1, so the width becomes
        // 100 and, with the pivot at 0.5, the left edge moves in by 50.
        if (local.width / local.height > aspect) {
            const float w = local.height * aspect;
            local.x += (local.width - w) * pivot.x;
            local.width = w;
        } else {
            const float h = local.width / aspect;
            local.y += (local.height - h) * pivot.y;
            local.height = h;
        }
    }
    if (type == Type::Filled) {
        const float fill = Mathf::Clamp01(fillAmount);
        if (fill <= 0) return;
        if (fillMethod == FillMethod::Horizontal) {
            // At a fill of 0.25 a width of 200 loses 150; origin 1 moves the left edge by that
            // much, so the right 50 remain.
            const float cut = local.width * (1 - fill), texCut = tex.width * (1 - fill);
            if (fillOrigin == 1) {
                local.x += cut;
                tex.x += texCut;
            }
            local.width -= cut;
            tex.width -= texCut;
        } else {
            // Texture rows run top-down, the rectangle bottom-up.
            const float cut = local.height * (1 - fill), texCut = tex.height * (1 - fill);
            // Keeping the top raises the rectangle's lower edge and keeps the first texture rows;
            // keeping the bottom skips those rows instead.
            if (fillOrigin == 1) {
                local.y += cut;
            } else {
                tex.y += texCut;
            }
            local.height -= cut;
            tex.height -= texCut;
        }
    }
    const Transform* t = transform();
    auto screen = [t](float x, float y) {
        const Vector3 p = t->TransformPoint(Vector3(x, y, 0));
        return Vector2(p.x, p.y);
    };
    const Vector2 corners[4] = {
        screen(local.xMin(), local.yMin()), screen(local.xMax(), local.yMin()),
        screen(local.xMax(), local.yMax()), screen(local.xMin(), local.yMax())};
    if (sprite && sprite->texture()) {
        canvas.DrawQuad(*sprite->texture(), corners, tex, drawColor);
    } else {
        canvas.FillQuad(corners, drawColor);
    }
}

}  // namespace engine
