/*
 * Makes the generic tweens and puts them into play. A builder wraps a getter and setter, or a
 * text, in a core object and passes it to Start, which fills in duration and target before giving
 * it to a TweenPlayer. The returned handle points to the same core, so options such as ease or
 * delay can still be set by chaining. Values are written later, when the core is sought past its
 * delay.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/tween/tween_player.h"
#include "engine/tween/typed_text.h"
#include "engine/tween/value_tween.h"

namespace engine {

namespace {

class TextTween : public PropertyTween {
public:
    TextTween(std::function<void(const std::string&)> setter, std::string text, bool richText)
        : setter_(std::move(setter)),
          text_(std::move(text)),
          richText_(richText),
          length_(TypedTextLength(text_, richText)) {}

protected:
    void Apply(float eased) override {
        // Clamped because Back and Elastic leave the range 0 to 1, and a negative count would wrap
        // to a huge size_t. With 11 characters, eased 0.5 gives 5.5, which rounds to 6.
        const auto shown =
            static_cast<size_t>(std::lround(std::clamp(eased, 0.0f, 1.0f) * length_));
        if (shown == shown_) return;
        shown_ = shown;
        setter_(TypedTextPrefix(text_, shown, richText_));
    }

private:
    std::function<void(const std::string&)> setter_;
    std::string text_;
    bool richText_;
    // Declared after text_ and richText_: its initialiser reads both, and members are initialised
    // in declaration order.
    size_t length_;
    // A count no text reaches, so the first Apply calls the setter even for 0 characters.
    size_t shown_ = static_cast<size_t>(-1);
};

}  // namespace

Tween Tween::Start(std::shared_ptr<TweenCore> core, float duration, Ref<Object> target) {
    // Taken first, because target is moved from below.
    const Object* context = target.get();
    // A negative duration counts as 0; such a tween renders its end value on the first Seek past
    // its delay.
    core->duration = SecondsToTicks(std::max(0.0f, duration));
    // With no target, hasTarget stays false and TargetGone lets the tween run unguarded.
    if (context) {
        core->target = std::move(target);
        core->hasTarget = true;
    }
    TweenPlayer* player = TweenPlayer::For(context);
    if (!player) {
        Log::Error("tween made without a scene; it will not play");
        return Tween();
    }
    player->Play(core);
    return Tween(std::move(core));
}

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                float duration, Ref<Object> target) {
    auto core = std::make_shared<ValueTween<float>>(
        std::move(getter), [s = std::move(setter)](const float& v) { s(v); }, end);
    return Start(std::move(core), duration, std::move(target));
}

Tween Tween::To(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter,
                const Vector2& end, float duration, Ref<Object> target) {
    return Start(std::make_shared<ValueTween<Vector2>>(std::move(getter), std::move(setter), end),
                 duration, std::move(target));
}

Tween Tween::To(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                const Vector3& end, float duration, Ref<Object> target) {
    return Start(std::make_shared<ValueTween<Vector3>>(std::move(getter), std::move(setter), end),
                 duration, std::move(target));
}

Tween Tween::To(std::function<Color()> getter, std::function<void(const Color&)> setter,
                const Color& end, float duration, Ref<Object> target) {
    return Start(std::make_shared<ValueTween<Color>>(std::move(getter), std::move(setter), end),
                 duration, std::move(target));
}

Tween Tween::FadeColor(std::function<Color()> getter, std::function<void(const Color&)> setter,
                       float endAlpha, float duration, Ref<Object> target) {
    // Copies the getter instead of moving it, as setAlpha needs it too.
    std::function<float()> alphaOf = [getter] { return getter().a; };
    std::function<void(float)> setAlpha = [getter, setter = std::move(setter)](float a) {
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return To(std::move(alphaOf), std::move(setAlpha), endAlpha, duration, std::move(target));
}

Tween Tween::TypeText(std::function<void(const std::string&)> setter, std::string text,
                      float duration, Ref<Object> target, bool richText) {
    return Start(std::make_shared<TextTween>(std::move(setter), std::move(text), richText),
                 duration, std::move(target));
}

int Tween::KillTarget(const Object* target, bool complete) {
    TweenPlayer* player = TweenPlayer::For(target);
    return player ? player->KillTarget(target, complete) : 0;
}

}  // namespace engine
