#pragma once

#include <cstdint>

#include "engine/core/vector2.h"
#include "engine/input/key_code.h"

namespace engine {

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

// One raw input happening, as SDL or a script delivers it. Positions are screen pixels with the
// origin at the bottom left.
struct InputEvent {
    enum class Type {
        MouseMove,
        MouseDown,
        MouseUp,
        Wheel,
        KeyDown,
        KeyUp,
        FingerDown,
        FingerMove,
        FingerUp,
        FingerCancel,
        FocusGained,
        FocusLost,
        Quit
    };
    Type type = Type::MouseMove;
    Vector2 position;
    MouseButton button = MouseButton::Left;
    KeyCode key = KeyCode::None;
    int64_t finger = 0;  // device finger id (finger events)
    float wheel = 0;     // notches, positive away from the user
};

}  // namespace engine
