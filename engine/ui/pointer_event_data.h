#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"

namespace engine {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// What a pointer (one touch, or the mouse) is doing, as the event system hands it to the pointer
// hooks of components. Positions are screen pixels with the origin at the bottom left.
struct PointerEventData {
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 pressPosition;
    // Movement since this pointer's previous event (so, while dragging, since the last drag event).
    Vector2 delta;
    // The object that received the press (and will receive up and click).
    Ref<GameObject> pointerPress;
    // The object under the pointer when it was pressed, before bubbling.
    Ref<GameObject> rawPointerPress;
    // The object that receives the drag events of this press.
    Ref<GameObject> pointerDrag;
    // The deepest object the pointer is over.
    Ref<GameObject> pointerEnter;
    bool dragging = false;
    // False once a drag took the press away: releasing then clicks nothing.
    bool eligibleForClick = false;
    // Consecutive clicks on the same object (double tap = 2).
    int clickCount = 0;
    // Unscaled time of the last click of this pointer.
    float clickTime = 0;
    // Whether the drag threshold still applies to this press.
    bool useDragThreshold = true;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
};

}  // namespace engine
