/*
 * Tracks each pointer by id and turns its steps into hook calls on UI objects. ProcessPointer
 * hit-tests the position and passes the object found to Press, Move or Release, which send hooks
 * through ExecuteEvents and share one PointerEventData per pointer. Enter and exit come from
 * UpdateHover, which all three call. A pointer's entry lives from its first step until it ends or
 * is cancelled, while the last click per id is kept longer, so that repeated taps can be counted.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic.h"

namespace engine {

EventSystem::EventSystem(Scene& scene) : scene_(scene) {
    // Made first, so that it reads this frame's input before we take its touches.
    scene.GetSystem<InputSystem>();
}

EventSystem* EventSystem::Current() {
    Scene* scene = Scene::Current();
    return scene ? &scene->GetSystem<EventSystem>() : nullptr;
}

double EventSystem::Now() const {
    return scene_.clock().unscaledTime;
}

void EventSystem::Input(Scene& scene) {
    if (InputSystem* input = scene.FindSystem<InputSystem>()) inputModule_.Process(*this, *input);
}

std::vector<Graphic*> EventSystem::RaycastAll(const Vector2& position) const {
    std::vector<Graphic*> hits;
    CanvasSystem* canvases = scene_.FindSystem<CanvasSystem>();
    if (!canvases) return hits;
    std::vector<UiGraphicEntry> entries;
    canvases->CollectGraphics(entries);
    // Entries come bottom first, so walking them backwards puts the topmost hit at the front,
    // which is the one Raycast takes.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->raycastTarget || !it->blocksRaycasts) continue;
        if (it->clipped && !it->clip.Contains(position)) continue;
        if (g->Raycast(position)) hits.push_back(g);
    }
    return hits;
}

GameObject* EventSystem::Raycast(const Vector2& position) const {
    std::vector<Graphic*> hits = RaycastAll(position);
    return hits.empty() ? nullptr : hits.front()->gameObject();
}

void EventSystem::ProcessPointer(int pointerId, PointerPhase phase, const Vector2& position,
                                 PointerButton button) {
    auto [it, added] = pointers_.try_emplace(pointerId);
    Pointer& p = it->second;
    if (added) {
        p.data.pointerId = pointerId;
        p.data.position = position;
    }
    GameObject* hit = Raycast(position);
    switch (phase) {
        case PointerPhase::Began:
            // A second Began without an end closes the old press as cancelled: the pressed object
            // gets Up and a running drag gets EndDrag, but nothing is clicked.
            if (p.pressed) Release(p, hit, true);
            p.data.delta = position - p.data.position;
            p.data.position = position;
            p.data.button = button;
            Press(p, hit);
            break;
        case PointerPhase::Moved:
        case PointerPhase::Stationary:
        case PointerPhase::Hover:
            p.data.delta = position - p.data.position;
            p.data.position = position;
            Move(p, hit);
            break;
        case PointerPhase::Ended:
        case PointerPhase::Canceled:
            p.data.delta = position - p.data.position;
            p.data.position = position;
            // Movement reported with the release still counts as a last drag step.
            if (p.pressed && p.data.IsPointerMoving()) Move(p, hit);
            Release(p, hit, phase == PointerPhase::Canceled);
            pointers_.erase(pointerId);
            break;
    }
}

void EventSystem::Press(Pointer& p, GameObject* hit) {
    PointerEventData& d = p.data;
    d.delta = Vector2::Zero();
    d.pressPosition = d.position;
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    p.pressed = true;
    UpdateHover(p, hit);

    // The press target is known before its handler runs, so the hook already sees it.
    GameObject* pressed = ExecuteEvents::GetEventHandler(hit, PointerEvent::Down);
    // An object that takes clicks but not presses still becomes the press target, since Release
    // clicks only what was pressed.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler(hit, PointerEvent::Click);
    LastClick& last = lastClicks_[d.pointerId];
    const double now = Now();
    // Compares this press with the last completed click of the same pointer id. With
    // multiClickTime at 0.3, a click finished at 1.0 s and a press on the same object at 1.2 s
    // give a count of 2; a press at 1.5 s starts again at 1.
    if (pressed && last.object.get() == pressed && now - last.time < multiClickTime) {
        d.clickCount = last.count + 1;
    } else {
        d.clickCount = 1;
    }
    d.clickTime = static_cast<float>(now);
    d.pointerPress = pressed;
    d.rawPointerPress = hit;
    // Chosen at press time, so the drag keeps going to this object after the pointer has left it.
    d.pointerDrag = ExecuteEvents::GetEventHandler(hit, PointerEvent::Drag);
    if (pressed) ExecuteEvents::Execute(pressed, PointerEvent::Down, d);
}

void EventSystem::Move(Pointer& p, GameObject* hit) {
    UpdateHover(p, hit);
    PointerEventData& d = p.data;
    if (!p.pressed || !d.IsPointerMoving()) return;
    GameObject* dragTarget = d.pointerDrag.get();
    if (!dragTarget) return;
    if (!d.dragging) {
        const float moved = (d.position - d.pressPosition).SqrMagnitude();
        // Measured from the press point, not from the last step, and compared squared to avoid a
        // root. With a threshold of 10, a pointer 6 across and 8 up gives 100, which is not below
        // 100, so the drag begins.
        if (d.useDragThreshold && moved < dragThreshold * dragThreshold) return;
        d.dragging = true;
        ExecuteEvents::Execute(dragTarget, PointerEvent::BeginDrag, d);
    }
    // A drag takes the press away from another object: it gets its up now and no click.
    if (GameObject* pressed = d.pointerPress.get(); pressed && pressed != dragTarget) {
        ExecuteEvents::Execute(pressed, PointerEvent::Up, d);
        d.eligibleForClick = false;
        // With this cleared, Release finds no pressed object and sends neither a second Up nor a
        // click.
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    // Looked up again, because the BeginDrag and Up hooks have run since the first lookup and may
    // have destroyed the object.
    if (GameObject* target = d.pointerDrag.get())
        ExecuteEvents::Execute(target, PointerEvent::Drag, d);
}

void EventSystem::Release(Pointer& p, GameObject* hit, bool cancelled) {
    PointerEventData& d = p.data;
    if (p.pressed) {
        p.pressed = false;
        GameObject* pressed = d.pointerPress.get();
        if (pressed) ExecuteEvents::Execute(pressed, PointerEvent::Up, d);
        // Found after Up has run, so an object that its Up hook switched off is no longer the
        // click target. Bubbling from the hit lets a press on a button's label end on its icon and
        // still click the button.
        GameObject* clickTarget = ExecuteEvents::GetEventHandler(hit, PointerEvent::Click);
        if (!cancelled && pressed && pressed == clickTarget && d.eligibleForClick &&
            d.pointerPress.get() == pressed) {
            LastClick& last = lastClicks_[d.pointerId];
            last.object = pressed;
            last.time = Now();
            last.count = d.clickCount;
            ExecuteEvents::Execute(pressed, PointerEvent::Click, d);
        }
        if (GameObject* dragTarget = d.pointerDrag.get(); dragTarget && d.dragging)
            ExecuteEvents::Execute(dragTarget, PointerEvent::EndDrag, d);
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
        d.pointerDrag = nullptr;
        d.dragging = false;
        d.eligibleForClick = false;
    }
    // A finger that lifts leaves whatever it was over.
    UpdateHover(p, nullptr);
}

// Compares the parent chains of the old and new object: moving between two children of one panel
// sends Exit to the first, Enter to the second and nothing to the panel. A null target makes the
// whole old chain leave.
void EventSystem::UpdateHover(Pointer& p, GameObject* target) {
    PointerEventData& d = p.data;
    GameObject* old = d.pointerEnter.get();
    if (old == target) return;
    auto chain = [](GameObject* from) {
        std::vector<Ref<GameObject>> out;
        // Held as Ref rather than raw pointers, since a hook may destroy objects further along the
        // list; those are then skipped.
        for (GameObject* o = from; o; o = o->parentObject()) out.emplace_back(o);
        return out;
    };
    const std::vector<Ref<GameObject>> oldChain = chain(old);
    const std::vector<Ref<GameObject>> newChain = chain(target);
    auto contains = [](const std::vector<Ref<GameObject>>& list, GameObject* o) {
        return std::find(list.begin(), list.end(), o) != list.end();
    };
    // Set before the hooks run, so Exit hooks already see the new object in pointerEnter.
    d.pointerEnter = target;
    // Objects above both stay entered; the rest leave (deepest first), then the new ones enter.
    for (const Ref<GameObject>& o : oldChain)
        if (o && !contains(newChain, o.get()))
            ExecuteEvents::Execute(o.get(), PointerEvent::Exit, d);
    for (const Ref<GameObject>& o : newChain)
        if (o && !contains(oldChain, o.get()))
            ExecuteEvents::Execute(o.get(), PointerEvent::Enter, d);
}

// Works on event data of its own: no pointer is tracked, no hover, Down or Up is sent, and the
// click history behind clickCount is untouched.
bool EventSystem::ExecuteClick(GameObject* target) {
    if (!target || !target->activeInHierarchy() || target->IsBeingDestroyed()) return false;
    PointerEventData d;
    d.pointerId = kExecutedPointerId;
    const Vector3 at = target->transform()->position();
    d.position = d.pressPosition = Vector2(at.x, at.y);
    d.pointerPress = target;
    d.rawPointerPress = target;
    d.pointerEnter = target;
    d.eligibleForClick = true;
    d.clickCount = 1;
    d.clickTime = static_cast<float>(Now());
    return ExecuteEvents::Execute(target, PointerEvent::Click, d);
}

const PointerEventData* EventSystem::FindPointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* d = FindPointer(pointerId);
    return d && d->pointerEnter;
}

int EventSystem::pressedPointerCount() const {
    return static_cast<int>(std::count_if(pointers_.begin(), pointers_.end(),
                                          [](const auto& e) { return e.second.pressed; }));
}

}  // namespace engine
