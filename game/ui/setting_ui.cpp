/*
 * Shows and flips the sound setting held in GameSet's user data, from which the switch's look is
 * always redrawn.
 */
#include "game/ui/setting_ui.h"

#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/core/game_set.h"
#include "game/ui/screen_tools.h"
#include "publisher/mvz_sdk_manager.h"

namespace game {

void SettingUI::ShowUI() {
    UI::ShowUI();
    SetUIState();
}

void SettingUI::SetUIState() {
    // Hiding both first leaves exactly one look visible, whatever the scene started with.
    SetShown(audioOnNode, false);
    SetShown(audioOffNode, false);
    const bool audioOn = GameSet::instance().userData.setData.audioOn;
    SetShown(audioOn ? audioOnNode : audioOffNode, true);
}

void SettingUI::ChangeAudioClick() {
    PlayCatalogueSound(&Matter::BtnAudio_Url);
    GameSet& set = GameSet::instance();
    const bool audioOn = !set.userData.setData.audioOn;
    set.ChangeAudioSetting(audioOn);
    // Comes after ChangeAudioSetting, because it reads the stored flag and not the local one.
    SetUIState();
    if (GameManager* manager = set.gameManager.get()) manager->SetBGMState();
    GameEvents::Log("setting", {{"audioOn", audioOn}});
}

void SettingUI::InFoClick() {
    PlayCatalogueSound(&Matter::BtnAudio_Url);
    if (auto* kit = publisher::MVZSDKManager::Instance()) kit->OpenPolicyPop();
}

}  // namespace game
