/*
 * Turns pointer events into a stick's axes, bearing and begin/end events. Start measures the panel
 * and canvas, CheckSetup vets the references, and Subscribe attaches the handlers to a forwarder
 * on the panel or, in follow mode, on its parent. Each drag step moves the handle to the pointer,
 * derives the knob from it and publishes the values; OnEndDrag returns everything to rest. The
 * scale factors from Start are used by every placement, so Start must succeed before touches mean
 * anything. OnDestroy detaches the listeners, which hold a raw pointer to the panel.
 */
#include "game/ui/joysticks_panel.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace game {

namespace {

constexpr float kDegToRad = 0.017453292f;
// Below this product of squared lengths a direction is no direction.
constexpr float kNoDirection = 1e-15f;

engine::Vector2 LocalXY(const engine::RectTransform& rect) {
    const engine::Vector3 p = rect.transform()->localPosition();
    return {p.x, p.y};
}

}  // namespace

void JoysticksPanel::Start() {
    auto* own = GetComponent<engine::RectTransform>();
    if (!own) {
        engine::Log::Error("JoysticksPanel on '" + gameObject()->name() +
                           "': the panel has no RectTransform");
        return;
    }
    // Half the panel's width is the knob's reach: a 200-unit panel gives a radius of 100.
    radius = own->rect().width * 0.5f;
    const engine::Vector2 anchored = own->anchoredPosition();
    // This is the panel's own anchored position, not the base's; in follow mode all three
    // rectangles return to it after a drag.
    startPos = {anchored.x, anchored.y, 0};
    if (!CheckSetup()) return;
    if (radius <= 0)
        engine::Log::Warning("JoysticksPanel on '" + gameObject()->name() +
                             "': the panel has no width, so the stick's axes stay at 0");
    canvasRect = mainCanvas;
    const engine::Rect canvas = canvasRect->rect();
    const engine::Camera* camera = engine::Camera::main();
    // A canvas 1920 units wide on a 960-pixel camera gives 2 units per pixel, so a pointer at 100
    // pixels lands at 200 units. CheckSetup has ruled out a zero pixel size. The factors are not
    // recomputed if the screen size changes later.
    canvasPerPixelX = canvas.width / static_cast<float>(camera->pixelWidth());
    canvasPerPixelY = canvas.height / static_cast<float>(camera->pixelHeight());

    engine::GameObject* source = gameObject();
    if (isMove) {
        source = gameObject()->parentObject();
        if (!source) {
            engine::Log::Error("JoysticksPanel on '" + gameObject()->name() +
                               "': follow mode needs a parent to take the touches");
            return;
        }
    }
    if (Event_OnVantorEvent* forwarder = Event_OnVantorEvent::Add(source)) Subscribe(*forwarder);
}

// Collects every absent field before logging, so one message can read "no barRect, mainCanvas".
// The camera is looked at only once all fields are present.
bool JoysticksPanel::CheckSetup() {
    std::string missing;
    auto need = [&missing](bool present, const char* field) {
        if (present) return;
        missing += missing.empty() ? "" : ", ";
        missing += field;
    };
    need(static_cast<bool>(rectTransform), "rectTransform");
    need(static_cast<bool>(handlerbarRect), "handlerbarRect");
    need(static_cast<bool>(barRect), "barRect");
    need(static_cast<bool>(mainCanvas), "mainCanvas");
    if (!missing.empty()) {
        engine::Log::Error("JoysticksPanel on '" + gameObject()->name() + "': no " + missing +
                           "; the stick takes no touches");
        return false;
    }
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || camera->pixelWidth() <= 0 || camera->pixelHeight() <= 0) {
        engine::Log::Error("JoysticksPanel on '" + gameObject()->name() +
                           "': no main camera with a screen size; the stick takes no touches");
        return false;
    }
    return true;
}

void JoysticksPanel::Subscribe(Event_OnVantorEvent& forwarder) {
    using Data = const engine::PointerEventData&;
    using Action = Event_OnVantorEvent::Action Event_OnVantorEvent::*;
    forwarder_ = &forwarder;
    // Stores which event was used along with the listener's ID, because OnDestroy needs both to
    // remove it.
    auto on = [this, &forwarder](Action action, void (JoysticksPanel::*handler)(Data)) {
        const engine::ListenerId id =
            (forwarder.*action).AddListener([this, handler](Data data) { (this->*handler)(data); });
        subscriptions_.push_back({action, id});
    };
    // The mode is read here once for the choice of events, so changing isMove after Start does not
    // change the subscriptions. In fixed mode press and release are not subscribed, and the stick
    // first reacts when a drag begins.
    if (isMove) {
        on(&Event_OnVantorEvent::OnPointerDownEvent, &JoysticksPanel::TouchStart);
        on(&Event_OnVantorEvent::OnPointerEventUpEvent, &JoysticksPanel::TouchEnd);
        on(&Event_OnVantorEvent::OnBeginDragEvent, &JoysticksPanel::OnParentPanelPointEnter);
        on(&Event_OnVantorEvent::OnDragEvent, &JoysticksPanel::OnDrag);
        on(&Event_OnVantorEvent::OnEndDragEvent, &JoysticksPanel::OnEndDrag);
        on(&Event_OnVantorEvent::OnPointerClickEvent, &JoysticksPanel::OnOnPointerClick);
    } else {
        on(&Event_OnVantorEvent::OnPointerClickEvent, &JoysticksPanel::OnOnPointerClick);
        on(&Event_OnVantorEvent::OnBeginDragEvent, &JoysticksPanel::OnBeginDragEvent);
        on(&Event_OnVantorEvent::OnDragEvent, &JoysticksPanel::OnDrag);
        on(&Event_OnVantorEvent::OnEndDragEvent, &JoysticksPanel::OnEndDrag);
    }
}

void JoysticksPanel::OnDestroy() {
    // The forwarder may already be gone with its object (a parent destroyed first): then so are
    // the listeners.
    if (Event_OnVantorEvent* forwarder = forwarder_.get())
        for (const Subscription& s : subscriptions_) (forwarder->*s.action).RemoveListener(s.id);
    subscriptions_.clear();
    forwarder_ = nullptr;
}

engine::Vector2 JoysticksPanel::PointerPosition(const engine::PointerEventData& data) {
    // With polling switched off the engine has no pointer to read; the event's is the next best.
    if (!engine::Input::pollingEnabled()) return data.position;
    // A touch takes precedence over the mouse, and only the first touch is read, so a second
    // finger does not steer the stick.
    if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
    return engine::Input::mousePosition();
}

void JoysticksPanel::PlaceAtPointer(engine::RectTransform& rect,
                                    const engine::PointerEventData& data) const {
    const engine::Vector2 pointer = PointerPosition(data);
    rect.SetAnchoredPosition({pointer.x * canvasPerPixelX, pointer.y * canvasPerPixelY});
}

// All three rectangles go to the same point, so the stick starts under the finger with no
// deflection.
void JoysticksPanel::TouchStart(const engine::PointerEventData& data) {
    // A rectangle destroyed with the scene still running must not keep the press from being told.
    for (const engine::Ref<engine::RectTransform>& rect : {rectTransform, handlerbarRect, barRect})
        if (rect) PlaceAtPointer(*rect, data);
    OnTouchStart.Invoke(true);
}

// Only tells the listeners; the rectangles are put back by OnEndDrag.
void JoysticksPanel::TouchEnd(const engine::PointerEventData&) {
    OnTouchStart.Invoke(false);
}

void JoysticksPanel::OnParentPanelPointEnter(const engine::PointerEventData& data) {
    // Only the base moves to the pointer here; the handle follows with the next OnDrag.
    if (isMove && rectTransform) PlaceAtPointer(*rectTransform, data);
    BeginJoysticks.Invoke(true);
    isEnter = true;
}

void JoysticksPanel::OnBeginDragEvent(const engine::PointerEventData&) {
    BeginJoysticks.Invoke(true);
}

void JoysticksPanel::OnOnPointerClick(const engine::PointerEventData& data) {
    OnPointEnter.Invoke(data);
}

void JoysticksPanel::OnDrag(const engine::PointerEventData& data) {
    // All three are needed to work out a deflection, so if one is gone the step is skipped and the
    // axes keep their last values.
    if (!rectTransform || !handlerbarRect || !barRect) return;
    engine::RectTransform& base = *rectTransform;
    engine::RectTransform& handle = *handlerbarRect;
    engine::RectTransform& knob = *barRect;
    // The bearing comes from where the handle was before this step; the distance from where it
    // is now.
    const engine::Vector2 d = LocalXY(handle) - LocalXY(base);
    // Two coinciding points have no angle, so `a` is set to 0 rather than computed from a
    // zero-length vector.
    const float a = d.SqrMagnitude() * engine::Vector2::Up().SqrMagnitude() < kNoDirection
                        ? 0.0f
                        : engine::Vector2::Angle(d, engine::Vector2::Up());
    // Angle is unsigned, 0 to 180, so the sign of d.x tells right from left: (1, 0) gives 90, (-1,
    // 0) gives 360 - 90 = 270. Straight up, and no offset at all, give 360.
    const float bearing = d.x > 0 ? a : 360.0f - a;
    PlaceAtPointer(handle, data);
    float dist = engine::Vector2::Distance(handle.anchoredPosition(), base.anchoredPosition());
    // Only the knob is held back; the handle stays at the pointer. With radius 100, a pointer 150
    // away puts the knob at 100 and one 40 away at 40.
    if (dist >= radius) dist = radius;
    const float rad = bearing * kDegToRad;
    // Sine goes to x and cosine to y because the bearing runs clockwise from up: 90 points along
    // +x, 360 along +y.
    knob.SetAnchoredPosition(base.anchoredPosition() +
                             engine::Vector2(std::sin(rad), std::cos(rad)) * dist);
    Angle = bearing;
    if (radius > 0) {
        // Read back from the knob just placed: 50 units right of the base with radius 100 gives
        // Horizontal 0.5.
        const engine::Vector2 deflection = LocalXY(knob) - LocalXY(base);
        Horizontal = deflection.x / radius;
        Vertical = deflection.y / radius;
    } else {
        Horizontal = 0;
        Vertical = 0;
    }
    if (UpdateAngle.ListenerCount() > 0) UpdateAngle.Invoke(Angle);
    if (UpdateVertical.ListenerCount() > 0) UpdateVertical.Invoke(Vertical);
    if (UpdateHorizontal.ListenerCount() > 0) UpdateHorizontal.Invoke(Horizontal);
    // Listeners get the raw offset from before this step, in local units, neither normalised nor
    // limited to the radius.
    if (UpdateDir.ListenerCount() > 0) UpdateDir.Invoke(d);
    if (UpdateDrag.ListenerCount() > 0) UpdateDrag.Invoke(data.delta);
}

void JoysticksPanel::OnEndDrag(const engine::PointerEventData&) {
    // Whatever rectangles are left go back; the release is told even when one is gone, so that
    // listeners never keep a stick held.
    for (const engine::Ref<engine::RectTransform>& rect : {handlerbarRect, barRect})
        if (rect) rect->transform()->SetLocalPosition(engine::Vector3());
    // The axes are zeroed before the events go out, so a listener that reads the fields finds the
    // stick at rest. Angle keeps its last bearing and no UpdateAngle is sent.
    Horizontal = 0;
    Vertical = 0;
    // Follow mode moved the base as well, so all three go back to the start position, overriding
    // the local reset above for the handle and knob.
    if (isMove) {
        const engine::Vector2 start(startPos.x, startPos.y);
        for (const engine::Ref<engine::RectTransform>& rect :
             {rectTransform, handlerbarRect, barRect})
            if (rect) rect->SetAnchoredPosition(start);
    }
    isEnter = false;
    UpdateVertical.Invoke(0);
    UpdateHorizontal.Invoke(0);
    // Sent last, so listeners have both axes at 0 before they hear that the drag is over.
    BeginJoysticks.Invoke(false);
}

}  // namespace game
