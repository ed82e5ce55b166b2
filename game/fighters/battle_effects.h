#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/vector3.h"

namespace game {

// What hits, blows and shots leave behind: effect templates made by name, and one-shot sounds.
// A name the package lacks is reported by the package and makes nothing, so content gaps never stop
// the battle.
class BattleEffects {
public:
    // The template `name` at the scene root, at `position`; null when there is none.
    static engine::Ref<engine::GameObject> Spawn(engine::Scene& scene, const std::string& name,
                                                 const engine::Vector3& position);
    // The template `name` as a child of `parent` at local position zero.
    static engine::Ref<engine::GameObject> SpawnChild(engine::Scene& scene, const std::string& name,
                                                      engine::Transform* parent);
    // A one-shot sound through the scene's AudioManager; nothing once the manager is gone (a
    // destruction handler at the end of a scene).
    static void PlaySound(const std::string& clip);
};

}  // namespace game
