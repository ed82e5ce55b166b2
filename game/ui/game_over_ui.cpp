#include "game/ui/game_over_ui.h"

namespace game {

void GameOverUI::ShowUI(bool greenWin) {
    UI::ShowUI(greenWin);
}

void GameOverUI::CloseMe() {
    UI::CloseMe();
}

void GameOverUI::ReplayClick() {}
void GameOverUI::NextClick() {}

}  // namespace game
