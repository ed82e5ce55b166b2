#pragma once

#include <map>

#include "engine/core/vector2.h"

namespace engine {

class EventSystem;
class InputSystem;

// Feeds the input system's touches (and, while no touch is down, the hovering mouse) to the event
// system once per frame. Touches that began and moved or ended within one frame are replayed as a
// press at their start followed by what became of them.
class PointerInputModule {
public:
    // The pointer id of the mouse while it hovers without a button.
    static constexpr int kHoverPointerId = -2;

    void Process(EventSystem& events, const InputSystem& input);

private:
    std::map<int, Vector2> active_;  // touches pressed into the event system, by finger id
    bool hovering_ = false;
};

}  // namespace engine
