#pragma once

namespace engine {

class Component;
class GameObject;
struct PointerEventData;

enum class PointerEvent { Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag };

// Delivers pointer events to components. A component handles an event when its type implements
// that event's handler interface (pointer_handlers.h); an object handles it when one of its active
// and enabled components does.
class ExecuteEvents {
public:
    // Whether `component`'s type implements the handler interface of `event`.
    static bool Handles(const Component& component, PointerEvent event);
    // Calls the hook on every handling component of `object` only; false when none handles it.
    static bool Execute(GameObject* object, PointerEvent event, const PointerEventData& data);
    // The first of `object` and its ancestors that handles `event`; null when none does.
    static GameObject* GetEventHandler(GameObject* object, PointerEvent event);
    // Bubbles: executes on GetEventHandler(object) and returns it.
    static GameObject* ExecuteHierarchy(GameObject* object, PointerEvent event,
                                        const PointerEventData& data);
};

}  // namespace engine
