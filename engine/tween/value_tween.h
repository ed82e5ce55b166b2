#pragma once

#include <functional>
#include <utility>

#include "engine/core/color.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "engine/tween/tween_core.h"

namespace engine {

// (1 - t) a + t b: exactly b at t = 1 (a + (b - a) t may miss it by a rounding step).
inline float TweenLerp(float a, float b, float t) {
    return (1 - t) * a + t * b;
}
inline Vector2 TweenLerp(const Vector2& a, const Vector2& b, float t) {
    return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t)};
}
inline Vector3 TweenLerp(const Vector3& a, const Vector3& b, float t) {
    return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t), TweenLerp(a.z, b.z, t)};
}
inline Color TweenLerp(const Color& a, const Color& b, float t) {
    return {TweenLerp(a.r, b.r, t), TweenLerp(a.g, b.g, t), TweenLerp(a.b, b.b, t),
            TweenLerp(a.a, b.a, t)};
}

// Drives a value through a getter and a setter; the start value is read when the delay has passed.
template <class T>
class ValueTween : public PropertyTween {
public:
    ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

protected:
    void Startup() override { start_ = getter_(); }
    void Apply(float eased) override { setter_(TweenLerp(start_, end_, eased)); }

private:
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T start_{};
    T end_;
};

}  // namespace engine
