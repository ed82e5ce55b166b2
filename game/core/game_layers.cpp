/*
 * Gives the layers their names, then switches off the layer pairs that must not meet; pairs not
 * listed keep colliding. The names are process-wide, but the matrix belongs to one scene's physics
 * world, so Install has to run for each scene, as GameManager::Awake does.
 */
#include "game/core/game_layers.h"

#include "engine/core/layers.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world_2d.h"
#include "game/core/game_const.h"

namespace game {

void GameLayers::InstallNames() {
    engine::LayerTable::SetName(GameConst::kUILayer, GameConst::kUILayerName);
    engine::LayerTable::SetName(GameConst::kLimbLayer, GameConst::kLimbTag);
    engine::LayerTable::SetName(GameConst::kGroundLayer, GameConst::kGroundTag);
    engine::LayerTable::SetName(GameConst::kBombLayer, GameConst::kBombTag);
    engine::LayerTable::SetName(GameConst::kDropLayer, GameConst::kDropLayerName);
    engine::LayerTable::SetName(GameConst::kHeldLayer, GameConst::kHeldLayerName);
    engine::LayerTable::SetName(GameConst::kShellLayer, GameConst::kShellLayerName);
}

void GameLayers::Install(engine::Scene& scene) {
    InstallNames();
    engine::PhysicsWorld2D& world = scene.GetSystem<engine::PhysicsWorld2D>();
    using namespace GameConst;
    constexpr int kDefaultLayer = 0;
    world.IgnoreLayerCollision(kLimbLayer, kLimbLayer);
    world.IgnoreLayerCollision(kDropLayer, kLimbLayer);
    for (int other : {kDefaultLayer, kLimbLayer, kBombLayer, kDropLayer, kUILayer})
        world.IgnoreLayerCollision(kBombLayer, other);
    // The shell layer is left out on purpose: adding it would let projectiles pass through held
    // shields. Bombs against held items are settled here and not in the bomb loop above.
    for (int other :
         {kDefaultLayer, kLimbLayer, kGroundLayer, kBombLayer, kDropLayer, kHeldLayer, kUILayer})
        world.IgnoreLayerCollision(kHeldLayer, other);
    for (int other : {kDefaultLayer, kDropLayer, kShellLayer, kUILayer})
        world.IgnoreLayerCollision(kShellLayer, other);
}

}  // namespace game
