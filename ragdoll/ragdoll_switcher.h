#pragma once

#include "engine/core/component.h"
#include "engine/input/input_action.h"
#include "ragdoll/input_system.h"
#include "ragdoll/input_system_switcher.h"

namespace ragdoll {

// Switches the muscles of every creature in the scene off, then on, then off... on each press.
class RagdollSwitcher : public engine::Component, public IInputSystem {
public:
    bool useNewInputSystem = InputSystemSwitcher::UseNewInputSystem;

    bool UseNewInputSystem() override { return useNewInputSystem; }
    void SetUseNewInputSystem(bool value) override { useNewInputSystem = value; }

    // The input action's callback: toggles when the action has just started.
    void OnRagdollSwitch(const engine::InputActionContext& context);
    void Toggle();

    // Polling path: the R key.
    void Update() override;
    bool nextMuscleState() const { return nextMuscleState_; }

private:
    bool nextMuscleState_ = false;
};

}  // namespace ragdoll
