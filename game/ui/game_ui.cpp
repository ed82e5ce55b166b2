#include "game/ui/game_ui.h"

#include "game/ui/drop_item_ui.h"

namespace game {

void GameUI::ShowUI() {
    UI::ShowUI();
}

void GameUI::ChoosePeopleToggle(bool) {}
void GameUI::ChooseWeaponColdToggle(bool) {}
void GameUI::ChooseWeaponHotToggle(bool) {}
void GameUI::ChooseBoomToggle(bool) {}
void GameUI::ChooseAnimalToggle(bool) {}
void GameUI::ChooseCarToggle(bool) {}
void GameUI::ChooseClothToggle(bool) {}
void GameUI::ChooseShieldToggle(bool) {}
void GameUI::SetAllChooseItemState() {}
void GameUI::SetNumState() {}
void GameUI::ResetItemState() {}
void GameUI::SetKindLocks(const LevelConfig*) {}
void GameUI::FightClick() {}
void GameUI::RestartClick() {}
void GameUI::ExitClick() {}
void GameUI::CleanEnemyClick() {}
void GameUI::CleanPlayerClick() {}
void GameUI::HideUIClick() {}
void GameUI::OpenSettingUI() {}
void GameUI::ADAddCoin() {}
void GameUI::SetOneItem(const engine::Vector3&) {}
void GameUI::SetOneItem(const ObjConfig&) {}
void GameUI::SetOneItem(const EnemyConfig&, float) {}
void GameUI::NoteMatchResult(bool) {}
void GameUI::FixedUpdate() {}
void GameUI::OnTouch(bool, const engine::PointerEventData&) {}
void GameUI::ClearBothSides() {}
const LevelConfig* GameUI::CurrentLevel() const {
    return nullptr;
}
void GameUI::OpenTab(ChooseKind, const std::vector<std::string>&, int, float) {}
bool GameUI::PriceOf(ChooseKind, const std::string&, int&) const {
    return false;
}

}  // namespace game
