#pragma once

#include <deque>
#include <vector>

#include "engine/input/input_event.h"

namespace engine {

// Input queued ahead of time (tests, the app's --script): events arrive through the same path as
// SDL's, frame by frame. Events queued between waits arrive together in one frame; Wait(n) makes
// the events after it arrive n frames later.
class ScriptedInput {
public:
    ScriptedInput& Push(const InputEvent& event);
    ScriptedInput& Wait(int frames = 1);

    ScriptedInput& MouseMove(const Vector2& position);
    ScriptedInput& MouseDown(MouseButton button, const Vector2& position);
    ScriptedInput& MouseUp(MouseButton button, const Vector2& position);
    ScriptedInput& Wheel(float notches, const Vector2& position);
    ScriptedInput& KeyDown(KeyCode key);
    ScriptedInput& KeyUp(KeyCode key);
    ScriptedInput& FingerDown(int64_t finger, const Vector2& position);
    ScriptedInput& FingerMove(int64_t finger, const Vector2& position);
    ScriptedInput& FingerUp(int64_t finger, const Vector2& position);
    // Down, one frame later up.
    ScriptedInput& KeyPress(KeyCode key);
    ScriptedInput& Click(const Vector2& position, MouseButton button = MouseButton::Left);
    // Press at `from`, `steps` moves one frame apart ending at `to`, release a frame later.
    ScriptedInput& Drag(MouseButton button, const Vector2& from, const Vector2& to, int steps);

    bool idle() const { return steps_.empty() && waiting_ == 0; }
    void Clear();
    // The events due this frame; called once per frame by the input system.
    std::vector<InputEvent> TakeFrame();

private:
    struct Step {
        bool isWait = false;
        int frames = 0;
        InputEvent event;
    };
    std::deque<Step> steps_;
    int waiting_ = 0;
};

}  // namespace engine
