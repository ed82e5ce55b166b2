#pragma once

#include "engine/core/component.h"
#include "engine/input/input_action.h"
#include "ragdoll/input_system.h"
#include "ragdoll/input_system_switcher.h"

namespace ragdoll {

// Pushes the centre limbs of the creatures around it away on a press: every centre limb with a
// collider in the circle gets an impulse of (its position - ours) * `explosionForce`, once per such
// collider. The offset is deliberately not normalised: farther centre limbs are thrown harder.
class Explosion : public engine::Component, public IInputSystem {
public:
    float explosionRadius = 2;
    float explosionForce = 100;
    bool useNewInputSystem = InputSystemSwitcher::UseNewInputSystem;

    bool UseNewInputSystem() override { return useNewInputSystem; }
    void SetUseNewInputSystem(bool value) override { useNewInputSystem = value; }

    // The input action's callback: explodes when the action has just started.
    void OnExplode(const engine::InputActionContext& context);
    void Explode();

    // Polling path: the left mouse button.
    void Update() override;
};

}  // namespace ragdoll
