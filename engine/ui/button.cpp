/*
 * Turns left clicks into onClick through Press, so clicks and direct calls pass the same state
 * checks.
 */
#include "engine/ui/button.h"

#include "engine/ui/pointer_event_data.h"

namespace engine {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    Press();
}

}  // namespace engine
