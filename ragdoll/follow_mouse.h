#pragma once

#include "engine/core/component.h"
#include "engine/core/vector2.h"
#include "engine/input/input_action.h"
#include "ragdoll/input_system.h"
#include "ragdoll/input_system_switcher.h"

namespace ragdoll {

// Keeps its object under the pointer: each frame it goes to the main camera's world point of the
// pointer's screen position (at depth 0, so on the camera's own plane). The pointer comes from
// polling the mouse, or from an input action's callback (`OnMouseMove`, screen pixels).
class FollowMouse : public engine::Component, public IInputSystem {
public:
    bool useNewInputSystem = InputSystemSwitcher::UseNewInputSystem;

    bool UseNewInputSystem() override { return useNewInputSystem; }
    void SetUseNewInputSystem(bool value) override { useNewInputSystem = value; }

    // The pointer action's callback, in every phase.
    void OnMouseMove(const engine::InputActionContext& context);

    void Update() override;

    engine::Vector2 pointerPosition() const { return pointerPosition_; }

private:
    // False when polling is switched off: the object then stays where it is.
    bool GetMouseInput(engine::Vector2& out) const;

    engine::Vector2 pointerPosition_;
};

}  // namespace ragdoll
