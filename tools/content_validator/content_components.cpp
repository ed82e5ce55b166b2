#include "tools/content_validator/content_components.h"

#include "game/core/game_layers.h"
#include "game/modules/all_components.h"

namespace tools {

void RegisterContentComponents() {
    game::RegisterAllComponents();
    // Templates name layers; the game names them when its scene starts, the validator runs none.
    game::GameLayers::InstallNames();
}

const std::vector<std::string>& PendingComponentTypes() {
    // Component types that content may already name before the game registers them; every
    // type the shipped content names is registered now.
    static const std::vector<std::string> types;
    return types;
}

}  // namespace tools
