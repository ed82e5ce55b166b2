/*
 * Flips the muscles of the scene's creatures on a press, which comes either from the input action
 * or from polling R; useNewInputSystem selects one path, so a press is not counted twice.
 */
#include "ragdoll/ragdoll_switcher.h"

#include "engine/core/scene.h"
#include "ragdoll/input_polling.h"
#include "ragdoll/ragdoll_creature.h"

namespace ragdoll {

void RagdollSwitcher::OnRagdollSwitch(const engine::InputActionContext& context) {
    if (context.started() && useNewInputSystem) Toggle();
}

void RagdollSwitcher::Update() {
    if (useNewInputSystem) return;
    if (InputPolling::KeyDown(engine::KeyCode::R)) Toggle();
}

void RagdollSwitcher::Toggle() {
    if (engine::Scene* s = scene()) {
        // All creatures get the same shared state, whatever their muscles were doing before.
        for (RagdollCreature* creature : s->FindObjectsOfType<RagdollCreature>())
            creature->SetMuscleActive(nextMuscleState_);
    }
    nextMuscleState_ = !nextMuscleState_;
}

}  // namespace ragdoll
