#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/core/vector2.h"
#include "engine/input/input_event.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"

namespace engine {

// Raised by the polling calls below while polling is switched off (input actions still work).
class InputPollingDisabled : public std::runtime_error {
public:
    InputPollingDisabled();
};

// Polling view of the current scene's InputSystem (no input when it has none). Screen positions
// have their origin at the bottom left.
class Input {
public:
    static int touchCount();
    // Touch i of touchCount(); a default touch when out of range.
    static Touch GetTouch(int index);
    static bool touchSupported();
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);

    // Process-wide switch; off makes every call above throw InputPollingDisabled.
    static void SetPollingEnabled(bool enabled);
    static bool pollingEnabled();
};

}  // namespace engine
