#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/vector2.h"
#include "engine/input/input_event.h"

namespace engine {

class InputSystem;

enum class InputActionType {
    Value = 0,   // started when it leaves zero, performed on every change, canceled back at zero
    Button = 1,  // started and performed on press, canceled on release
    PassThrough = 2  // performed on every change
};

enum class InputActionPhase { Disabled = 0, Waiting = 1, Started = 2, Performed = 3, Canceled = 4 };

class InputAction;

// What an action callback receives.
struct InputActionContext {
    InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    Vector2 value;
    double time = 0;

    bool started() const { return phase == InputActionPhase::Started; }
    bool performed() const { return phase == InputActionPhase::Performed; }
    bool canceled() const { return phase == InputActionPhase::Canceled; }
    Vector2 ReadValue() const { return value; }
    template <class T>
    T ReadValue() const;
    bool ReadValueAsButton() const { return value.SqrMagnitude() >= 0.25f; }
};

template <>
inline Vector2 InputActionContext::ReadValue<Vector2>() const {
    return value;
}
template <>
inline float InputActionContext::ReadValue<float>() const {
    return value.x;
}
template <>
inline bool InputActionContext::ReadValue<bool>() const {
    return ReadValueAsButton();
}

// A named input with a 2D value read from its bindings, raising started / performed / canceled in
// the Input phase (before the frame's updates) while enabled. Binding paths:
//   "key/<name>"                 a key (1, 0) while held
//   "mouse/left|right|middle"    a mouse button
//   "pointer/position"           the pointer in screen pixels (touch 0, else the mouse)
//   "pointer/delta"              the pointer's movement this frame
//   "touch/<n>/position"         touch n while it is down
//   "keys2d/<up>/<down>/<left>/<right>"  four keys as a 2D vector ("keys2d/wasd", "keys2d/arrows")
//   "axis/<x axis>/<y axis>"     two named axes (raw)
// With several bindings the one with the largest value wins.
class InputAction {
public:
    explicit InputAction(std::string name, InputActionType type = InputActionType::Value);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return name_; }
    InputActionType type() const { return type_; }
    // False (with `error`) for a path of no known form.
    bool AddBinding(const std::string& path, std::string* error = nullptr);
    const std::vector<std::string>& bindings() const { return paths_; }

    void Enable();
    void Disable();
    bool enabled() const { return enabled_; }
    InputActionPhase phase() const { return phase_; }
    Vector2 ReadValue() const { return value_; }
    bool triggered() const { return triggered_; }

    Event<const InputActionContext&> started;
    Event<const InputActionContext&> performed;
    Event<const InputActionContext&> canceled;
    // Raised after each of the three above, once their own listeners have run.
    Event<const InputActionContext&> raised;

    // Runs every enabled action against `input` (the input system calls this once per frame).
    static void EvaluateEnabled(const InputSystem& input);
    // True while the callbacks of any action run: the action raising them must outlive them.
    static bool Raising();
    // Runs `job` at the start of the next evaluation, before any action is read (for changes an
    // action callback asks for that would destroy the action raising it).
    static void BeforeNextEvaluation(std::function<void()> job);

private:
    struct Binding {
        enum class Kind {
            Key,
            Mouse,
            PointerPosition,
            PointerDelta,
            TouchPosition,
            Keys2D,
            Axes
        } kind;
        KeyCode keys[4] = {};
        MouseButton button = MouseButton::Left;
        int touch = 0;
        std::string axisX, axisY;
    };
    Vector2 Read(const Binding& b, const InputSystem& input, bool& actuated) const;
    void Evaluate(const InputSystem& input);
    void Raise(Event<const InputActionContext&>& event, InputActionPhase phase);

    std::string name_;
    InputActionType type_;
    std::vector<std::string> paths_;
    std::vector<Binding> bindings_;
    bool enabled_ = false;
    bool active_ = false;  // actuated at the last evaluation
    bool triggered_ = false;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    Vector2 value_;
};

}  // namespace engine
