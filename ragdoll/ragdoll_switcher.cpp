#include "ragdoll/ragdoll_switcher.h"

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "ragdoll/ragdoll_creature.h"

namespace ragdoll {

void RagdollSwitcher::OnRagdollSwitch(const engine::InputActionContext& context) {
    if (context.started() && useNewInputSystem) Toggle();
}

void RagdollSwitcher::Update() {
    if (useNewInputSystem) return;
    bool pressed = false;
    try {
        pressed = engine::Input::GetKeyDown(engine::KeyCode::R);
    } catch (const engine::InputPollingDisabled&) {
        // Polling is off in this build; the input-system switcher moves us to the action path.
    }
    if (pressed) Toggle();
}

void RagdollSwitcher::Toggle() {
    if (engine::Scene* s = scene()) {
        for (RagdollCreature* creature : s->FindObjectsOfType<RagdollCreature>())
            creature->SetMuscleActive(nextMuscleState_);
    }
    nextMuscleState_ = !nextMuscleState_;
}

}  // namespace ragdoll
