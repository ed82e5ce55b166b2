#pragma once

#include <array>
#include <bitset>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/scene_system.h"
#include "engine/input/input_axis.h"
#include "engine/input/input_event.h"
#include "engine/input/scripted_input.h"
#include "engine/input/touch.h"

union SDL_Event;

namespace engine {

class Scene;

// The scene's input, updated first in every frame (the Input phase): SDL events (when SDL's event
// queue is up), events fed from code and scripted input all go down one path. It keeps the mouse,
// keys, named axes and touches, and fires input actions.
//
// Touches come from real fingers when a touch screen reports them (SDL's mouse events made from
// touches, and touches made from the mouse, are dropped). Otherwise the mouse stands in: the left
// button is touch 0; a right-button drag adds touch 1 mirrored about the press point (touch 0
// follows the pointer), so pinches can be made; the wheel makes a short pinch of two touches about
// the pointer moving apart (wheel up) or together. The fingers these gestures make up (touch 1, and
// touch 0 when the right button lets go last) end cancelled, never ended, so they click nothing.
class InputSystem : public SceneSystem {
public:
    explicit InputSystem(Scene& scene);
    ~InputSystem() override;

    // The current scene's input system, if it has one.
    static InputSystem* Current();

    void Input(Scene& scene) override;

    // SDL event polling (on by default; it only reads when SDL's event subsystem is running).
    void SetSdlPolling(bool on) { sdlPolling_ = on; }
    bool sdlPolling() const { return sdlPolling_; }
    ScriptedInput& script() { return script_; }
    // Queued for the next Input phase.
    void Feed(const InputEvent& event) { fed_.push_back(event); }
    // Translates one SDL event (window coordinates) and queues it; false when it is not input.
    bool FeedSdl(const SDL_Event& event);

    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* FindTouch(int fingerId) const;
    Vector2 mousePosition() const { return mouse_; }
    Vector2 mouseDelta() const { return mouseDelta_; }
    Vector2 scrollDelta() const { return scroll_; }
    bool mouseButton(MouseButton b) const { return held_[Index(b)]; }
    bool mouseButtonDown(MouseButton b) const { return pressed_[Index(b)]; }
    bool mouseButtonUp(MouseButton b) const { return released_[Index(b)]; }
    bool key(KeyCode k) const { return keys_[Index(k)]; }
    bool keyDown(KeyCode k) const { return keysDown_[Index(k)]; }
    bool keyUp(KeyCode k) const { return keysUp_[Index(k)]; }
    bool anyKey() const { return keys_.any() || held_[0] || held_[1] || held_[2]; }
    bool anyKeyDown() const { return keysDown_.any() || pressed_[0] || pressed_[1] || pressed_[2]; }
    // Smoothed and raw values of a named axis ("Horizontal", "Vertical", "Jump", "Mouse X",
    // "Mouse Y", "Mouse ScrollWheel", or one added with SetAxis); 0 (reported once) for unknown
    // names.
    float axis(std::string_view name) const;
    float axisRaw(std::string_view name) const;
    void SetAxis(const InputAxis& axis);

    bool hasFocus() const { return focused_; }
    bool quitRequested() const { return quit_; }
    Event<bool> onFocusChanged;
    Event<> onQuit;
    // Every SDL event read by this system, before translation (debug panel, window handling).
    Event<const SDL_Event&> onSdlEvent;

    // Desktop pointer mapping.
    bool mouseEmulatesTouches = true;
    float wheelPinchRadius = 100;    // pixels from the pointer to each pinch finger at the start
    float wheelPinchFactor = 1.25f;  // distance factor per wheel notch

private:
    static size_t Index(MouseButton b) { return static_cast<size_t>(b); }
    static size_t Index(KeyCode k) { return static_cast<size_t>(k); }

    void BeginFrame();
    void Apply(const InputEvent& e);
    void ApplyMouse(const InputEvent& e);
    void StepWheelPinch();
    void UpdateAxes(float dt);
    void BeginTouch(int id, const Vector2& p);
    void MoveTouch(int id, const Vector2& p);
    void EndTouch(int id, const Vector2& p, bool canceled);
    Touch* Active(int id);
    bool realTouchesActive() const;
    int FreeTouchId() const;
    float RawAxisValue(const InputAxis& a) const;

    ScriptedInput script_;
    std::vector<InputEvent> fed_;
    bool sdlPolling_ = true;

    Vector2 mouse_;
    Vector2 mouseDelta_;
    Vector2 scroll_;
    std::array<bool, 3> held_{}, pressed_{}, released_{};
    std::bitset<static_cast<size_t>(KeyCode::Count)> keys_, keysDown_, keysUp_;
    std::vector<InputAxis> axes_;
    mutable std::vector<std::string> unknownAxes_;

    std::vector<Touch> touches_;
    std::map<int64_t, int> fingers_;  // device finger -> touch id
    bool emulating_ = false;          // touches 0/1 come from the mouse
    Vector2 rightAnchor_;
    bool rightPinch_ = false;
    struct WheelPinch {
        bool active = false;
        Vector2 center;
        float radius = 0;
        float target = 0;
        int idleFrames = 0;
    } wheel_;

    bool focused_ = true;
    bool quit_ = false;
};

}  // namespace engine
