#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/core/toast_screen.h"
#include "game/ui/ui.h"

namespace game {

// A short message over everything: GameManager::ShowToast makes one from the toast template for
// each message, so several can stand together; each plays the toast sound, pops in and removes
// its own object 3 s after its show.
class ToastUI : public UI, public IToastScreen {
public:
    // The message label.
    engine::Ref<engine::Text> msg;

    using UI::ShowUI;
    void ShowUI(const std::string& data) override;

    // How long a toast stands, in seconds of game time.
    static constexpr float kLifetime = 3.0f;
};

}  // namespace game
