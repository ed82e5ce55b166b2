#include "game/ui/map_item_ui.h"

namespace game {

void MapItemUI::SetUIState(const std::string&, engine::ToggleGroup*) {}

void MapItemUI::SetUIState(int, engine::ToggleGroup*) {}

}  // namespace game
