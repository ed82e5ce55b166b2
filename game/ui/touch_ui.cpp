#include "game/ui/touch_ui.h"

#include <cmath>

#include "engine/input/input.h"

namespace game {

namespace {

// Start distances below this (coinciding fingers, or none stored) give no usable ratio.
constexpr float kShortestPinch = 1.0f;

}  // namespace

void TouchUI::OnPointerDown(const engine::PointerEventData& data) {
    if (touchOn) touchOn(true, data);
}

void TouchUI::OnPointerUp(const engine::PointerEventData& data) {
    if (touchOn) touchOn(false, data);
}

void TouchUI::OnBeginDrag(const engine::PointerEventData&) {
    const int touches = engine::Input::touchCount();
    lastDragTouches_ = touches;
    if (touches == 2) CapturePinchStart();
}

void TouchUI::OnDrag(const engine::PointerEventData& data) {
    const int touches = engine::Input::touchCount();
    const bool countChanged = touches != lastDragTouches_;
    lastDragTouches_ = touches;
    if (touches == 2) {
        if (countChanged) {
            CapturePinchStart();
            return;
        }
        const float start = engine::Vector2::Distance(pinchStart[0], pinchStart[1]);
        if (!(start >= kShortestPinch)) return;
        const float now = engine::Vector2::Distance(engine::Input::GetTouch(0).position,
                                                    engine::Input::GetTouch(1).position);
        const float ratio = now / start;
        if (!std::isfinite(ratio)) return;
        if (camScale) camScale(ratio);
        return;
    }
    if (touches == 1 && camMove) camMove(data.delta * 2.0f);
}

void TouchUI::OnEndDrag(const engine::PointerEventData&) {}

void TouchUI::CapturePinchStart() {
    pinchStart[0] = engine::Input::GetTouch(0).position;
    pinchStart[1] = engine::Input::GetTouch(1).position;
}

}  // namespace game
