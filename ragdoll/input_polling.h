#pragma once

#include <string_view>

#include "engine/core/vector2.h"
#include "engine/input/key_code.h"

namespace ragdoll {

// The kit's polling reads. While polling is switched off in this build each gives false or 0
// instead of throwing: the input-system switcher moves every component to the action path then.
class InputPolling {
public:
    static bool KeyDown(engine::KeyCode key);
    static bool MouseButtonDown(int button);  // 0 left, 1 right
    static bool MouseButtonUp(int button);
    static float Axis(std::string_view name);
    static engine::Vector2 MousePosition();  // screen pixels, origin at the bottom left
};

}  // namespace ragdoll
