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
    // Screens and widgets.
    static const std::vector<std::string> types = {"TeachUI", "LangIma"};
    return types;
}

}  // namespace tools
