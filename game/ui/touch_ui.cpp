#include "game/ui/touch_ui.h"

#include "engine/input/input.h"

namespace game {

namespace {

// Start distances below this (coinciding fingers) give no usable ratio.
constexpr float kShortestPinch = 1.0f;

}  // namespace

void TouchUI::OnPointerDown(const engine::PointerEventData& data) {
    // A finger that lands or lifts changes the pair: the pinch begins again at the next drag.
    pinchCaptured_ = false;
    if (touchOn) touchOn(true, data);
}

void TouchUI::OnPointerUp(const engine::PointerEventData& data) {
    pinchCaptured_ = false;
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
        const engine::Touch first = engine::Input::GetTouch(0);
        const engine::Touch second = engine::Input::GetTouch(1);
        const bool samePair = pinchCaptured_ && first.fingerId == pinchFingers_[0] &&
                              second.fingerId == pinchFingers_[1];
        // Every two-finger drag goes through the zoom handler, which cancels the pending tap; the
        // event that begins a pinch, or one from coinciding fingers, keeps the size (ratio 1).
        float ratio = 1.0f;
        if (countChanged || !samePair) {
            CapturePinchStart();
        } else {
            const float start = engine::Vector2::Distance(pinchStart[0], pinchStart[1]);
            if (start >= kShortestPinch)
                ratio = engine::Vector2::Distance(first.position, second.position) / start;
        }
        if (camScale) camScale(ratio);
        return;
    }
    if (touches == 1 && camMove) camMove(data.delta * 2.0f);
}

void TouchUI::OnEndDrag(const engine::PointerEventData&) {}

void TouchUI::CapturePinchStart() {
    const engine::Touch first = engine::Input::GetTouch(0);
    const engine::Touch second = engine::Input::GetTouch(1);
    pinchStart[0] = first.position;
    pinchStart[1] = second.position;
    pinchFingers_ = {first.fingerId, second.fingerId};
    pinchCaptured_ = true;
}

}  // namespace game
