/*
 * Compares this frame's touches with the fingers already reported and sends the difference as
 * pointer events. `active_` carries each finger's last reported position from one frame to the
 * next, and hovering is cancelled before any touch is sent.
 */
#include "engine/ui/pointer_input_module.h"

#include <vector>

#include "engine/input/input_system.h"
#include "engine/ui/event_system.h"

namespace engine {

void PointerInputModule::Process(EventSystem& events, const InputSystem& input) {
    const std::vector<Touch>& touches = input.touches();
    if (!touches.empty() && hovering_) {
        events.ProcessPointer(kHoverPointerId, PointerPhase::Canceled, input.mousePosition());
        hovering_ = false;
    }
    // Fingers that vanished without an end are cancelled.
    for (auto it = active_.begin(); it != active_.end();) {
        if (input.FindTouch(it->first)) {
            ++it;
            continue;
        }
        // The touch is gone from the input, so the last reported position stands in for it.
        events.ProcessPointer(it->first, PointerPhase::Canceled, it->second);
        it = active_.erase(it);
    }
    for (const Touch& t : touches) {
        const int id = t.fingerId;
        auto it = active_.find(id);
        if (it == active_.end()) {
            // A new finger that started at x 10 and ended at x 30 in the same frame yields Began
            // at 10, then Moved and Ended at 30.
            events.ProcessPointer(id, PointerPhase::Began, t.startPosition);
            it = active_.emplace(id, t.startPosition).first;
        }
        if (t.position != it->second) {
            events.ProcessPointer(id, PointerPhase::Moved, t.position);
        } else if (t.phase == TouchPhase::Stationary) {
            events.ProcessPointer(id, PointerPhase::Stationary, t.position);
        }
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            events.ProcessPointer(
                id, t.phase == TouchPhase::Ended ? PointerPhase::Ended : PointerPhase::Canceled,
                t.position);
            // Forgetting the finger lets a later touch with the same id begin afresh.
            active_.erase(it);
        } else {
            it->second = t.position;
        }
    }
    if (touches.empty() && input.mouseDelta() != Vector2::Zero()) {
        events.ProcessPointer(kHoverPointerId, PointerPhase::Hover, input.mousePosition());
        hovering_ = true;
    }
}

}  // namespace engine
