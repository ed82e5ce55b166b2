#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

// The touch layer over the play field: a full-screen UI object of the in-game screen, under the
// picker and the buttons, that hands its presses (true) and releases (false) to `touchOn`, the
// in-game screen's tap placement.
class TouchUI : public engine::Component,
                public engine::IPointerDownHandler,
                public engine::IPointerUpHandler {
public:
    std::function<void(bool, const engine::PointerEventData&)> touchOn;

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
};

}  // namespace game
