#include "tools/content_validator/content_components.h"

#include "game/core/register_game_core.h"

namespace tools {

void RegisterContentComponents() {
    game::RegisterGameCoreComponents();
}

}  // namespace tools
