#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/ui/ui.h"

namespace game {

// The settings pop-up, opened from the main page and the in-game screen: the sound switch and the
// information button (the publisher's privacy-policy pop-up). Its look is rebuilt from the saved
// setting on every show and every switch; closing is the base close.
class SettingUI : public UI {
public:
    // The switch's looks for sound on and for sound off.
    engine::Ref<engine::Transform> audioOnNode;
    engine::Ref<engine::Transform> audioOffNode;

    using UI::ShowUI;
    void ShowUI() override;
    // Shows the look of the current setting and hides the other.
    void SetUIState();
    // Flips the sound setting, saves it at once (so it survives a restart), and stops the music or
    // starts it again from its beginning.
    void ChangeAudioClick();
    void InFoClick();
};

}  // namespace game
