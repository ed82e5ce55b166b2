#include "engine/input/scripted_input.h"

#include <algorithm>

namespace engine {

namespace {
InputEvent Make(InputEvent::Type type, const Vector2& position = {}) {
    InputEvent e;
    e.type = type;
    e.position = position;
    return e;
}
}  // namespace

ScriptedInput& ScriptedInput::Push(const InputEvent& event) {
    steps_.push_back({false, 0, event});
    return *this;
}

ScriptedInput& ScriptedInput::Wait(int frames) {
    if (frames > 0) steps_.push_back({true, frames, {}});
    return *this;
}

ScriptedInput& ScriptedInput::MouseMove(const Vector2& position) {
    return Push(Make(InputEvent::Type::MouseMove, position));
}

ScriptedInput& ScriptedInput::MouseDown(MouseButton button, const Vector2& position) {
    InputEvent e = Make(InputEvent::Type::MouseDown, position);
    e.button = button;
    return Push(e);
}

ScriptedInput& ScriptedInput::MouseUp(MouseButton button, const Vector2& position) {
    InputEvent e = Make(InputEvent::Type::MouseUp, position);
    e.button = button;
    return Push(e);
}

ScriptedInput& ScriptedInput::Wheel(float notches, const Vector2& position) {
    InputEvent e = Make(InputEvent::Type::Wheel, position);
    e.wheel = notches;
    return Push(e);
}

ScriptedInput& ScriptedInput::KeyDown(KeyCode key) {
    InputEvent e = Make(InputEvent::Type::KeyDown);
    e.key = key;
    return Push(e);
}

ScriptedInput& ScriptedInput::KeyUp(KeyCode key) {
    InputEvent e = Make(InputEvent::Type::KeyUp);
    e.key = key;
    return Push(e);
}

ScriptedInput& ScriptedInput::FingerDown(int64_t finger, const Vector2& position) {
    InputEvent e = Make(InputEvent::Type::FingerDown, position);
    e.finger = finger;
    return Push(e);
}

ScriptedInput& ScriptedInput::FingerMove(int64_t finger, const Vector2& position) {
    InputEvent e = Make(InputEvent::Type::FingerMove, position);
    e.finger = finger;
    return Push(e);
}

ScriptedInput& ScriptedInput::FingerUp(int64_t finger, const Vector2& position) {
    InputEvent e = Make(InputEvent::Type::FingerUp, position);
    e.finger = finger;
    return Push(e);
}

ScriptedInput& ScriptedInput::KeyPress(KeyCode key) {
    return KeyDown(key).Wait(1).KeyUp(key);
}

ScriptedInput& ScriptedInput::Click(const Vector2& position, MouseButton button) {
    return MouseMove(position).MouseDown(button, position).Wait(1).MouseUp(button, position);
}

ScriptedInput& ScriptedInput::Drag(MouseButton button, const Vector2& from, const Vector2& to, int steps) {
    MouseMove(from).MouseDown(button, from);
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) Wait(1).MouseMove(Vector2::Lerp(from, to, static_cast<float>(i) / steps));
    return Wait(1).MouseUp(button, to);
}

void ScriptedInput::Clear() {
    steps_.clear();
    waiting_ = 0;
}

std::vector<InputEvent> ScriptedInput::TakeFrame() {
    std::vector<InputEvent> out;
    if (waiting_ > 0 && --waiting_ > 0) return out;
    while (!steps_.empty()) {
        Step step = steps_.front();
        steps_.pop_front();
        if (step.isWait) {
            waiting_ = step.frames;
            break;
        }
        out.push_back(step.event);
    }
    return out;
}

}  // namespace engine
