#pragma once

#include <string>
#include <vector>

#include "engine/input/key_code.h"

namespace engine {

// A named axis from keys: raw value -1, 0 or 1; the smoothed value moves toward it at
// `sensitivity` units per second, falls back at `gravity`, and snaps to 0 when the input reverses.
struct InputAxis {
    std::string name;
    std::vector<KeyCode> positive;
    std::vector<KeyCode> negative;
    float sensitivity = 3;
    float gravity = 3;
    bool snap = true;
    float value = 0;  // smoothed state
};

}  // namespace engine
