/*
 * Builds tweens from a getter, a setter, an end value, a duration and a target component. The
 * lambdas capture a raw pointer to the component, so passing that component as the target is what
 * ties the tween's life to it. Nothing is stored here: the caller gets the Tween.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

Tween DOFade(CanvasGroup& group, float endAlpha, float duration) {
    CanvasGroup* g = &group;
    return Tween::To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, endAlpha, duration,
                     g);
}

// Works on the same color member as DOColor, so the two running together on one graphic compete
// over its alpha.
Tween DOFade(Graphic& graphic, float endAlpha, float duration) {
    Graphic* g = &graphic;
    return Tween::FadeColor([g] { return g->color; }, [g](const Color& c) { g->color = c; },
                            endAlpha, duration, g);
}

// Drives the whole colour, so the alpha of `end` counts too; pass the current alpha to keep it.
Tween DOColor(Graphic& graphic, const Color& end, float duration) {
    Graphic* g = &graphic;
    return Tween::To([g] { return g->color; }, [g](const Color& c) { g->color = c; }, end, duration,
                     g);
}

Tween DOSizeDelta(RectTransform& rect, const Vector2& end, float duration) {
    RectTransform* r = &rect;
    return Tween::To([r] { return r->sizeDelta(); }, [r](const Vector2& v) { r->SetSizeDelta(v); },
                     end, duration, r);
}

// Writes both coordinates at each step, so it overrides a DOAnchorPosX or DOAnchorPosY running on
// the same rect.
Tween DOAnchorPos(RectTransform& rect, const Vector2& end, float duration) {
    RectTransform* r = &rect;
    return Tween::To([r] { return r->anchoredPosition(); },
                     [r](const Vector2& v) { r->SetAnchoredPosition(v); }, end, duration, r);
}

Tween DOAnchorPosX(RectTransform& rect, float end, float duration) {
    RectTransform* r = &rect;
    return Tween::To([r] { return r->anchoredPosition().x; },
                     [r](float x) {
                         // y is read anew at each step, not captured at the start, so a
                         // DOAnchorPosY can run alongside. At x = 30 with y now at 20, this writes
                         // (30, 20).
                         r->SetAnchoredPosition({x, r->anchoredPosition().y});
                     },
                     end, duration, r);
}

Tween DOAnchorPosY(RectTransform& rect, float end, float duration) {
    RectTransform* r = &rect;
    return Tween::To([r] { return r->anchoredPosition().y; },
                     [r](float y) {
                         // The mirror case: x is taken as it stands at this step.
                         r->SetAnchoredPosition({r->anchoredPosition().x, y});
                     },
                     end, duration, r);
}

Tween DOFillAmount(Image& image, float end, float duration) {
    Image* i = &image;
    return Tween::To([i] { return i->fillAmount; }, [i](float v) { i->fillAmount = v; }, end,
                     duration, i);
}

// Passes no getter, so the label's present text is not read; each step replaces it through
// SetText.
Tween DOText(Text& text, std::string value, float duration, bool richText) {
    Text* t = &text;
    return Tween::TypeText([t](const std::string& shown) { t->SetText(shown); }, std::move(value),
                           duration, t, richText);
}

}  // namespace engine
