#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {
class GameObject;
}

namespace game {

// Forwards one object's pointer and drag events to actions, so that other components can listen
// to an object without being its pointer handlers themselves. Each action is raised only while it
// has listeners. Because it handles them all, press, click and drag events on its object or its
// children no longer reach handlers further up; enter and exit still go to every object the
// pointer crosses.
class Event_OnVantorEvent : public engine::Component,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IPointerEnterHandler,
                            public engine::IPointerExitHandler,
                            public engine::IBeginDragHandler,
                            public engine::IPointerClickHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
public:
    using Action = engine::Event<const engine::PointerEventData&>;

    Action OnPointerDownEvent;
    Action OnPointerEventUpEvent;
    Action OnPointerEnterEvent;
    Action OnPointerEventExitEvent;
    Action OnBeginDragEvent;
    Action OnPointerClickEvent;
    Action OnDragEvent;
    Action OnEndDragEvent;

    // The forwarder on `object`, added when it has none; null (with an error logged) for no
    // object.
    static Event_OnVantorEvent* Add(engine::GameObject* object);

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnPointerEnter(const engine::PointerEventData& data) override;
    void OnPointerExit(const engine::PointerEventData& data) override;
    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnPointerClick(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnEndDrag(const engine::PointerEventData& data) override;
};

}  // namespace game
