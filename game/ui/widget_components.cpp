/*
 * Registers five widget types with the engine, each under a string name, through chained calls
 * that pair a name with a member pointer. Renaming a member without updating its pointer here
 * stops the build, but a changed string still compiles and only alters the registered name.
 */
#include "game/ui/widget_components.h"

#include "engine/core/type_builder.h"
#include "game/ui/event_on_vantor_event.h"
#include "game/ui/joysticks_panel.h"
#include "game/ui/stick_readout.h"
#include "game/ui/ui_anim_bt.h"
#include "game/ui/ui_eff.h"

namespace game {

void RegisterWidgetComponents() {
    using engine::RegisterComponent;
    // The running sequence and the warning flag stay unregistered because they are private run
    // state; the frame time is a compile-time constant, so it is no field either.
    RegisterComponent<UIEff>("UIEff")
        .Field("allIma", &UIEff::allIma)
        .Field("ima", &UIEff::ima)
        .Method("PlayEff", &UIEff::PlayEff);
    // The animator is not registered: the component finds it on its own object, in Start or at an
    // earlier press.
    RegisterComponent<UI_anim_Bt>("UI_anim_Bt").Field("OverTime", &UI_anim_Bt::OverTime);
    // The up and exit names carry an extra "Event" in the middle, unlike the down and enter names,
    // so copy them exactly.
    RegisterComponent<Event_OnVantorEvent>("Event_OnVantorEvent")
        .Field("OnPointerDownEvent", &Event_OnVantorEvent::OnPointerDownEvent)
        .Field("OnPointerEventUpEvent", &Event_OnVantorEvent::OnPointerEventUpEvent)
        .Field("OnPointerEnterEvent", &Event_OnVantorEvent::OnPointerEnterEvent)
        .Field("OnPointerEventExitEvent", &Event_OnVantorEvent::OnPointerEventExitEvent)
        .Field("OnBeginDragEvent", &Event_OnVantorEvent::OnBeginDragEvent)
        .Field("OnPointerClickEvent", &Event_OnVantorEvent::OnPointerClickEvent)
        .Field("OnDragEvent", &Event_OnVantorEvent::OnDragEvent)
        .Field("OnEndDragEvent", &Event_OnVantorEvent::OnEndDragEvent);
    // Similar names differ in kind: OnPointEnter and UpdateDrag are fields, while
    // OnParentPanelPointEnter and OnDrag are methods.
    RegisterComponent<JoysticksPanel>("JoysticksPanel")
        .Field("isMove", &JoysticksPanel::isMove)
        .Field("Horizontal", &JoysticksPanel::Horizontal)
        .Field("Vertical", &JoysticksPanel::Vertical)
        .Field("Angle", &JoysticksPanel::Angle)
        .Field("isEnter", &JoysticksPanel::isEnter)
        .Field("handlerbarRect", &JoysticksPanel::handlerbarRect)
        .Field("barRect", &JoysticksPanel::barRect)
        .Field("rectTransform", &JoysticksPanel::rectTransform)
        .Field("BeginJoysticks", &JoysticksPanel::BeginJoysticks)
        .Field("OnTouchStart", &JoysticksPanel::OnTouchStart)
        .Field("UpdateHorizontal", &JoysticksPanel::UpdateHorizontal)
        .Field("UpdateVertical", &JoysticksPanel::UpdateVertical)
        .Field("UpdateAngle", &JoysticksPanel::UpdateAngle)
        .Field("UpdateDir", &JoysticksPanel::UpdateDir)
        .Field("UpdateDrag", &JoysticksPanel::UpdateDrag)
        .Field("OnPointEnter", &JoysticksPanel::OnPointEnter)
        .Field("mainCanvas", &JoysticksPanel::mainCanvas)
        .Method("TouchStart", &JoysticksPanel::TouchStart)
        .Method("TouchEnd", &JoysticksPanel::TouchEnd)
        .Method("OnParentPanelPointEnter", &JoysticksPanel::OnParentPanelPointEnter)
        .Method("OnDrag", &JoysticksPanel::OnDrag)
        .Method("OnEndDrag", &JoysticksPanel::OnEndDrag);
    // Registration only names the setters; it does not connect them to the stick's
    // UpdateHorizontal, UpdateVertical and UpdateAngle fields.
    RegisterComponent<StickReadout>("StickReadout")
        .Field("label", &StickReadout::label)
        .Method("SetHorizontal", &StickReadout::SetHorizontal)
        .Method("SetVertical", &StickReadout::SetVertical)
        .Method("SetAngle", &StickReadout::SetAngle);
}

}  // namespace game
