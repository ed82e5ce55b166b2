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
}

void GameLayers::Install(engine::Scene& scene) {
    InstallNames();
    engine::PhysicsWorld2D& world = scene.GetSystem<engine::PhysicsWorld2D>();
    world.IgnoreLayerCollision(GameConst::kLimbLayer, GameConst::kLimbLayer);
    world.IgnoreLayerCollision(GameConst::kDropLayer, GameConst::kLimbLayer);
}

}  // namespace game
