#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class Graphic;

// Tints of a control's target graphic by state.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
};

// Base of the controls that take taps (buttons, toggles). A control acts only while it is active,
// enabled and interactable, and no canvas group above it turns interaction off. Its target graphic
// shows its state by a tint.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None = 0, ColorTint = 1 };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // The graphic tinted by state; the first graphic on the object when not set.
    Ref<Graphic> targetGraphic;

    // Interactable here and allowed by every canvas group above.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    bool isHovered() const { return hovered_; }
    // Brings the target graphic's tint up to date with the state (the canvas does it each frame).
    void UpdateVisualState();
    // The same, when whether the canvas groups above allow interaction is already known.
    void UpdateVisualState(bool groupsAllow);

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;

private:
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace engine
