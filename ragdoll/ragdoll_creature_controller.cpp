/*
 * Passes the engine's callbacks on to a controller object that Awake builds around the
 * RagdollCreature on the same object; until then the null checks turn each call into a no-op.
 */
#include "ragdoll/ragdoll_creature_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "ragdoll/abstract_ragdoll_creature_controller.h"

namespace ragdoll {

void RagdollCreatureController::Awake() {
    ragdollCreature_.Reset(GetComponent<RagdollCreature>());
    if (!ragdollCreature_)
        engine::Log::Error(engine::Str("RagdollCreatureController on '", gameObject()->name(),
                                       "': no RagdollCreature on its object, nothing to move"));
    // Built even when the creature is missing, so the constructor can be handed null for either
    // argument.
    controller =
        std::make_unique<AbstractRagdollCreatureController>(ragdollCreature_.get(), movement.get());
}

void RagdollCreatureController::Update() {
    if (controller) controller->Update();
}

void RagdollCreatureController::FixedUpdate() {
    if (controller) controller->FixedUpdate();
}

void RagdollCreatureController::OnMove(const engine::InputActionContext& context) {
    if (controller) controller->OnMove(context);
}

// Answers false while there is no controller, and SetUseNewInputSystem drops its value then.
bool RagdollCreatureController::UseNewInputSystem() {
    return controller && controller->UseNewInputSystem();
}

void RagdollCreatureController::SetUseNewInputSystem(bool useNewInputSystem) {
    if (controller) controller->SetUseNewInputSystem(useNewInputSystem);
}

}  // namespace ragdoll
