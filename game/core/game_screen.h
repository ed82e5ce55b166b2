#pragma once

#include "game/core/level_config.h"
#include "game/core/screen.h"

namespace game {

// The in-game screen as the match flow and the registry use it: its plain show builds the map,
// and it holds the picker, the side counts and the placement of a level's own units.
class IGameScreen : public virtual IScreen {
public:
    // Writes the counts of GameManager's two rosters.
    virtual void SetNumState() = 0;
    // Reopens the picker at its first category (after the ad unlocks are dropped).
    virtual void ResetItemState() = 0;
    // Places one of a level's enemies, with its equipment; `pr` is the level's.
    virtual void SetOneItem(const EnemyConfig& enemy, float pr) = 0;
    // Places one of a level's preset items, for the Enemy side.
    virtual void SetOneItem(const ObjConfig& obj) = 0;
};

}  // namespace game
