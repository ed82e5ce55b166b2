#include "game/core/resource_manager.h"

#include "game/core/game_set.h"

namespace game {

engine::AssetPackage* ResourceManager::Package() {
    return GameSet::instance().assetPackage.get();
}

}  // namespace game
