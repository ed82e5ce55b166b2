#pragma once

#include <string_view>

namespace engine {

// Easing curves of the tween player. OutQuad is the default: quick start, gentle arrival.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for a linear progress `t`. Exactly 0 at t <= 0 and exactly 1 at t >= 1, so a
// tween lands on its end value; Back and Elastic overshoot in between.
float EvaluateEase(Ease ease, float t);

// "OutQuad" and so on; empty for a value outside the enumeration.
std::string_view EaseName(Ease ease);
// False for an unknown name.
bool EaseFromName(std::string_view name, Ease& out);

}  // namespace engine
