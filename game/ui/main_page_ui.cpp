/*
 * Fills the main page's list with map or level buttons and leads from there into the game. Opening
 * the page or turning on a tab ends in SetUIState, which disarms and clears the old buttons, loads
 * the template named by the catalogue and hands each copy to MapItemUI::SetUIState to wire itself.
 * The buttons write the choice into GameSet, and the start and play handlers then go through
 * GameManager, doing nothing after the click sound when there is none.
 */
#include "game/ui/main_page_ui.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "game/core/game_manager.h"
#include "game/core/game_set.h"
#include "game/core/resource_manager.h"
#include "game/ui/map_item_ui.h"
#include "game/ui/screen_tools.h"

namespace game {

void MainPageUI::ShowUI() {
    UI::ShowUI();
    // The list is rebuilt at the end whatever this toggle reports, so the page opens correctly
    // even when the tab was already on or is not bound.
    if (engine::Toggle* sandBox = SandBoxToggle.get()) sandBox->SetIsOn(true);
    GameSet& set = GameSet::instance();
    set.gameKind = GameKind::SandBox;
    // front() needs a non-empty vector; without a map the earlier nowMapID is kept and logged.
    if (set.matter && !set.matter->allMap.empty())
        set.nowMapID = set.matter->allMap.front().ID;
    else
        engine::Log::Error(engine::Str(
            "main page: the catalogue has no map; the sandbox map stays '", set.nowMapID, "'"));
    SetUIState(GameKind::SandBox);
}

// Builds the map list for SandBox and the level list for any other kind. Cleaning comes before the
// catalogue and template checks, so a failed load does not leave the other tab's buttons on the
// page.
void MainPageUI::SetUIState(GameKind kind) {
    engine::Transform* holder = itemNode.get();
    if (!holder) {
        engine::Log::Error("main page: no itemNode to hold the map buttons");
        return;
    }
    // The old buttons stay until the end of the frame; out of the group and without their
    // handlers, they can no longer move the choice.
    for (engine::Transform* child : holder->children())
        if (MapItemUI* old = child->gameObject()->GetComponent<MapItemUI>())
            if (engine::Toggle* button = old->toggle.get()) {
                // Handlers go first, so whatever leaving the group does to the toggle can no
                // longer reach GameSet.
                button->onValueChanged.RemoveAllListeners();
                button->SetGroup(nullptr);
            }
    GameSet& set = GameSet::instance();
    if (GameManager* manager = set.gameManager.get()) manager->CleanNode(holder);

    // This copy of the shared pointer keeps the catalogue alive while the loops below hold
    // references and pointers into it.
    const std::shared_ptr<const Matter> matter = set.matter;
    if (!matter) return;
    ResourceManager* resources = ResourceManager::Instance();
    auto tpl = resources ? resources->LoadRes<engine::Template>(matter->mapItemUI_Url) : nullptr;
    if (!tpl) {
        engine::Log::Error(engine::Str("main page: the map button template '",
                                       matter->mapItemUI_Url, "' is missing; no buttons"));
        return;
    }
    // A template without MapItemUI is reported once and no button is made from it.
    bool unusable = false;
    // Returns a named copy under the holder, or null, which the loops skip. The flag is captured
    // by reference, so the first copy without MapItemUI stops the rest: a list of 12 logs one
    // error, not 12.
    auto make = [&](const std::string& id) -> MapItemUI* {
        if (unusable) return nullptr;
        engine::Ref<engine::GameObject> copy = scene()->Instantiate(*tpl, holder);
        if (!copy) return nullptr;
        copy->SetName("MapItem_" + id);
        MapItemUI* item = copy->GetComponent<MapItemUI>();
        if (!item) {
            engine::Log::Error(engine::Str("main page: the map button template '",
                                           matter->mapItemUI_Url,
                                           "' has no MapItemUI at its root; no buttons"));
            // The copy already hangs under the holder and would stay there as an unwired button.
            scene()->Destroy(copy.get());
            unusable = true;
        }
        return item;
    };
    if (kind == GameKind::SandBox) {
        for (const MapConfig& map : matter->allMap)
            if (MapItemUI* item = make(map.ID)) item->SetUIState(map.ID, itemGroup.get());
        return;
    }
    // Buttons get the index as well as the order of allLevel, because the lock depends on it. A
    // skipped entry does not shift the others: if entry 1 is left out, the next button still gets
    // i = 2.
    for (int i = 0; i < static_cast<int>(matter->allLevel.size()); ++i) {
        const std::string& id = matter->allLevel[i];
        const LevelConfig* level = matter->GetLevel(id);
        if (!level || !matter->GetMap(level->MapID)) {
            engine::Log::Error(
                level ? engine::Str("main page: map '", level->MapID, "' of level '", id,
                                    "' is not in the catalogue; its button is left out")
                      : engine::Str("main page: level '", id,
                                    "' of allLevel is not in the catalogue; its button is left "
                                    "out"));
            continue;
        }
        if (MapItemUI* item = make(id)) item->SetUIState(i, itemGroup.get());
    }
}

// A toggle reports both on and off; ignoring off means moving between the tabs builds the list
// once, for the tab turned on.
void MainPageUI::Choose_SandBox(bool isOn) {
    if (!isOn) return;
    PlayCatalogueSound(&Matter::BtnAudio_Url);
    SetUIState(GameKind::SandBox);
}

void MainPageUI::Choose_Level(bool isOn) {
    if (!isOn) return;
    PlayCatalogueSound(&Matter::BtnAudio_Url);
    // Only the list changes here; gameKind and nowMapID keep the earlier choice until a level
    // button reports.
    SetUIState(GameKind::Fight);
}

void MainPageUI::StartGameClick() {
    PlayCatalogueSound(&Matter::BtnAudio_Url);
    if (GameManager* manager = GameSet::instance().gameManager.get()) manager->StartGame();
}

void MainPageUI::PlayClick() {
    PlayCatalogueSound(&Matter::BtnAudio_Url);
    GameManager* manager = GameSet::instance().gameManager.get();
    if (!manager) return;
    // Hiding comes first, or it would take the game screen down again.
    manager->HideAllUI();
    if (IGameScreen* game = manager->gameUI.get()) game->ShowUI();
}

void MainPageUI::OpenSettingClick() {
    PlayCatalogueSound(&Matter::BtnAudio_Url);
    GameManager* manager = GameSet::instance().gameManager.get();
    if (IScreen* settings = manager ? manager->settingUI.get() : nullptr) settings->ShowUI();
}

}  // namespace game
