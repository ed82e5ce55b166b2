#pragma once

#include <string>

#include "game/core/choose_kind.h"
#include "game/core/screen.h"

namespace game {

// The ad-unlock prompt, which a locked picker entry opens for its item.
class IUnlockScreen : public virtual IScreen {
public:
    using IScreen::ShowUI;
    virtual void ShowUI(ChooseKind kind, const std::string& id) = 0;
};

}  // namespace game
