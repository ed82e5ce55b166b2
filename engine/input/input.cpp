/*
 * Answers static polling calls from the current InputSystem. Each query goes through System(),
 * which throws while polling is off and otherwise may return null, in which case the query gives a
 * neutral result: false, zero or a default touch. Only the polling switch itself is held here.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include "engine/input/input_system.h"

namespace engine {

namespace {

bool pollingOn = true;

// The switch is tested before the lookup, so a disabled query throws even when there is no input
// system.
const InputSystem* System() {
    if (!pollingOn) throw InputPollingDisabled();
    return InputSystem::Current();
}

// Numbers other than 1 and 2 fall through to Left, so callers check ValidButton first; otherwise
// button 7 would read as the left button.
MouseButton ButtonOf(int button) {
    return button == 1 ? MouseButton::Right : button == 2 ? MouseButton::Middle : MouseButton::Left;
}

bool ValidButton(int button) {
    return button >= 0 && button <= 2;
}

}  // namespace

InputPollingDisabled::InputPollingDisabled()
    : std::runtime_error("polling input is switched off; read input through input actions") {}

void Input::SetPollingEnabled(bool enabled) {
    pollingOn = enabled;
}

// Does not go through System(), so it can be asked while polling is off.
bool Input::pollingEnabled() {
    return pollingOn;
}

int Input::touchCount() {
    const InputSystem* s = System();
    return s ? static_cast<int>(s->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    const InputSystem* s = System();
    // The size is cast to int so that the comparison with index stays signed.
    if (!s || index < 0 || index >= static_cast<int>(s->touches().size())) return {};
    return s->touches()[index];
}

bool Input::touchSupported() {
    // Called only for its throw when polling is off; the answer comes from SDL and needs no input
    // system.
    System();
    return SDL_WasInit(SDL_INIT_EVENTS) && SDL_GetNumTouchDevices() > 0;
}

Vector2 Input::mousePosition() {
    const InputSystem* s = System();
    return s ? s->mousePosition() : Vector2();
}

Vector2 Input::mouseScrollDelta() {
    const InputSystem* s = System();
    return s ? s->scrollDelta() : Vector2();
}

bool Input::GetMouseButton(int button) {
    const InputSystem* s = System();
    return s && ValidButton(button) && s->mouseButton(ButtonOf(button));
}

bool Input::GetMouseButtonDown(int button) {
    const InputSystem* s = System();
    return s && ValidButton(button) && s->mouseButtonDown(ButtonOf(button));
}

bool Input::GetMouseButtonUp(int button) {
    const InputSystem* s = System();
    return s && ValidButton(button) && s->mouseButtonUp(ButtonOf(button));
}

bool Input::GetKey(KeyCode key) {
    const InputSystem* s = System();
    return s && s->key(key);
}

bool Input::GetKeyDown(KeyCode key) {
    const InputSystem* s = System();
    return s && s->keyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    const InputSystem* s = System();
    return s && s->keyUp(key);
}

bool Input::anyKey() {
    const InputSystem* s = System();
    return s && s->anyKey();
}

bool Input::anyKeyDown() {
    const InputSystem* s = System();
    return s && s->anyKeyDown();
}

float Input::GetAxis(std::string_view name) {
    const InputSystem* s = System();
    return s ? s->axis(name) : 0.0f;
}

float Input::GetAxisRaw(std::string_view name) {
    const InputSystem* s = System();
    return s ? s->axisRaw(name) : 0.0f;
}

}  // namespace engine
