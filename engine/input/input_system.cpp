/*
 * Turns SDL, code-fed and scripted events into the mouse, key, axis and touch state that the rest
 * of a frame reads. Input clears the per-frame state, gathers the events in one list, applies them
 * in order, then steps the wheel pinch, smooths the axes and evaluates the input actions, so
 * actions see the finished state. Real fingers and pointer-made touches share one touch list and
 * the same begin, move and end helpers. Ids 0 and 1 are the ones the pointer uses, so a mouse
 * button cancels a wheel pinch and a real finger cancels both.
 */
#include "engine/input/input_system.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input_action.h"
#include "engine/render/screen.h"

namespace engine {

const char* TouchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    return "?";
}

namespace {

// Finished touches stay in the list until the next BeginFrame, so a lookup by id alone can still
// meet one.
bool IsOver(const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}

// Sensitivity, gravity and snap keep the InputAxis defaults.
InputAxis KeyAxis(std::string name, std::vector<KeyCode> positive, std::vector<KeyCode> negative) {
    InputAxis a;
    a.name = std::move(name);
    a.positive = std::move(positive);
    a.negative = std::move(negative);
    return a;
}

}  // namespace

// "Jump" has no negative keys, so its raw value is 0 or 1.
InputSystem::InputSystem(Scene&) {
    axes_.push_back(
        KeyAxis("Horizontal", {KeyCode::D, KeyCode::RightArrow}, {KeyCode::A, KeyCode::LeftArrow}));
    axes_.push_back(
        KeyAxis("Vertical", {KeyCode::W, KeyCode::UpArrow}, {KeyCode::S, KeyCode::DownArrow}));
    axes_.push_back(KeyAxis("Jump", {KeyCode::Space}, {}));
}

InputSystem::~InputSystem() = default;

InputSystem* InputSystem::Current() {
    Scene* s = Scene::Current();
    return s ? s->FindSystem<InputSystem>() : nullptr;
}

// Also finds a touch that finished this frame. The pointer is into `touches_`, so it holds only
// until a touch is added or removed.
const Touch* InputSystem::FindTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// Replaces an axis of the same name whole, including its smoothed `value`, so the axis goes on
// from the value passed in.
void InputSystem::SetAxis(const InputAxis& axis) {
    for (InputAxis& a : axes_) {
        if (a.name == axis.name) {
            a = axis;
            return;
        }
    }
    axes_.push_back(axis);
}

// Each side counts once however many of its keys are held: D with RightArrow gives 1, and D with A
// gives 0.
float InputSystem::RawAxisValue(const InputAxis& a) const {
    float v = 0;
    for (KeyCode k : a.positive)
        if (key(k)) {
            v += 1;
            break;
        }
    for (KeyCode k : a.negative)
        if (key(k)) {
            v -= 1;
            break;
        }
    return v;
}

// The mouse names are matched before the key axes and give this frame's movement times 0.1, so a
// 20 pixel move reads as 2. They are not limited to -1..1.
float InputSystem::axisRaw(std::string_view name) const {
    if (name == "Mouse X") return mouseDelta_.x * 0.1f;
    if (name == "Mouse Y") return mouseDelta_.y * 0.1f;
    if (name == "Mouse ScrollWheel") return scroll_.y * 0.1f;
    for (const InputAxis& a : axes_)
        if (a.name == name) return RawAxisValue(a);
    // A name is logged the first time and remembered, so polling it every frame does not flood the
    // log.
    if (std::find(unknownAxes_.begin(), unknownAxes_.end(), name) == unknownAxes_.end()) {
        unknownAxes_.emplace_back(name);
        Log::Error(Str("input axis '", name, "' is not set up"));
    }
    return 0;
}

float InputSystem::axis(std::string_view name) const {
    for (const InputAxis& a : axes_)
        if (a.name == name) return a.value;
    return axisRaw(name);
}

// With sensitivity 3 and dt 0.1, a held D takes the value 0, 0.3, 0.6, 0.9, 1. If A replaces D at
// 0.6, snap first drops the value to 0 and the same frame moves it on to -0.3.
void InputSystem::UpdateAxes(float dt) {
    for (InputAxis& a : axes_) {
        const float raw = RawAxisValue(a);
        if (a.snap && raw != 0 && a.value != 0 && (raw > 0) != (a.value > 0)) a.value = 0;
        a.value = raw != 0 ? Mathf::MoveTowards(a.value, raw, a.sensitivity * dt)
                           : Mathf::MoveTowards(a.value, 0, a.gravity * dt);
    }
}

// Unlike FindTouch, skips finished touches, so a late move or end cannot change a touch that is
// already over.
Touch* InputSystem::Active(int id) {
    for (Touch& t : touches_)
        if (t.fingerId == id && !IsOver(t)) return &t;
    return nullptr;
}

bool InputSystem::realTouchesActive() const {
    return !fingers_.empty();
}

// The lowest id not in the list, finished touches included: with 0 and 2 listed it gives 1.
int InputSystem::FreeTouchId() const {
    for (int id = 0;; ++id)
        if (!FindTouch(id)) return id;
}

void InputSystem::BeginTouch(int id, const Vector2& p) {
    Touch t;
    t.fingerId = id;
    t.position = p;
    t.startPosition = p;
    t.phase = TouchPhase::Began;
    t.deltaTime = Time::unscaledDeltaTime();
    // An earlier touch with this id that ended this frame gives way.
    std::erase_if(touches_, [id](const Touch& o) { return o.fingerId == id; });
    touches_.push_back(t);
}

// Moves add up within a frame. A touch that began this frame stays Began, so its start is not
// hidden: begun at (10, 10) and moved to (14, 10), it shows Began with a delta of (4, 0).
void InputSystem::MoveTouch(int id, const Vector2& p) {
    Touch* t = Active(id);
    if (!t || t->position == p) return;
    t->deltaPosition += p - t->position;
    t->position = p;
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

// Moves first, so the last stretch counts in the delta, then sets the final phase over Moved or
// Began. A touch that begins and ends within one frame is therefore seen only as finished.
void InputSystem::EndTouch(int id, const Vector2& p, bool canceled) {
    MoveTouch(id, p);
    if (Touch* t = Active(id)) t->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
}

// Must run before any event is applied. Finished touches go now, having been visible for one
// frame, and the others count as Stationary until an event moves them.
void InputSystem::BeginFrame() {
    std::erase_if(touches_, IsOver);
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        t.deltaTime = Time::unscaledDeltaTime();
    }
    mouseDelta_ = {};
    scroll_ = {};
    pressed_ = {};
    released_ = {};
    keysDown_.reset();
    keysUp_.reset();
}

// Any mouse event may carry a new position, so movement is handled before the button. Button state
// is kept even when the press makes no touch.
void InputSystem::ApplyMouse(const InputEvent& e) {
    const Vector2 p = e.position;
    if (p != mouse_) {
        mouseDelta_ += p - mouse_;
        mouse_ = p;
        if (emulating_) MoveTouch(0, p);
        // Touch 1 mirrors the pointer about the press point: with the anchor at (100, 100) and the
        // pointer at (120, 100) it sits at (80, 100).
        if (rightPinch_) MoveTouch(1, rightAnchor_ * 2.0f - p);
    }
    if (e.type == InputEvent::Type::MouseMove) return;
    const size_t b = Index(e.button);
    const bool touchy =
        mouseEmulatesTouches && !realTouchesActive() && e.button != MouseButton::Middle;
    if (e.type == InputEvent::Type::MouseDown) {
        if (held_[b]) return;
        held_[b] = pressed_[b] = true;
        if (!touchy) return;
        // The wheel pinch holds ids 0 and 1, which the button is about to use. Each touch is ended
        // where it stands, so no extra movement is added.
        if (wheel_.active) {
            EndTouch(0, Active(0) ? Active(0)->position : p, true);
            EndTouch(1, Active(1) ? Active(1)->position : p, true);
            wheel_.active = false;
        }
        // Touch 0 is shared by both buttons: pressing the second while the first is held starts no
        // new one.
        if (!emulating_) {
            BeginTouch(0, p);
            emulating_ = true;
        }
        if (e.button == MouseButton::Right && !rightPinch_) {
            rightAnchor_ = p;
            rightPinch_ = true;
            BeginTouch(1, p);
        }
        return;
    }
    // Mouse up.
    if (!held_[b]) return;
    held_[b] = false;
    released_[b] = true;
    // Fingers made up for a gesture are cancelled, not lifted, so they click nothing: touch 1,
    // and touch 0 when the right button is the last to let go.
    if (e.button == MouseButton::Right && rightPinch_) {
        EndTouch(1, rightAnchor_ * 2.0f - p, true);
        rightPinch_ = false;
    }
    // Touch 0 lives until both buttons are up, whichever was pressed first.
    if (emulating_ && !held_[Index(MouseButton::Left)] && !held_[Index(MouseButton::Right)]) {
        EndTouch(0, p, e.button == MouseButton::Right);
        emulating_ = false;
    }
}

void InputSystem::Apply(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::MouseMove:
        case T::MouseDown:
        case T::MouseUp:
            ApplyMouse(e);
            break;
        case T::Wheel: {
            scroll_.y += e.wheel;
            // Scrolling has been counted by now; only the pinch is skipped while a button or a
            // real finger holds the touches.
            if (!mouseEmulatesTouches || emulating_ || realTouchesActive() || e.wheel == 0) break;
            if (!wheel_.active) {
                wheel_ = {true, mouse_, wheelPinchRadius, wheelPinchRadius, 0};
                BeginTouch(0, wheel_.center - Vector2(wheel_.radius, 0));
                BeginTouch(1, wheel_.center + Vector2(wheel_.radius, 0));
            }
            // Notches compound on the target, not on the current radius: from 100, one notch up
            // gives 125 and a second 156.25, while one down gives 80. The clamp keeps the fingers
            // from meeting or flying apart.
            wheel_.target =
                std::clamp(wheel_.target * std::pow(wheelPinchFactor, e.wheel), 8.0f, 4000.0f);
            wheel_.idleFrames = 0;
            break;
        }
        case T::KeyDown:
            // A repeated press of a held key is ignored. A key pressed and released within one
            // frame ends up not held, with both its down and up flags set.
            if (e.key == KeyCode::None || keys_[Index(e.key)]) break;
            keys_[Index(e.key)] = true;
            keysDown_[Index(e.key)] = true;
            break;
        case T::KeyUp:
            if (e.key == KeyCode::None || !keys_[Index(e.key)]) break;
            keys_[Index(e.key)] = false;
            keysUp_[Index(e.key)] = true;
            break;
        case T::FingerDown: {
            if (fingers_.count(e.finger)) break;
            if (emulating_ || wheel_.active) {
                // A real touch screen takes over from the mouse.
                for (int id : {0, 1})
                    if (Touch* t = Active(id)) EndTouch(id, t->position, true);
                emulating_ = rightPinch_ = wheel_.active = false;
            }
            // Pointer touches just cancelled are still listed, so their ids are not free. If both
            // 0 and 1 were active, this finger gets 2 and the cancellations stay visible this
            // frame.
            const int id = FreeTouchId();
            fingers_[e.finger] = id;
            BeginTouch(id, e.position);
            break;
        }
        case T::FingerMove:
            if (auto it = fingers_.find(e.finger); it != fingers_.end())
                MoveTouch(it->second, e.position);
            break;
        case T::FingerUp:
        case T::FingerCancel:
            if (auto it = fingers_.find(e.finger); it != fingers_.end()) {
                EndTouch(it->second, e.position, e.type == T::FingerCancel);
                fingers_.erase(it);
            }
            break;
        case T::FocusGained:
        case T::FocusLost: {
            const bool focused = e.type == T::FocusGained;
            // Only a change is announced. Focus is assumed at the start, so a first FocusGained
            // raises nothing.
            if (focused != focused_) {
                focused_ = focused;
                onFocusChanged.Invoke(focused);
            }
            break;
        }
        case T::Quit:
            quit_ = true;
            onQuit.Invoke();
            break;
    }
}

// Moves the radius by 35% of the remaining distance per frame, at least 4 pixels, and lands on the
// target once within one step. From 100 to 125 it goes 108.75, 114.44, 118.44, 122.44, 125.
void InputSystem::StepWheelPinch() {
    if (!wheel_.active) return;
    const Touch* first = FindTouch(0);
    // The touches show one frame as Began at the starting distance before they move.
    if (first && first->phase == TouchPhase::Began) return;
    const float diff = wheel_.target - wheel_.radius;
    if (std::fabs(diff) > 0.5f) {
        const float step = std::max(4.0f, std::fabs(diff) * 0.35f);
        wheel_.radius =
            std::fabs(diff) <= step ? wheel_.target : wheel_.radius + (diff > 0 ? step : -step);
        MoveTouch(0, wheel_.center - Vector2(wheel_.radius, 0));
        MoveTouch(1, wheel_.center + Vector2(wheel_.radius, 0));
        wheel_.idleFrames = 0;
        return;
    }
    // The pinch ends on the second frame in a row without movement; a new notch resets the count
    // and keeps the same two touches going.
    if (++wheel_.idleFrames >= 2) {
        EndTouch(0, wheel_.center - Vector2(wheel_.radius, 0), true);
        EndTouch(1, wheel_.center + Vector2(wheel_.radius, 0), true);
        wheel_.active = false;
    }
}

bool InputSystem::FeedSdl(const SDL_Event& ev) {
    InputEvent e;
    using T = InputEvent::Type;
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    // Scales window units to screen pixels and turns y upward. With an 800x600 window and a
    // 1600x1200 screen, (400, 0) becomes (800, 1199). Without a usable window size the scale stays
    // 1.
    auto windowToScreen = [&](Uint32 windowId, int x, int y) {
        float scaleX = 1, scaleY = 1;
        if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(w, &ww, &wh);
            if (ww > 0 && wh > 0) {
                scaleX = sw / ww;
                scaleY = sh / wh;
            }
        }
        return Vector2(x * scaleX, sh - 1 - y * scaleY);
    };
    auto button = [](Uint8 b) {
        return b == SDL_BUTTON_RIGHT    ? MouseButton::Right
               : b == SDL_BUTTON_MIDDLE ? MouseButton::Middle
                                        : MouseButton::Left;
    };
    switch (ev.type) {
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) return false;
            e.type = T::MouseMove;
            e.position = windowToScreen(ev.motion.windowID, ev.motion.x, ev.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (ev.button.which == SDL_TOUCH_MOUSEID) return false;
            // Other buttons must be turned away here, because the `button` helper maps whatever it
            // does not know to Left.
            if (ev.button.button != SDL_BUTTON_LEFT && ev.button.button != SDL_BUTTON_RIGHT &&
                ev.button.button != SDL_BUTTON_MIDDLE)
                return false;
            e.type = ev.type == SDL_MOUSEBUTTONDOWN ? T::MouseDown : T::MouseUp;
            e.button = button(ev.button.button);
            e.position = windowToScreen(ev.button.windowID, ev.button.x, ev.button.y);
            break;
        case SDL_MOUSEWHEEL:
            if (ev.wheel.which == SDL_TOUCH_MOUSEID) return false;
            e.type = T::Wheel;
            // SDL reports flipped scrolling with the sign reversed, so this turns it back.
            e.wheel =
                ev.wheel.preciseY * (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
            e.position = mouse_;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (ev.key.repeat) return false;
            e.type = ev.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp;
            e.key = KeyCodeFromSdl(ev.key.keysym.sym);
            if (e.key == KeyCode::None) return false;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
            e.type = ev.type == SDL_FINGERDOWN ? T::FingerDown
                     : ev.type == SDL_FINGERUP ? T::FingerUp
                                               : T::FingerMove;
            e.finger = static_cast<int64_t>(ev.tfinger.fingerId);
            // SDL gives finger positions as fractions of the window, 0 to 1 from the top left, so
            // they need no window lookup.
            e.position = {ev.tfinger.x * sw, (1.0f - ev.tfinger.y) * sh};
            break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                e.type = T::FocusGained;
            } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                e.type = T::FocusLost;
            } else {
                return false;
            }
            break;
        case SDL_QUIT:
            e.type = T::Quit;
            break;
        default:
            return false;
    }
    fed_.push_back(e);
    return true;
}

void InputSystem::Input(Scene& scene) {
    BeginFrame();
    std::vector<InputEvent> events;
    if (sdlPolling_ && SDL_WasInit(SDL_INIT_EVENTS)) {
        // FeedSdl appends to `fed_`, so events already queued by code are set aside while polling.
        // The order applied is then SDL, fed, scripted.
        std::vector<InputEvent> saved = std::move(fed_);
        fed_.clear();
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            onSdlEvent.Invoke(ev);
            FeedSdl(ev);
        }
        events = std::move(fed_);
        fed_ = std::move(saved);
    }
    events.insert(events.end(), fed_.begin(), fed_.end());
    fed_.clear();
    for (const InputEvent& e : script_.TakeFrame()) events.push_back(e);
    for (const InputEvent& e : events) Apply(e);
    StepWheelPinch();
    UpdateAxes(scene.clock().unscaledDeltaTime);
    InputAction::EvaluateEnabled(*this);
}

}  // namespace engine
