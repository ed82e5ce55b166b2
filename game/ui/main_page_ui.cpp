#include "game/ui/main_page_ui.h"

namespace game {

void MainPageUI::ShowUI() {
    UI::ShowUI();
}

void MainPageUI::SetUIState(GameKind) {}
void MainPageUI::Choose_SandBox(bool) {}
void MainPageUI::Choose_Level(bool) {}
void MainPageUI::StartGameClick() {}
void MainPageUI::PlayClick() {}
void MainPageUI::OpenSettingClick() {}

}  // namespace game
