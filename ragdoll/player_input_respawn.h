#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
class PlayerInput;
}  // namespace engine

namespace ragdoll {

// Local multiplayer: removes a dead player's ragdoll two seconds after its death, dropping what it
// carries first. The player comes back only by joining again through the scene's player manager.
class PlayerInputRespawn : public engine::Component {
public:
    // Game seconds between a death and the removal.
    static constexpr float kRemoveDelay = 2;

    // Bound to the health system's death event; the object is the dead creature's root.
    void OnPlayerInputDeath(engine::GameObject* dead);

    // The removal last started (0 before any).
    engine::RoutineId respawnRoutine() const { return respawnRoutine_; }

private:
    engine::Routine Remove(engine::Ref<engine::PlayerInput> player);

    engine::RoutineId respawnRoutine_ = 0;
};

}  // namespace ragdoll
