#include "game/ui/drop_item_ui.h"

namespace game {

void DropItemUI::SetUIState(ChooseKind kind, const std::string& id) {
    itemKind = kind;
    itemId = id;
}

void DropItemUI::ChangeUIState() {
    SetUIState(itemKind, itemId);
}

void DropItemUI::OnClick(bool) {}

}  // namespace game
