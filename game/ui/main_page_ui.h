#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "game/core/game_kind.h"
#include "game/ui/ui.h"

namespace game {

// The main page: the sandbox list (one button per map) and the level list (one per level, each
// open once the one before it is cleared), the start buttons and the settings button. The choice
// lives in GameSet; the in-game screen builds it.
class MainPageUI : public UI {
public:
    engine::Ref<engine::Toggle> SandBoxToggle;
    engine::Ref<engine::ToggleGroup> itemGroup;
    engine::Ref<engine::Transform> itemNode;

    // Opens on the sandbox list with the first map chosen.
    using UI::ShowUI;
    void ShowUI() override;
    // Rebuilds the button list for `kind`.
    void SetUIState(GameKind kind);
    void Choose_SandBox(bool isOn);
    void Choose_Level(bool isOn);
    void StartGameClick();
    void PlayClick();
    void OpenSettingClick();
};

}  // namespace game
