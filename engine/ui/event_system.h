#pragma once

#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_system.h"
#include "engine/core/vector2.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/pointer_input_module.h"

namespace engine {

class GameObject;
class Graphic;
class Scene;

enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled, Hover };

// Turns pointers (each touch on its own, or the mouse) into the pointer hooks of UI components:
// a press goes to the topmost raycast target under it and bubbles to the first object that takes
// presses (or clicks); release sends up to that object, and a click when it is released over the
// same object; a press that moves `dragThreshold` pixels begins a drag on the first object under
// it that takes drags, which then gets every move (with the delta since the previous one) and
// the end. Objects the pointer enters or leaves get enter and exit. One per scene; the scene's
// input system feeds it every frame, and code or tests may feed it directly.
class EventSystem : public SceneSystem {
public:
    explicit EventSystem(Scene& scene);

    // The current scene's event system (created on first use); null without a scene.
    static EventSystem* Current();

    float dragThreshold = 10;
    // Presses on the same object closer than this (unscaled seconds) count up clickCount.
    float multiClickTime = 0.3f;
    // The pointer id of clicks made by ExecuteClick.
    static constexpr int kExecutedPointerId = -1;

    // One step of one pointer at `position` (screen pixels, bottom-left origin). Hover moves a
    // pointer that is not pressed (a mouse without its button).
    void ProcessPointer(int pointerId, PointerPhase phase, const Vector2& position,
                        PointerButton button = PointerButton::Left);

    // The topmost raycast target under the point, or null.
    GameObject* Raycast(const Vector2& position) const;
    // Every raycast target under the point, topmost first.
    std::vector<Graphic*> RaycastAll(const Vector2& position) const;

    // A click on `target` alone, as if it had been tapped: its own components' click hooks run
    // (buttons and toggles still check that they are interactable). False when the object is
    // inactive, being destroyed, or nothing on it takes clicks.
    bool ExecuteClick(GameObject* target);

    // The state of a pointer that is down or hovering; null otherwise.
    const PointerEventData* FindPointer(int pointerId) const;
    // Whether the pointer is over a raycast target.
    bool IsPointerOverGameObject(int pointerId) const;
    int pressedPointerCount() const;

    // Takes this frame's touches from the scene's input system (which runs before it).
    void Input(Scene& scene) override;

private:
    struct Pointer {
        PointerEventData data;
        bool pressed = false;
    };
    struct LastClick {
        Ref<GameObject> object;
        double time = 0;
        int count = 0;
    };

    void Press(Pointer& p, GameObject* hit);
    void Move(Pointer& p, GameObject* hit);
    void Release(Pointer& p, GameObject* hit, bool cancelled);
    void UpdateHover(Pointer& p, GameObject* target);
    double Now() const;

    Scene& scene_;
    std::map<int, Pointer> pointers_;
    std::map<int, LastClick> lastClicks_;
    PointerInputModule inputModule_;
};

}  // namespace engine
