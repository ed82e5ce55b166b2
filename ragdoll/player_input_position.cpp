/*
 * Handles the player-joined event in two independent steps: placing the new object, then tinting
 * it. Each step draws its own random entry from its own list, and a step that cannot be done logs
 * a warning and leaves the object as it was. A missing spawn point therefore does not stop the
 * tint.
 */
#include "ragdoll/player_input_position.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/player_input.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "ragdoll/active_components.h"
#include "ragdoll/ragdoll_creature.h"
#include "ragdoll/ragdoll_limb.h"

namespace ragdoll {

void PlayerInputPosition::OnPlayerJoined(engine::PlayerInput* player) {
    if (!player || player->IsBeingDestroyed()) {
        Warn(": the joining player is gone; nothing placed");
        return;
    }
    engine::GameObject& playerObject = *player->gameObject();
    MoveToSpawnPoint(playerObject);
    // Objects without a RagdollCreature are placed but keep their colours, with no warning.
    if (playerObject.GetComponent<RagdollCreature>()) Tint(playerObject);
}

void PlayerInputPosition::MoveToSpawnPoint(engine::GameObject& playerObject) {
    // Checked before the draw, since an empty list has no valid index.
    if (spawnPositions.empty()) {
        Warn(engine::Str(" has no spawn positions; '", playerObject.name(), "' stays where it is"));
        return;
    }
    const int i = engine::Random::Global().Range(0, static_cast<int>(spawnPositions.size()));
    // A listed spawn point may have been destroyed since it was set. No other one is drawn in its
    // place.
    const engine::Transform* spawn = spawnPositions[i].get();
    if (!spawn) {
        Warn(engine::Str(": spawn position ", i, " is gone; '", playerObject.name(),
                         "' stays where it is"));
        return;
    }
    const engine::Vector3 p = spawn->position();
    playerObject.transform()->SetPosition(p);
    // The body is moved as well as the transform, so that physics starts from the same spot. It
    // has no depth: a spawn at (3, 1, 5) puts the object at (3, 1, 5) and the body at (3, 1).
    if (auto* body = playerObject.GetComponent<engine::Rigidbody2D>())
        body->SetPosition({p.x, p.y});
}

void PlayerInputPosition::Tint(engine::GameObject& playerObject) {
    if (colors.empty()) {
        Warn(engine::Str(" has no colours; '", playerObject.name(), "' keeps its own"));
        return;
    }
    // Drawn once, outside the loop, so that all limbs get the same colour.
    const engine::Color c =
        colors[engine::Random::Global().Range(0, static_cast<int>(colors.size()))];
    std::vector<engine::SpriteRenderer*> sprites;
    GetActiveComponentsInChildren(playerObject, sprites);
    // Sprites on objects without a RagdollLimb, such as a carried item, keep their colour.
    for (engine::SpriteRenderer* sprite : sprites)
        if (sprite->gameObject()->GetComponent<RagdollLimb>()) sprite->color = c;
}

void PlayerInputPosition::Warn(const std::string& what) const {
    engine::Log::Warning(engine::Str("PlayerInputPosition on '", gameObject()->name(), "'", what));
}

}  // namespace ragdoll
