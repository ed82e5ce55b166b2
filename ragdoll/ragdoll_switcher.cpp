#include "ragdoll/ragdoll_switcher.h"

#include "engine/core/scene.h"
#include "ragdoll/ragdoll_creature.h"

namespace ragdoll {

void RagdollSwitcher::OnRagdollSwitch(bool started) {
    if (started && useNewInputSystem) Toggle();
}

void RagdollSwitcher::Toggle() {
    if (engine::Scene* s = scene()) {
        for (RagdollCreature* creature : s->FindObjectsOfType<RagdollCreature>())
            creature->SetMuscleActive(nextMuscleState_);
    }
    nextMuscleState_ = !nextMuscleState_;
}

}  // namespace ragdoll
