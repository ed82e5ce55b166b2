/*
 * Turns one list button into a map or a level button whose toggle writes the choice into GameSet.
 * Both setters look up the toggle and the catalogue entry first; if either is missing they log why
 * and disable the button. Otherwise they join the group and drop old handlers before adding a new
 * one, so setting up a button again leaves it with a single handler.
 */
#include "game/ui/map_item_ui.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "game/core/game_set.h"
#include "game/core/resource_manager.h"
#include "game/ui/screen_tools.h"

namespace game {

namespace {

// The map's picture at its native size.
void ShowMap(engine::Image* picture, const MapConfig& map) {
    // An unbound picture is skipped, and a missing sprite leaves the one already there.
    if (!picture) return;
    ResourceManager* resources = ResourceManager::Instance();
    auto sprite = resources ? resources->LoadRes<engine::Sprite>(map.HeadIma_Url) : nullptr;
    if (!sprite) {
        engine::Log::Warning(
            engine::Str("map '", map.ID, "': picture '", map.HeadIma_Url, "' is missing"));
        return;
    }
    picture->sprite = std::move(sprite);
    picture->SetNativeSize();
}

}  // namespace

void MapItemUI::SetUIState(const std::string& mapID, engine::ToggleGroup* itemGroup) {
    engine::Toggle* button = toggle.get();
    const std::shared_ptr<const Matter> matter = GameSet::instance().matter;
    // The pointer leads into the catalogue, which the local shared pointer keeps alive until the
    // method returns.
    const MapConfig* map = matter ? matter->GetMap(mapID) : nullptr;
    if (!button || !map) {
        engine::Log::Error(engine::Str(
            "map button '", gameObject()->name(), "': ",
            button ? "map '" + mapID + "' is not in the catalogue" : std::string("no toggle"),
            "; the button does nothing"));
        if (button) button->interactable = false;
        return;
    }
    // Undoes the disabling that an earlier failed or locked setup may have left on the toggle.
    button->interactable = true;
    button->SetGroup(itemGroup);
    button->onValueChanged.RemoveAllListeners();
    // Every change reports, on or off: when the choice moves, the new button reports last.
    button->onValueChanged.AddListener([mapID](bool) {
        PlayCatalogueSound(&Matter::BtnAudio_Url);
        GameSet& set = GameSet::instance();
        set.gameKind = GameKind::SandBox;
        set.nowMapID = mapID;
    });
    ShowMap(headIma.get(), *map);
    if (engine::Text* label = nameLab.get()) label->SetText(map->mapName);
    SetShown(lockNode, false);
}

void MapItemUI::SetUIState(int Level, engine::ToggleGroup* itemGroup) {
    engine::Toggle* button = toggle.get();
    const std::shared_ptr<const Matter> matter = GameSet::instance().matter;
    // The range test guards the indexing below: a negative index or one past the end gives an
    // empty id and no level.
    const bool inList = matter && Level >= 0 && Level < static_cast<int>(matter->allLevel.size());
    const std::string levelID = inList ? matter->allLevel[Level] : std::string();
    // Each lookup gives null when the one before it failed, so testing map covers the whole chain,
    // and the message names the first link that broke.
    const LevelConfig* level = inList ? matter->GetLevel(levelID) : nullptr;
    const MapConfig* map = level ? matter->GetMap(level->MapID) : nullptr;
    if (!button || !map) {
        std::string why = !button   ? std::string("no toggle")
                          : !inList ? engine::Str("level index ", Level, " is outside allLevel")
                          : !level  ? "level '" + levelID + "' is not in the catalogue"
                                    : "map '" + level->MapID + "' of level '" + levelID +
                                         "' is not in the catalogue";
        engine::Log::Error(engine::Str("level button '", gameObject()->name(), "': ", why,
                                       "; the button does nothing"));
        if (button) button->interactable = false;
        return;
    }
    button->SetGroup(itemGroup);
    button->onValueChanged.RemoveAllListeners();
    ShowMap(headIma.get(), *map);
    // The picture belongs to the map but the name to the level, so two levels on one map share a
    // picture and differ by label.
    if (engine::Text* label = nameLab.get()) label->SetText(level->mapName);
    // A level opens once the one before it is cleared.
    const bool locked = GameSet::instance().userData.passLevelIndex + 1 < Level;
    // With passLevelIndex 2, level 3 is open (3 < 3 is false) and level 4 is locked (3 < 4). At -1
    // only level 0 is open.
    button->interactable = !locked;
    SetShown(lockNode, locked);
    // The old handlers are already gone, so a locked button has none and cannot change the choice.
    if (locked) return;
    button->onValueChanged.AddListener([Level, levelID](bool) {
        PlayCatalogueSound(&Matter::BtnAudio_Url);
        GameSet& set = GameSet::instance();
        set.gameKind = GameKind::Fight;
        // In a fight nowMapID holds the level's id, not its map's, so code reading it has to look
        // at gameKind first. The map button's handler leaves nowLevelIndex as it was.
        set.nowMapID = levelID;
        set.nowLevelIndex = Level;
    });
}

}  // namespace game
