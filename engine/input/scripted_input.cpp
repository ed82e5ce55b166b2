/*
 * Queues input events and waits in one list and hands them out a frame at a time. The builder
 * methods append steps and return the object, so calls chain in playback order. TakeFrame drains
 * the list up to the next wait and keeps the rest for later frames, which makes its call count the
 * clock of the script.
 */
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

InputEvent Button(InputEvent::Type type, MouseButton button, const Vector2& position) {
    InputEvent e = Make(type, position);
    e.button = button;
    return e;
}

InputEvent Key(InputEvent::Type type, KeyCode key) {
    InputEvent e = Make(type);
    e.key = key;
    return e;
}

InputEvent Finger(InputEvent::Type type, int64_t finger, const Vector2& position) {
    InputEvent e = Make(type, position);
    e.finger = finger;
    return e;
}
}  // namespace

ScriptedInput& ScriptedInput::Push(const InputEvent& event) {
    steps_.push_back({false, 0, event});
    return *this;
}

ScriptedInput& ScriptedInput::Wait(int frames) {
    // A count of zero or less queues nothing, so the events on both sides of it stay in the same
    // frame.
    if (frames > 0) steps_.push_back({true, frames, {}});
    return *this;
}

ScriptedInput& ScriptedInput::MouseMove(const Vector2& position) {
    return Push(Make(InputEvent::Type::MouseMove, position));
}

ScriptedInput& ScriptedInput::MouseDown(MouseButton button, const Vector2& position) {
    return Push(Button(InputEvent::Type::MouseDown, button, position));
}

ScriptedInput& ScriptedInput::MouseUp(MouseButton button, const Vector2& position) {
    return Push(Button(InputEvent::Type::MouseUp, button, position));
}

ScriptedInput& ScriptedInput::Wheel(float notches, const Vector2& position) {
    InputEvent e = Make(InputEvent::Type::Wheel, position);
    e.wheel = notches;
    return Push(e);
}

ScriptedInput& ScriptedInput::KeyDown(KeyCode key) {
    return Push(Key(InputEvent::Type::KeyDown, key));
}

ScriptedInput& ScriptedInput::KeyUp(KeyCode key) {
    return Push(Key(InputEvent::Type::KeyUp, key));
}

ScriptedInput& ScriptedInput::FingerDown(int64_t finger, const Vector2& position) {
    return Push(Finger(InputEvent::Type::FingerDown, finger, position));
}

ScriptedInput& ScriptedInput::FingerMove(int64_t finger, const Vector2& position) {
    return Push(Finger(InputEvent::Type::FingerMove, finger, position));
}

ScriptedInput& ScriptedInput::FingerUp(int64_t finger, const Vector2& position) {
    return Push(Finger(InputEvent::Type::FingerUp, finger, position));
}

ScriptedInput& ScriptedInput::KeyPress(KeyCode key) {
    return KeyDown(key).Wait(1).KeyUp(key);
}

ScriptedInput& ScriptedInput::Click(const Vector2& position, MouseButton button) {
    // The move comes first in the same frame, so the pointer is already at the position when the
    // press arrives.
    return MouseMove(position).MouseDown(button, position).Wait(1).MouseUp(button, position);
}

ScriptedInput& ScriptedInput::Drag(MouseButton button, const Vector2& from, const Vector2& to,
                                   int steps) {
    MouseMove(from).MouseDown(button, from);
    // With no step the loop would not run and the pointer would never move to the end before the
    // release.
    steps = std::max(1, steps);
    // From (0,0) to (10,0) in 4 steps, the moves land at x = 2.5, 5, 7.5 and 10 on frames 1 to 4
    // after the press, and the release comes on frame 5. The cast to float keeps i / steps from
    // being an integer division, which would give 0 until the last step.
    for (int i = 1; i <= steps; ++i)
        Wait(1).MouseMove(Vector2::Lerp(from, to, static_cast<float>(i) / steps));
    return Wait(1).MouseUp(button, to);
}

void ScriptedInput::Clear() {
    steps_.clear();
    // A wait already begun is dropped too; otherwise events queued next would arrive late and
    // idle() would stay false.
    waiting_ = 0;
}

std::vector<InputEvent> ScriptedInput::TakeFrame() {
    std::vector<InputEvent> out;
    // For A, Wait(2), B: the first call returns A and sets waiting_ to 2, the second lowers it to
    // 1 and returns nothing, the third reaches 0 and goes on to return B, two frames after A.
    // Waits in a row add up, as each one ends the frame that reads it.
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
