/*
 * Maps each PointerEvent to one handler interface through WithHook and finds by dynamic_cast which
 * components implement it. Execute calls the hook on one object's components, GetEventHandler
 * searches an object and its parents, and ExecuteHierarchy joins the two. Both go by Receives, so
 * a component that is disabled or being destroyed neither gets a hook nor makes its object a
 * handler.
 */
#include "engine/ui/execute_events.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

namespace {

// Recovers the handler interface from the type of a pointer to its hook, so that WithHook is the
// one place that ties an event to an interface.
template <class Hook>
struct HookTraits;
template <class Handler>
struct HookTraits<void (Handler::*)(const PointerEventData&)> {
    using HandlerType = Handler;
};

// Calls `visit` with the hook of `event` on its handler interface.
template <class Visit>
bool WithHook(PointerEvent event, Visit&& visit) {
    switch (event) {
        case PointerEvent::Down:
            return visit(&IPointerDownHandler::OnPointerDown);
        case PointerEvent::Up:
            return visit(&IPointerUpHandler::OnPointerUp);
        case PointerEvent::Click:
            return visit(&IPointerClickHandler::OnPointerClick);
        case PointerEvent::Enter:
            return visit(&IPointerEnterHandler::OnPointerEnter);
        case PointerEvent::Exit:
            return visit(&IPointerExitHandler::OnPointerExit);
        case PointerEvent::BeginDrag:
            return visit(&IBeginDragHandler::OnBeginDrag);
        case PointerEvent::Drag:
            return visit(&IDragHandler::OnDrag);
        case PointerEvent::EndDrag:
            return visit(&IEndDragHandler::OnEndDrag);
    }
    // Reached only by a value outside the enumeration.
    return false;
}

// Runs the hook of `event` on `c` when its type handles the event; false when it does not.
bool Invoke(Component& c, PointerEvent event, const PointerEventData& data) {
    return WithHook(event, [&](auto hook) {
        using Handler = typename HookTraits<decltype(hook)>::HandlerType;
        // The cast yields null when the component's type lacks the interface, and then nothing is
        // called.
        auto* handler = dynamic_cast<Handler*>(&c);
        if (handler) (handler->*hook)(data);
        return handler != nullptr;
    });
}

bool Receives(const Component& c, PointerEvent event) {
    return c.isActiveAndEnabled() && !c.IsBeingDestroyed() && ExecuteEvents::Handles(c, event);
}

}  // namespace

bool ExecuteEvents::Handles(const Component& component, PointerEvent event) {
    return WithHook(event, [&](auto hook) {
        using Handler = typename HookTraits<decltype(hook)>::HandlerType;
        return dynamic_cast<const Handler*>(&component) != nullptr;
    });
}

bool ExecuteEvents::Execute(GameObject* object, PointerEvent event, const PointerEventData& data) {
    if (!object || object->IsBeingDestroyed()) return false;
    // Handlers may add or destroy components: take the receivers first, then re-check each.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : object->components())
        if (Receives(*c, event)) receivers.emplace_back(c.get());
    bool any = false;
    for (const Ref<Component>& ref : receivers) {
        Component* c = ref.get();
        if (!c || !Receives(*c, event)) continue;
        // Invoke stands first so that || cannot skip it once `any` is true; the remaining
        // receivers still have to be called.
        any = Invoke(*c, event, data) || any;
    }
    return any;
}

GameObject* ExecuteEvents::GetEventHandler(GameObject* object, PointerEvent event) {
    for (GameObject* o = object; o; o = o->parentObject()) {
        // An object being destroyed is passed over, but its parents may still handle the event.
        if (o->IsBeingDestroyed()) continue;
        for (const auto& c : o->components())
            if (Receives(*c, event)) return o;
    }
    return nullptr;
}

GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* object, PointerEvent event,
                                            const PointerEventData& data) {
    GameObject* handler = GetEventHandler(object, event);
    if (handler) Execute(handler, event, data);
    return handler;
}

}  // namespace engine
