/*
 * Finds the player that belongs to a dead object and removes both after a delay.
 * OnPlayerInputDeath searches the players of each manager in the scene and starts Remove for the
 * first match; an object that belongs to no player is left alone. Remove holds references rather
 * than raw pointers, because either object may disappear during the wait.
 */
#include "ragdoll/player_input_respawn.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/player_input.h"
#include "engine/input/player_input_manager.h"
#include "ragdoll/interact.h"

namespace ragdoll {

void PlayerInputRespawn::OnPlayerInputDeath(engine::GameObject* dead) {
    engine::Scene* s = scene();
    if (!dead || !s) return;
    for (engine::PlayerInputManager* manager : s->FindObjectsOfType<engine::PlayerInputManager>()) {
        for (engine::PlayerInput* player : manager->players()) {
            if (player && player->gameObject() == dead) {
                respawnRoutine_ = StartRoutine(Remove(engine::Ref<engine::PlayerInput>(player)));
                return;
            }
        }
    }
}

engine::Routine PlayerInputRespawn::Remove(engine::Ref<engine::PlayerInput> player) {
    // Name and index are copied before the wait, so the warning can still name a player whose
    // object is gone by then.
    engine::Ref<engine::GameObject> object(player ? player->gameObject() : nullptr);
    const std::string name = object ? object->name() : std::string();
    const int index = player ? player->playerIndex : -1;
    co_await engine::Seconds{kRemoveDelay};
    engine::GameObject* go = object.get();
    if (!go || go->IsBeingDestroyed()) {
        engine::Log::Warning(engine::Str("player ", index, " ('", name,
                                         "') was removed before its removal was due"));
        co_return;
    }
    std::vector<Interact*> hands;
    go->GetComponentsInChildren<Interact>(hands);
    // Drops carried items first: they are parented to a hand, and must be out of this hierarchy
    // before it is destroyed.
    for (Interact* interact : hands) interact->Reset();
    engine::Scene* s = scene();
    if (!s) co_return;
    s->Destroy(go);
    // Read again through the reference, as the player may no longer exist.
    if (engine::PlayerInput* input = player.get()) s->Destroy(input);
}

}  // namespace ragdoll
