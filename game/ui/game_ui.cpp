/*
 * Runs the in-game screen: it sets up a match, fills the picker one category at a time and keeps
 * price, money, unit counts and category locks on show. A tab handler collects item IDs and hands
 * them to OpenTab, which rebuilds the row and clears the choice. The choice is the pair chooseKind
 * and chooseId; entry clicks change the ID and call SetAllChooseItemState, which refreshes markers
 * and price. Level data is reached from GameSet's nowLevelIndex through CurrentLevel and feeds the
 * money and SetKindLocks.
 */
#include "game/ui/game_ui.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "game/core/choose_kind_name.h"
#include "game/core/game_const.h"
#include "game/core/game_manager.h"
#include "game/core/game_set.h"
#include "game/core/resource_manager.h"
#include "game/ui/drop_item_ui.h"
#include "game/ui/screen_tools.h"
#include "publisher/mvz_sdk_manager.h"

namespace game {

namespace {

// Reads the node's own active flag, not that of its parents; a missing node counts as hidden.
bool IsShown(const engine::Ref<engine::Transform>& node) {
    engine::Transform* tf = node.get();
    return tf && tf->gameObject()->activeSelf();
}

// Every ID of the catalogue's list `list`, in its order.
template <class Record>
std::vector<std::string> AllIDs(const std::vector<Record> Matter::*list) {
    // Without a catalogue the list stays empty, and the tab opens with no entries.
    std::vector<std::string> ids;
    if (const Matter* matter = GameSet::instance().matter.get())
        for (const Record& record : matter->*list) ids.push_back(record.ID);
    return ids;
}

// The IDs of a fixed list that the catalogue has, as `find` looks them up; the others are
// reported by name and left out.
template <size_t N, class Record>
std::vector<std::string> KnownIDs(const char* list, const std::array<std::string_view, N>& ids,
                                  const Record* (Matter::*find)(std::string_view) const) {
    const Matter* matter = GameSet::instance().matter.get();
    std::vector<std::string> known;
    for (std::string_view id : ids) {
        // Without a catalogue every ID fails this test, so each one is reported and the result is
        // empty.
        if (matter && (matter->*find)(id))
            known.emplace_back(id);
        else
            engine::Log::Error(engine::Str("picker: '", id, "' of the ", list,
                                           " is not in the catalogue; its entry is left out"));
    }
    return known;
}

// The weapons of `kind` that its tab shows: all but the default weapon. `count` is how many
// weapons of the kind there are, the default one included; the row's layout goes by it.
std::vector<std::string> WeaponIDs(WeaponKind kind, int& count) {
    std::vector<std::string> ids;
    count = 0;
    if (const Matter* matter = GameSet::instance().matter.get())
        for (const WeaponConfig& record : matter->allWeapon) {
            if (record.kind != kind) continue;
            // Counted before the default weapon is filtered out. Ten weapons with the default
            // among them give nine IDs but a count of 10, which OpenTab lays out as a long row.
            ++count;
            if (record.ID != GameConst::kDefaultWeaponID) ids.push_back(record.ID);
        }
    return ids;
}

}  // namespace

void GameUI::ShowUI() {
    GameSet& set = GameSet::instance();
    // Leftovers of the last match must go first: a raised flag would make GameOverUI::ShowUI
    // return at once, and an old continuation would take over the next SandBox result.
    set.isGameOver = false;
    set.gameOverCall = nullptr;
    UI::ShowUI();
    SetNumState();
    // Called directly so that the row is rebuilt even when the people toggle is already on and
    // setting it again changes nothing.
    ChoosePeopleToggle(true);
    if (GameManager* manager = set.gameManager.get()) manager->SetMapState();
    set.isFighting = false;
    matchResult_ = MatchResult::None;
    SetShown(FightBtn, true);
    // Must precede the next two lines, which read ChooseUI's state back so that just one of the
    // hide and show buttons appears. If ChooseUI is missing, it is the show button.
    SetShown(ChooseUI, true);
    SetShown(HideNode, IsShown(ChooseUI));
    SetShown(ShowNode, !IsShown(ChooseUI));
    chooseKind = ChooseKind::People;
    // Turning the tab on (when it was off) opens it a second time through its scene binding.
    if (engine::Toggle* people = choosePeopleToggle.get())
        people->SetIsOn(true);
    else
        ReportMissing("choosePeopleToggle");
    if (TouchUI* layer = touch.get()) {
        // The callbacks are assigned, not added, so each showing replaces the last one's. Each
        // tests its Ref first, which keeps a touch layer that outlives the screen from calling
        // into it.
        engine::Ref<GameUI> self(this);
        layer->touchOn = [self](bool isOn, const engine::PointerEventData& data) {
            if (self) self->OnTouch(isOn, data);
        };
        layer->camScale = [self](float ratio) {
            if (self) self->CamScale(ratio);
        };
        layer->camMove = [self](engine::Vector2 delta) {
            if (self) self->CamMove(delta);
        };
    } else {
        ReportMissing("touch (taps on the play field place nothing, the camera stays)");
    }
    if (set.gameKind == GameKind::Fight) {
        if (auto* kit = publisher::MVZSDKManager::Instance())
            kit->LogEvent(std::string(GameConst::kEventUnlockSort),
                          std::string(GameConst::kEventUnlockKey),
                          std::string(GameConst::kEventOpenFightValue));
    }
    ShowGameKindState();
}

void GameUI::ShowGameKindState() {
    GameSet& set = GameSet::instance();
    if (set.gameKind == GameKind::Fight) {
        SetShown(MoneyNode, true);
        const LevelConfig* level = CurrentLevel();
        // Puts the money back to the level's starting amount, or to 0 when the level can't be
        // found, so calling this in mid-match discards what was spent or earned.
        MoneyNum = level ? level->Money : 0;
        SetKindLocks(level);
        SetShown(cleanRightNode, false);
        SetShown(ADAddCoinBtnNode, true);
    } else {
        SetShown(MoneyNode, false);
        // Null clears the locks that an earlier Fight level may have left on the rows.
        SetKindLocks(nullptr);
        SetShown(cleanRightNode, true);
        SetShown(ADAddCoinBtnNode, false);
    }
}

void GameUI::ChoosePeopleToggle(bool isOn) {
    // A call with false means the tab was turned off. Rebuilding then would fill the row with the
    // category being left, so every tab handler starts with this test.
    if (!isOn) return;
    const std::vector<std::string> ids = AllIDs(&Matter::allPeople);
    OpenTab(ChooseKind::People, ids, static_cast<int>(ids.size()), 0);
}

void GameUI::ChooseWeaponColdToggle(bool isOn) {
    if (!isOn) return;
    int count = 0;
    const std::vector<std::string> ids = WeaponIDs(WeaponKind::Cold, count);
    // The row is laid out by the full weapon count but filled from the shorter ID list.
    OpenTab(ChooseKind::Weapon_Cold, ids, count, 0.5f);
}

void GameUI::ChooseWeaponHotToggle(bool isOn) {
    if (!isOn) return;
    int count = 0;
    const std::vector<std::string> ids = WeaponIDs(WeaponKind::Hot, count);
    OpenTab(ChooseKind::Weapon_Hot, ids, count, 0.6f);
}

void GameUI::ChooseBoomToggle(bool isOn) {
    if (!isOn) return;
    const std::vector<std::string> ids =
        KnownIDs("bomb list", GameConst::kBombIDs, &Matter::GetBoom);
    OpenTab(ChooseKind::Boom, ids, static_cast<int>(ids.size()), 0);
}

void GameUI::ChooseAnimalToggle(bool isOn) {
    if (!isOn) return;
    const std::vector<std::string> ids =
        KnownIDs("creature list", GameConst::kCreatureIDs, &Matter::GetAnimal);
    OpenTab(ChooseKind::Animal, ids, static_cast<int>(ids.size()), 0);
}

void GameUI::ChooseCarToggle(bool isOn) {
    if (!isOn) return;
    const std::vector<std::string> ids =
        KnownIDs("vehicle list", GameConst::kVehicleIDs, &Matter::GetAnimal);
    // Vehicles are animal records, so this tab also opens as kind Animal: price, ad unlock and
    // click event follow the animal path, and only the ID list differs from the creature tab.
    OpenTab(ChooseKind::Animal, ids, static_cast<int>(ids.size()), 0);
}

void GameUI::ChooseClothToggle(bool isOn) {
    if (!isOn) return;
    const std::vector<std::string> ids = AllIDs(&Matter::allCloth);
    OpenTab(ChooseKind::Cloth, ids, static_cast<int>(ids.size()), 0);
}

void GameUI::ChooseShieldToggle(bool isOn) {
    if (!isOn) return;
    const std::vector<std::string> ids = AllIDs(&Matter::allShield);
    OpenTab(ChooseKind::Shield, ids, static_cast<int>(ids.size()), 0);
}

// Replaces the whole row, leaving nothing chosen. An iconScale of 0 keeps the scale that the entry
// took from its own record.
void GameUI::OpenTab(ChooseKind kind, const std::vector<std::string>& ids, int countForLayout,
                     float iconScale) {
    PlayCatalogueSound(&Matter::BtnAudio_Url);
    chooseKind = kind;
    // The choice can't outlive the change of kind: the old ID would be looked up among the new
    // kind's records, and PriceOf would report it as missing.
    chooseId = std::string(GameConst::kBlank);
    GameSet& set = GameSet::instance();
    engine::RectTransform* container = itemUINode.get();
    if (GameManager* manager = set.gameManager.get(); manager && container)
        manager->CleanNode(container->transform());
    // These Refs lead to the previous row. They are dropped even when nothing could be cleaned, so
    // later refreshes touch only entries made below.
    allItem.clear();
    if (!container) {
        ReportMissing("itemUINode (the picker shows no entries)");
        // Still needed without a row, since it hides the price of the choice just cleared.
        SetAllChooseItemState();
        return;
    }
    // A short row sits at the container's own width; a long one grows it to scroll.
    if (countForLayout < 10) {
        // A count up to 9 is short, 10 is long. Only the x offsets go to 0; y is read back and
        // written unchanged, so the height stays.
        container->SetOffsetMax(engine::Vector2(0, container->offsetMax().y));
        container->SetOffsetMin(engine::Vector2(0, container->offsetMin().y));
        if (engine::ContentSizeFitter* fitter = setSize.get())
            fitter->horizontalFit = engine::ContentSizeFitter::FitMode::Unconstrained;
    } else if (engine::ContentSizeFitter* fitter = setSize.get()) {
        fitter->horizontalFit = engine::ContentSizeFitter::FitMode::MinSize;
    }
    // The conditional yields a temporary string, and binding it to this reference keeps it alive
    // to the end of the method, with or without a catalogue.
    const std::string& entryName = set.matter ? set.matter->dropItemUI_Url : std::string();
    ResourceManager* resources = ResourceManager::Instance();
    auto entry = resources ? resources->LoadRes<engine::Template>(entryName) : nullptr;
    if (!entry && !ids.empty()) {
        engine::Log::Error(engine::Str("picker: the entry template '", entryName,
                                       "' (dropItemUI_Url) is missing; the ", ChooseKindName(kind),
                                       " tab shows no entries"));
    }
    for (const std::string& id : ids) {
        if (!entry) break;
        engine::Ref<engine::GameObject> made = scene()->Instantiate(*entry, container->transform());
        // A failed instance costs only its own entry; the loop goes on with the next ID.
        if (!made) continue;
        made->SetName("DropItem_" + id);
        DropItemUI* item = made->GetComponent<DropItemUI>();
        if (!item) {
            engine::Log::Error(engine::Str("picker: the entry template '", entryName,
                                           "' has no DropItemUI at its root"));
            // The object just made is removed again, and the loop ends because every further copy
            // of this template would lack the component too.
            scene()->Destroy(made.get());
            break;
        }
        item->SetUIState(chooseKind, id);
        // Follows SetUIState, which sets the scale itself except for weapons. Later refreshes also
        // leave weapon icons alone, so the 0.5 or 0.6 given here lasts.
        if (iconScale > 0)
            if (engine::Image* icon = item->icon.get())
                icon->transform()->SetLocalScale(engine::Vector3(iconScale, iconScale, iconScale));
        allItem.emplace_back(item);
    }
    // Builds each new entry a second time through ChangeUIState, and settles the price label.
    SetAllChooseItemState();
}

// Entries are refreshed before the price, because the early returns below concern only the price
// label.
void GameUI::SetAllChooseItemState() {
    for (const engine::Ref<DropItemUI>& item : allItem)
        if (DropItemUI* entry = item.get()) entry->ChangeUIState();
    GameSet& set = GameSet::instance();
    if (set.gameKind != GameKind::Fight || chooseId == GameConst::kBlank) {
        SetShown(PriceNode, false);
        return;
    }
    // Nothing of the kind Machine is in the catalogue: its price label stays as it was.
    if (chooseKind == ChooseKind::Machine) {
        SetShown(PriceNode, true);
        return;
    }
    int price = 0;
    if (!PriceOf(chooseKind, chooseId, price)) {
        SetShown(PriceNode, false);
        return;
    }
    SetShown(PriceNode, true);
    if (engine::Text* label = PriceLab.get()) label->SetText(std::to_string(price));
}

// Writes `price` only when it returns true. Machine and a missing catalogue give false silently;
// an unknown ID is also logged.
bool GameUI::PriceOf(ChooseKind kind, const std::string& id, int& price) const {
    const Matter* matter = GameSet::instance().matter.get();
    if (!matter || kind == ChooseKind::Machine) return false;
    // Generic, because each getter returns a pointer to a different record type; they share the
    // price field, and null becomes false.
    auto take = [&price](const auto* record) {
        if (record) price = record->price;
        return record != nullptr;
    };
    bool found = false;
    switch (kind) {
        case ChooseKind::People:
            found = take(matter->GetPeople(id));
            break;
        case ChooseKind::Weapon_Cold:
        case ChooseKind::Weapon_Hot:
            found = take(matter->GetWeapon(id));
            break;
        case ChooseKind::Boom:
            found = take(matter->GetBoom(id));
            break;
        case ChooseKind::Animal:
            found = take(matter->GetAnimal(id));
            break;
        case ChooseKind::Cloth:
            found = take(matter->GetCloth(id));
            break;
        case ChooseKind::Shield:
            found = take(matter->GetShield(id));
            break;
        case ChooseKind::Machine:
            break;
    }
    if (!found)
        engine::Log::Error(engine::Str("in-game screen: the chosen ", ChooseKindName(kind), " '",
                                       id, "' is not in the catalogue"));
    return found;
}

// Shows zeros while there is no game manager.
void GameUI::SetNumState() {
    GameManager* manager = GameSet::instance().gameManager.get();
    const int players = manager ? manager->PlayerCount() : 0;
    const int enemies = manager ? manager->EnemyCount() : 0;
    if (engine::Text* label = playerNumLab.get()) label->SetText(std::to_string(players));
    if (engine::Text* label = enemyNumLab.get()) label->SetText(std::to_string(enemies));
}

void GameUI::ResetItemState() {
    // As in ShowUI, the direct call covers a toggle that is already on, where SetIsOn alone might
    // not reopen the tab.
    ChoosePeopleToggle(true);
    chooseKind = ChooseKind::People;
    if (engine::Toggle* people = choosePeopleToggle.get()) people->SetIsOn(true);
}

void GameUI::SetKindLocks(const LevelConfig* level) {
    const std::string blank(GameConst::kBlank);
    // Every row is unlocked first, so the locks of one level never add to those of the level
    // before.
    for (KindUI& row : allKindUI) {
        if (engine::Toggle* toggle = row.Toggle.get()) toggle->interactable = true;
        SetShown(row.LockNode, false);
        if (engine::Text* tips = row.tipsLab.get()) tips->SetText(blank);
    }
    if (!level) return;
    for (const lockKindConfig& lock : level->allLockKind)
        for (KindUI& row : allKindUI) {
            // The search goes on after a match, so all rows sharing the locked kind are locked,
            // not just the first.
            if (row.Kind != lock.kind) continue;
            if (engine::Toggle* toggle = row.Toggle.get()) toggle->interactable = false;
            SetShown(row.LockNode, true);
            if (engine::Text* tips = row.tipsLab.get()) tips->SetText(lock.Tips);
        }
}

// Works in two steps, index to ID through allLevel and ID to record through GetLevel. Either can
// fail; the failure is logged and null returned, which callers treat as no money and no locks.
const LevelConfig* GameUI::CurrentLevel() const {
    GameSet& set = GameSet::instance();
    if (!set.matter) return nullptr;
    const std::vector<std::string>& levels = set.matter->allLevel;
    // With 10 levels, indices 0 to 9 pass. The size is cast to int so that a negative index is
    // compared as a signed number.
    if (set.nowLevelIndex < 0 || set.nowLevelIndex >= static_cast<int>(levels.size())) {
        engine::Log::Error(engine::Str("in-game screen: level index ", set.nowLevelIndex,
                                       " is outside allLevel, which has ", levels.size(),
                                       " levels"));
        return nullptr;
    }
    const LevelConfig* level = set.matter->GetLevel(levels[set.nowLevelIndex]);
    if (!level)
        engine::Log::Error(engine::Str("in-game screen: level '", levels[set.nowLevelIndex],
                                       "' (allLevel[", set.nowLevelIndex,
                                       "]) is not in allLevelConfig"));
    return level;
}

// Copies MoneyNum to the label on every fixed step in Fight, so code that changes the amount need
// not touch the label.
void GameUI::FixedUpdate() {
    if (GameSet::instance().gameKind != GameKind::Fight) return;
    if (engine::Text* label = MoneyLab.get()) label->SetText(std::to_string(MoneyNum));
}

void GameUI::ReportMissing(const std::string& what) const {
    // The text itself is the key, so each missing part is warned about once per screen object,
    // though ShowUI and OpenTab run into it at every opening.
    if (std::find(reported_.begin(), reported_.end(), what) != reported_.end()) return;
    reported_.push_back(what);
    engine::Log::Warning("in-game screen: no " + what + " in the scene");
}

}  // namespace game
