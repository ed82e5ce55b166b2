#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/event_on_vantor_event.h"

namespace game {

// An on-screen touch stick of three rectangles: the base (`rectTransform`, the stick's centre),
// the handle (`handlerbarRect`, under the finger without limit) and the knob (`barRect`, the
// deflection kept within `radius`, half the panel's own width). Dragging reports the axes
// (-1..1), the bearing clockwise from up in degrees (up 360, right 90, down 180, left 270) and
// begin/end events. In follow mode (`isMove`) the panel's parent takes the touches and the whole
// stick jumps under the finger, going back to where it started on release; otherwise the panel
// itself takes them and the stick stays put.
//
// The rectangles are placed at the pointer by anchored position = pointer pixels x canvas units
// per pixel, so they must sit side by side under one parent, anchored at the canvas's lower-left
// corner. The pointer is the engine's primary pointer, not the event's.
class JoysticksPanel : public engine::Component {
public:
    bool isMove = false;
    float Horizontal = 0;
    float Vertical = 0;
    float Angle = 0;
    // A drag that began in follow mode is in progress.
    bool isEnter = false;
    engine::Ref<engine::RectTransform> handlerbarRect;
    engine::Ref<engine::RectTransform> barRect;
    engine::Ref<engine::RectTransform> rectTransform;

    engine::Event<bool> BeginJoysticks;
    engine::Event<bool> OnTouchStart;
    engine::Event<float> UpdateHorizontal;
    engine::Event<float> UpdateVertical;
    engine::Event<float> UpdateAngle;
    engine::Event<engine::Vector2> UpdateDir;
    engine::Event<engine::Vector2> UpdateDrag;
    engine::Event<const engine::PointerEventData&> OnPointEnter;

    engine::Ref<engine::RectTransform> mainCanvas;

    void TouchStart(const engine::PointerEventData& data);
    void TouchEnd(const engine::PointerEventData& data);
    void OnParentPanelPointEnter(const engine::PointerEventData& data);
    void OnDrag(const engine::PointerEventData& data);
    void OnEndDrag(const engine::PointerEventData& data);

    void Start() override;
    void OnDestroy() override;

private:
    void OnBeginDragEvent(const engine::PointerEventData& data);
    void OnOnPointerClick(const engine::PointerEventData& data);

    // Whether every rectangle and the camera are there; logs what is missing.
    bool CheckSetup();
    void Subscribe(Event_OnVantorEvent& forwarder);
    // The primary pointer in screen pixels; the event's position when input polling is off.
    static engine::Vector2 PointerPosition(const engine::PointerEventData& data);
    void PlaceAtPointer(engine::RectTransform& rect, const engine::PointerEventData& data) const;

    engine::Vector3 startPos;
    float radius = 0;
    engine::Ref<engine::RectTransform> canvasRect;
    float canvasPerPixelY = 1;
    float canvasPerPixelX = 1;

    // What Start subscribed, to take it off the forwarder again.
    struct Subscription {
        Event_OnVantorEvent::Action Event_OnVantorEvent::*action;
        engine::ListenerId id;
    };
    engine::Ref<Event_OnVantorEvent> forwarder_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace game
