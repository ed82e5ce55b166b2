#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/vector2.h"
#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;

// Tween shorthands for UI objects. Each tween's target is the component it drives, so it ends
// quietly when that component is destroyed; like every tween it runs on scaled time with the
// player's default easing unless told otherwise.

// The group's alpha (the whole subtree fades).
Tween DOFade(CanvasGroup& group, float endAlpha, float duration);
// The graphic's colour alpha; its red, green and blue are left as they are at each step.
Tween DOFade(Graphic& graphic, float endAlpha, float duration);
Tween DOColor(Graphic& graphic, const Color& end, float duration);
Tween DOSizeDelta(RectTransform& rect, const Vector2& end, float duration);
Tween DOAnchorPos(RectTransform& rect, const Vector2& end, float duration);
Tween DOAnchorPosX(RectTransform& rect, float end, float duration);
Tween DOAnchorPosY(RectTransform& rect, float end, float duration);
Tween DOFillAmount(Image& image, float end, float duration);
// Typewriter: reveals `value` in the label character by character (markup shows whole with
// `richText`).
Tween DOText(Text& text, std::string value, float duration, bool richText = true);

}  // namespace engine
