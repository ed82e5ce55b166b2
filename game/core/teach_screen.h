#pragma once

#include "game/core/screen.h"
#include "game/core/teach_part.h"

namespace game {

// The tutorial overlay, which the match flow opens at its first step on the first launch.
class ITeachScreen : public virtual IScreen {
public:
    using IScreen::ShowUI;
    virtual void ShowUI(TeachPart part) = 0;
};

}  // namespace game
