#pragma once

#include "game/core/screen.h"

namespace game {

// The game-over screen, which the match flow shows once a side is empty.
class IGameOverScreen : public virtual IScreen {
public:
    using IScreen::ShowUI;
    // `isWin`: the Enemy side emptied (a win), else the Player side (a loss).
    virtual void ShowUI(bool isWin) = 0;
};

}  // namespace game
