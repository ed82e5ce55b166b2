#pragma once

// Where a sample scene's camera shows a world point, worked out by hand, so scripts can tap and
// drag on what is drawn there and tests can check the camera against it.

#include <cmath>
#include <string>

#include "engine/core/mathf.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"

namespace app::test {

// A camera at `eye` looking toward -z, pitched `pitch` degrees down, with `fieldOfView` degrees
// of vertical view on a 1280 x 720 screen.
struct PitchedView {
    engine::Vector3 eye;
    float pitch = 0;
    float fieldOfView = 60;

    // Screen pixels (origin bottom left) of a world point.
    engine::Vector2 Pixel(const engine::Vector3& p) const {
        using engine::Vector3;
        const float down = pitch * engine::Mathf::Deg2Rad;
        const Vector3 forward(0, -std::sin(down), -std::cos(down));
        const Vector3 up(0, std::cos(down), -std::sin(down));
        const Vector3 d = p - eye;
        const float depth = Vector3::Dot(d, forward);
        const float scale = 360 / std::tan(fieldOfView / 2 * engine::Mathf::Deg2Rad);
        return {640 + d.x / depth * scale, 360 + Vector3::Dot(d, up) / depth * scale};
    }
};

// A pixel as a script writes it: "x y".
inline std::string Words(const engine::Vector2& pixel) {
    return std::to_string(std::lround(pixel.x)) + " " + std::to_string(std::lround(pixel.y));
}

}  // namespace app::test
