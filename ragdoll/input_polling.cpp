/*
 * Wraps the engine's polling calls so that callers need not handle the exception thrown while
 * polling is disabled.
 */
#include "ragdoll/input_polling.h"

#include "engine/input/input.h"

namespace ragdoll {

namespace {

// The return type is taken from the read itself, because a plain auto could not be deduced from
// the empty braces in the handler.
template <class Read>
auto Polled(Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const engine::InputPollingDisabled&) {
        // Gives the zero value of whatever type was read: false, 0 or a zero vector.
        return {};
    }
}

}  // namespace

bool InputPolling::KeyDown(engine::KeyCode key) {
    return Polled([key] { return engine::Input::GetKeyDown(key); });
}

bool InputPolling::MouseButtonDown(int button) {
    return Polled([button] { return engine::Input::GetMouseButtonDown(button); });
}

bool InputPolling::MouseButtonUp(int button) {
    return Polled([button] { return engine::Input::GetMouseButtonUp(button); });
}

float InputPolling::Axis(std::string_view name) {
    return Polled([name] { return engine::Input::GetAxis(name); });
}

engine::Vector2 InputPolling::MousePosition() {
    return Polled([] { return engine::Input::mousePosition(); });
}

}  // namespace ragdoll
