/*
 * Parses binding paths into device readings and turns changes in those readings into action
 * callbacks. Enable puts an action on a shared list. Each EvaluateEnabled call first runs the
 * queued jobs, then has the listed actions read their bindings, pick one value and compare it with
 * the last. The list, the job queue and the raise depth are shared by all actions without locking,
 * so use actions from one thread.
 */
#include "engine/input/input_action.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"

namespace engine {

namespace {

// A function static, so it exists on first use even during static initialisation. The pointers are
// not owned; Disable and the destructor remove them.
std::vector<InputAction*>& EnabledActions() {
    static std::vector<InputAction*> actions;
    return actions;
}

std::vector<std::function<void()>>& PendingJobs() {
    static std::vector<std::function<void()>> jobs;
    return jobs;
}

// A counter rather than a flag because raises nest: a listener that disables another active action
// raises canceled inside the outer callback.
int& RaiseDepth() {
    static int depth = 0;
    return depth;
}

// An empty path gives no parts and a trailing slash adds none: "key/a/" splits into "key" and "a".
// A doubled slash does leave an empty part.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream in(path);
    std::string part;
    while (std::getline(in, part, '/')) parts.push_back(part);
    return parts;
}

}  // namespace

InputAction::InputAction(std::string name, InputActionType type)
    : name_(std::move(name)), type_(type) {}

InputAction::~InputAction() {
    // Raises no canceled event, and does nothing when the action is not enabled.
    std::erase(EnabledActions(), this);
}

bool InputAction::AddBinding(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        std::string message = "input action '" + name_ + "': binding '" + path + "' " + why;
        Log::Error(message);
        if (error) *error = message;
        return false;
    };
    const auto parts = Split(path);
    if (parts.empty()) return fail("is empty");
    Binding b{};
    const std::string& device = parts[0];
    if (device == "key" && parts.size() == 2) {
        b.kind = Binding::Kind::Key;
        b.keys[0] = KeyCodeFromName(parts[1]);
        if (b.keys[0] == KeyCode::None) return fail("names no known key");
    } else if (device == "mouse" && parts.size() == 2) {
        b.kind = Binding::Kind::Mouse;
        if (parts[1] == "left")
            b.button = MouseButton::Left;
        else if (parts[1] == "right")
            b.button = MouseButton::Right;
        else if (parts[1] == "middle")
            b.button = MouseButton::Middle;
        else
            return fail("names no mouse button");
    } else if (device == "pointer" && parts.size() == 2 &&
               (parts[1] == "position" || parts[1] == "delta")) {
        b.kind =
            parts[1] == "position" ? Binding::Kind::PointerPosition : Binding::Kind::PointerDelta;
    } else if (device == "touch" && parts.size() == 3 && parts[2] == "position") {
        b.kind = Binding::Kind::TouchPosition;
        // std::stoi throws both on text that is no number and on a number too large for int.
        try {
            b.touch = std::stoi(parts[1]);
        } catch (...) {
            return fail("needs a touch index");
        }
        if (b.touch < 0) return fail("needs a touch index");
    } else if (device == "keys2d" && parts.size() == 2 &&
               (parts[1] == "wasd" || parts[1] == "arrows")) {
        b.kind = Binding::Kind::Keys2D;
        const bool wasd = parts[1] == "wasd";
        // The slots are up, down, left, right; Read depends on this order.
        b.keys[0] = wasd ? KeyCode::W : KeyCode::UpArrow;
        b.keys[1] = wasd ? KeyCode::S : KeyCode::DownArrow;
        b.keys[2] = wasd ? KeyCode::A : KeyCode::LeftArrow;
        b.keys[3] = wasd ? KeyCode::D : KeyCode::RightArrow;
    } else if (device == "keys2d" && parts.size() == 5) {
        b.kind = Binding::Kind::Keys2D;
        for (int i = 0; i < 4; ++i) {
            b.keys[i] = KeyCodeFromName(parts[i + 1]);
            if (b.keys[i] == KeyCode::None) return fail("names no known key");
        }
    } else if (device == "axis" && parts.size() == 3) {
        b.kind = Binding::Kind::Axes;
        b.axisX = parts[1];
        b.axisY = parts[2];
    } else {
        return fail("has no known form");
    }
    // Reached only by a fully parsed binding, so a failed call leaves both lists unchanged and
    // their indices stay in step.
    bindings_.push_back(b);
    paths_.push_back(path);
    return true;
}

void InputAction::Enable() {
    if (enabled_) return;
    enabled_ = true;
    // Forgets any earlier press, so a key already held now counts as a new press at the next
    // evaluation.
    active_ = false;
    value_ = {};
    phase_ = InputActionPhase::Waiting;
    EnabledActions().push_back(this);
}

void InputAction::Disable() {
    if (!enabled_) return;
    // Done before the callback, so a listener that calls Disable again returns at once. The value
    // is cleared first too, so canceled carries zero.
    std::erase(EnabledActions(), this);
    enabled_ = false;
    value_ = {};
    if (active_) Raise(canceled, InputActionPhase::Canceled);
    active_ = false;
    phase_ = InputActionPhase::Disabled;
}

Vector2 InputAction::Read(const Binding& b, const InputSystem& in, bool& actuated) const {
    switch (b.kind) {
        case Binding::Kind::Key:
            actuated = in.key(b.keys[0]);
            return actuated ? Vector2(1, 0) : Vector2();
        case Binding::Kind::Mouse:
            actuated = in.mouseButton(b.button);
            return actuated ? Vector2(1, 0) : Vector2();
        case Binding::Kind::PointerPosition: {
            const auto& touches = in.touches();
            actuated = true;
            return touches.empty() ? in.mousePosition() : touches.front().position;
        }
        case Binding::Kind::PointerDelta: {
            const auto& touches = in.touches();
            const Vector2 d = touches.empty() ? in.mouseDelta() : touches.front().deltaPosition;
            actuated = d != Vector2();
            return d;
        }
        case Binding::Kind::TouchPosition: {
            const Touch* t = in.FindTouch(b.touch);
            actuated = t != nullptr;
            return t ? t->position : Vector2();
        }
        case Binding::Kind::Keys2D: {
            // Opposite keys cancel out, so W with S is not actuated. W with D gives (1, 1),
            // normalised to about (0.71, 0.71), so a diagonal is no stronger than one key.
            Vector2 v((in.key(b.keys[3]) ? 1.0f : 0.0f) - (in.key(b.keys[2]) ? 1.0f : 0.0f),
                      (in.key(b.keys[0]) ? 1.0f : 0.0f) - (in.key(b.keys[1]) ? 1.0f : 0.0f));
            v = v.Normalized();
            actuated = v != Vector2();
            return v;
        }
        case Binding::Kind::Axes: {
            Vector2 v(in.axisRaw(b.axisX), in.axisRaw(b.axisY));
            actuated = v != Vector2();
            return v;
        }
    }
    actuated = false;
    return {};
}

void InputAction::Raise(Event<const InputActionContext&>& event, InputActionPhase phase) {
    phase_ = phase;
    InputActionContext context{this, phase, value_, Time::unscaledTime()};
    // Counts down on scope exit even when a listener throws, so Raising cannot stick at true.
    struct Depth {
        Depth() { ++RaiseDepth(); }
        ~Depth() { --RaiseDepth(); }
    } depth;
    event.Invoke(context);
    raised.Invoke(context);
}

bool InputAction::Raising() {
    return RaiseDepth() > 0;
}

void InputAction::BeforeNextEvaluation(std::function<void()> job) {
    PendingJobs().push_back(std::move(job));
}

void InputAction::Evaluate(const InputSystem& input) {
    triggered_ = false;
    bool actuated = false;
    Vector2 value;
    // Starts below zero so that an actuated reading of (0, 0), such as a pointer in the corner,
    // can still win. A key gives 1 and a pointer at (30, 40) gives 2500, so the pointer wins; on a
    // tie the earlier binding stays.
    float best = -1;
    for (const Binding& b : bindings_) {
        bool on = false;
        const Vector2 v = Read(b, input, on);
        const float m = on ? v.SqrMagnitude() : -1;
        if (on && m > best) {
            best = m;
            value = v;
            actuated = true;
        }
    }
    const Vector2 previous = value_;
    // PassThrough has no press or release: it raises only performed, and only for an actuated
    // value that differs from the stored one.
    if (type_ == InputActionType::PassThrough) {
        active_ = actuated;
        if (actuated && value != previous) {
            value_ = value;
            Raise(performed, InputActionPhase::Performed);
            triggered_ = true;
        }
        return;
    }
    if (actuated && !active_) {
        value_ = value;
        active_ = true;
        // A press raises both events in one evaluation. triggered_ is set after them, so listeners
        // still read it as false.
        Raise(started, InputActionPhase::Started);
        Raise(performed, InputActionPhase::Performed);
        triggered_ = true;
    } else if (!actuated && active_) {
        value_ = {};
        active_ = false;
        Raise(canceled, InputActionPhase::Canceled);
        // The Canceled phase lasts only for the callbacks; afterwards the action waits for the
        // next press.
        phase_ = InputActionPhase::Waiting;
    } else if (actuated && value != previous) {
        value_ = value;
        // A held button follows its value quietly; a value action reports every change.
        if (type_ == InputActionType::Value) {
            Raise(performed, InputActionPhase::Performed);
            triggered_ = true;
        }
    }
}

void InputAction::EvaluateEnabled(const InputSystem& input) {
    // Jobs asked for while these run wait for the evaluation after this one.
    const std::vector<std::function<void()>> jobs = std::exchange(PendingJobs(), {});
    for (const auto& job : jobs) job();
    // Callbacks may enable, disable or destroy actions: walk a copy and skip those gone since.
    const std::vector<InputAction*> snapshot = EnabledActions();
    // The pointer is only compared until it is found in the live list, so a destroyed action is
    // not dereferenced. An action newly enabled by a callback is not in the copy and is first
    // evaluated on the next call.
    for (InputAction* a : snapshot) {
        const auto& live = EnabledActions();
        if (std::find(live.begin(), live.end(), a) != live.end()) a->Evaluate(input);
    }
}

}  // namespace engine
