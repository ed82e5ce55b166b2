/*
 * Passes each pointer or drag callback the component receives to its matching public action. The
 * eight overrides all go through Forward, which holds the listener check. Other code gets the
 * component through Add and then subscribes to the actions it needs.
 */
#include "game/ui/event_on_vantor_event.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game {

namespace {

void Forward(Event_OnVantorEvent::Action& action, const engine::PointerEventData& data) {
    if (action.ListenerCount() > 0) action.Invoke(data);
}

}  // namespace

Event_OnVantorEvent* Event_OnVantorEvent::Add(engine::GameObject* object) {
    if (!object) {
        engine::Log::Error("Event_OnVantorEvent: no object to forward the pointer events of");
        return nullptr;
    }
    // Reusing the component puts the listeners of several callers on the same actions; a second
    // one would be another handler for the same events, with its own separate listeners.
    if (auto* found = object->GetComponent<Event_OnVantorEvent>()) return found;
    return object->AddComponent<Event_OnVantorEvent>();
}

void Event_OnVantorEvent::OnPointerDown(const engine::PointerEventData& data) {
    Forward(OnPointerDownEvent, data);
}

void Event_OnVantorEvent::OnPointerUp(const engine::PointerEventData& data) {
    Forward(OnPointerEventUpEvent, data);
}

void Event_OnVantorEvent::OnPointerEnter(const engine::PointerEventData& data) {
    Forward(OnPointerEnterEvent, data);
}

void Event_OnVantorEvent::OnPointerExit(const engine::PointerEventData& data) {
    Forward(OnPointerEventExitEvent, data);
}

void Event_OnVantorEvent::OnBeginDrag(const engine::PointerEventData& data) {
    Forward(OnBeginDragEvent, data);
}

void Event_OnVantorEvent::OnPointerClick(const engine::PointerEventData& data) {
    Forward(OnPointerClickEvent, data);
}

void Event_OnVantorEvent::OnDrag(const engine::PointerEventData& data) {
    Forward(OnDragEvent, data);
}

void Event_OnVantorEvent::OnEndDrag(const engine::PointerEventData& data) {
    Forward(OnEndDragEvent, data);
}

}  // namespace game
