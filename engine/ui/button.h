#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

// A control that raises `onClick` when tapped (pressed and released over it) while it is
// interactable. Templates bind persistent listeners by method name; RemoveAllListeners on the
// event drops only the ones added at run time.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    // Raises onClick as a tap would: only while active, enabled and interactable.
    void Press();

    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
