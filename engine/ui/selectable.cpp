/*
 * Keeps a control's pressed and hovered flags and shows them as a tint. Pointer handlers and
 * OnDisable change the flags, then call UpdateVisualState, which chooses one colour from the
 * flags, the interactable switch and the canvas groups. The flags are recorded even while
 * interaction is off.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::InteractableFor(gameObject());
}

void Selectable::UpdateVisualState() {
    UpdateVisualState(CanvasGroup::InteractableFor(gameObject()));
}

void Selectable::UpdateVisualState(bool groupsAllow) {
    Graphic* target = targetGraphic.get();
    if (!target) return;
    if (transition != Transition::ColorTint) {
        // Replaces any state tint left from when the transition was ColorTint.
        target->SetTint(Color::White());
        return;
    }
    Color c = colors.normalColor;
    // The order sets the priority: disabled beats pressed, and pressed beats hovered.
    if (!interactable || !groupsAllow) {
        c = colors.disabledColor;
    } else if (pressed_) {
        c = colors.pressedColor;
    } else if (hovered_) {
        c = colors.highlightedColor;
    }
    target->SetTint(c * colors.colorMultiplier);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    UpdateVisualState();
}

void Selectable::OnDisable() {
    // Cleared so that a control disabled while held doesn't come back looking pressed.
    pressed_ = false;
    hovered_ = false;
    UpdateVisualState();
}

void Selectable::OnPointerDown(const PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    pressed_ = true;
    UpdateVisualState();
}

void Selectable::OnPointerUp(const PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    pressed_ = false;
    UpdateVisualState();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    hovered_ = true;
    UpdateVisualState();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    hovered_ = false;
    UpdateVisualState();
}

}  // namespace engine
