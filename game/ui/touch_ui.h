#pragma once

#include <array>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/vector2.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

// The touch layer over the play field: a full-screen UI object of the in-game screen, under the
// picker and the buttons. It hands its presses (true) and releases (false) to `touchOn`, the
// in-game screen's tap placement; a one-finger drag to `camMove` (the drag's delta, doubled) and a
// two-finger drag to `camScale` (the fingers' distance over their distance when the pinch began).
// A drag with no touch down (mouse events without touch emulation) or with three or more does
// nothing.
class TouchUI : public engine::Component,
                public engine::IPointerDownHandler,
                public engine::IPointerUpHandler,
                public engine::IBeginDragHandler,
                public engine::IDragHandler,
                public engine::IEndDragHandler {
public:
    std::function<void(bool, const engine::PointerEventData&)> touchOn;
    std::function<void(engine::Vector2)> camMove;
    std::function<void(float)> camScale;
    // Screen positions of touches 0 and 1 when the current pinch began.
    std::array<engine::Vector2, 2> pinchStart{};

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnEndDrag(const engine::PointerEventData& data) override;

private:
    // Stores the positions and finger ids of touches 0 and 1 as the pinch's start.
    void CapturePinchStart();

    // The touch count of the last drag event: a second finger that lands during a one-finger drag
    // (or a pinch that comes back from one finger) begins its pinch at the next drag event, so a
    // stale or unset start never turns into a zoom.
    int lastDragTouches_ = 0;
    // The fingers the start was taken from, and whether it still holds: a finger that lifts and
    // another that lands between two drag events leaves the count at 2 but makes a new pair.
    std::array<int, 2> pinchFingers_{};
    bool pinchCaptured_ = false;
};

}  // namespace game
