/*
 * Fills one picker entry from its item's catalogue record and handles its click. SetUIState finds
 * the record through Lookup, writes price, icon and lock, and binds a click listener that carries
 * the lock state of that moment. ChangeUIState reruns it from the stored kind and ID, then adds
 * the selection marker. A click either opens the unlock prompt or changes chooseId on the in-game
 * screen, whose SetAllChooseItemState comes back to ChangeUIState to redraw the markers.
 */
#include "game/ui/drop_item_ui.h"

#include <algorithm>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "game/core/choose_kind_name.h"
#include "game/core/game_const.h"
#include "game/core/game_manager.h"
#include "game/core/game_set.h"
#include "game/core/resource_manager.h"
#include "game/ui/game_ui.h"
#include "game/ui/screen_tools.h"
#include "publisher/mvz_sdk_manager.h"

namespace game {

namespace {

// What an entry shows of its record.
struct EntryRecord {
    int price = 0;
    bool needAdUnlock = false;
    // Both pointers lead into data owned by the catalogue and GameSet, so a record is for
    // immediate use and must not be kept past a change of either.
    const std::string* icon = nullptr;
    const std::vector<std::string>* unlocked = nullptr;
    float iconScale = 0;  // 0: left as it is
};

// Price and ad flag have the same names in the record types used here; the icon field does not
// (HeadIma_Url or headIma_Url), so the caller passes it in.
template <class Record>
EntryRecord Entry(const Record& record, const std::string& icon,
                  const std::vector<std::string>& unlocked, float iconScale) {
    return {record.price, record.needAdUnlock, &icon, &unlocked, iconScale};
}

// Gives nullopt for an unknown ID, for Machine and while no catalogue is loaded; the caller can't
// tell these apart.
std::optional<EntryRecord> Lookup(ChooseKind kind, const std::string& id) {
    GameSet& set = GameSet::instance();
    const Matter* matter = set.matter.get();
    if (!matter) return std::nullopt;
    switch (kind) {
        case ChooseKind::People:
            if (const PeopleConfig* r = matter->GetPeople(id)) {
                const auto& large = GameConst::kLargeIconPeopleIDs;
                const bool big = std::find(large.begin(), large.end(), id) != large.end();
                return Entry(*r, r->HeadIma_Url, set.adUnlockPeople, big ? 1.5f : 0.7f);
            }
            break;
        // Both weapon kinds read one table and one unlock list, so an unlock made under either
        // kind counts for the ID.
        case ChooseKind::Weapon_Cold:
        case ChooseKind::Weapon_Hot:
            // The weapon tabs scale their icons themselves.
            if (const WeaponConfig* r = matter->GetWeapon(id))
                return Entry(*r, r->headIma_Url, set.adUnlockWeapons, 0);
            break;
        case ChooseKind::Boom:
            if (const BoomConfig* r = matter->GetBoom(id))
                return Entry(*r, r->headIma_Url, set.adUnlockBooms, 1.6f);
            break;
        case ChooseKind::Animal:
            if (const AnimalConfig* r = matter->GetAnimal(id))
                return Entry(*r, r->HeadIma_Url, set.adUnlockAnimals, 0.5f);
            break;
        case ChooseKind::Cloth:
            if (const ClothConfig* r = matter->GetCloth(id))
                return Entry(*r, r->headIma_Url, set.adUnlockCloths, 0.6f);
            break;
        case ChooseKind::Shield:
            if (const ShieldConfig* r = matter->GetShield(id))
                return Entry(*r, r->HeadIma_Url, set.adUnlockShields, 1.5f);
            break;
        case ChooseKind::Machine:
            break;
    }
    return std::nullopt;
}

}  // namespace

void DropItemUI::SetUIState(ChooseKind kind, const std::string& id) {
    itemKind = kind;
    itemId = id;
    locked_ = false;
    GameSet& set = GameSet::instance();
    SetShown(priceNode, set.gameKind == GameKind::Fight);
    SetShown(isSelectNode, false);
    // Comes before the early returns, so a Machine or unknown item ends up with no action.
    // Rebuilds are frequent, and without this each would add a listener: two of them would choose
    // an item and un-choose it in one click.
    if (engine::Button* button = btn.get()) button->onClick.RemoveAllListeners();
    if (kind == ChooseKind::Machine) return;
    std::optional<EntryRecord> record = Lookup(kind, id);
    if (!record) {
        engine::Log::Error(engine::Str("picker entry: ", ChooseKindName(kind), " '", id,
                                       "' is not in the catalogue; the entry does nothing"));
        SetShown(lockNode, false);
        return;
    }
    if (engine::Text* label = priceLab.get()) label->SetText(std::to_string(record->price));
    if (engine::Image* image = icon.get()) {
        ResourceManager* resources = ResourceManager::Instance();
        image->sprite = resources ? resources->LoadRes<engine::Sprite>(*record->icon) : nullptr;
        if (image->sprite)
            image->SetNativeSize();
        else
            engine::Log::Warning(engine::Str("picker entry: the icon '", *record->icon, "' of ",
                                             ChooseKindName(kind), " '", id, "' is missing"));
        if (record->iconScale > 0)
            image->transform()->SetLocalScale(
                engine::Vector3(record->iconScale, record->iconScale, record->iconScale));
    }
    const auto& unlocked = *record->unlocked;
    // Locked takes both conditions: a record that asks for an ad, and an ID absent from its kind's
    // list. Once the ID is in the list, the next rebuild shows the entry open.
    locked_ =
        record->needAdUnlock && std::find(unlocked.begin(), unlocked.end(), id) == unlocked.end();
    // The catalogue's debug switch overrides the lock. matter is not null here, since Lookup found
    // a record in it.
    if (set.matter->isDebug) locked_ = false;
    SetShown(lockNode, locked_);
    if (engine::Button* button = btn.get()) {
        engine::Ref<DropItemUI> self(this);
        // The lock state is captured by value, so an unlock reaches the click only after a
        // rebuild.
        button->onClick.AddListener([self, wasLocked = locked_] {
            if (self) self->OnClick(wasLocked);
        });
    }
}

// The marker has to be set last, because SetUIState hides it.
void DropItemUI::ChangeUIState() {
    SetUIState(itemKind, itemId);
    GameUI* screen = InGameScreen();
    SetShown(isSelectNode, screen && itemKind == screen->chooseKind && itemId == screen->chooseId);
}

void DropItemUI::OnClick(bool wasLocked) {
    GameSet& set = GameSet::instance();
    // The kind's enum value is the index into the event names; a kind beyond the table logs
    // nothing.
    const auto kindIndex = static_cast<size_t>(itemKind);
    if (auto* kit = publisher::MVZSDKManager::Instance();
        kit && kindIndex < GameConst::kEventPickSorts.size())
        kit->LogEvent(std::string(GameConst::kEventPickSorts[kindIndex]),
                      std::string(GameConst::kEventPickKey), itemId);
    PlayCatalogueSound(&Matter::BtnAudio_Url);
    GameManager* manager = set.gameManager.get();
    // A locked entry leaves the current choice untouched, even when there is no prompt to open.
    if (wasLocked) {
        if (IUnlockScreen* prompt = manager ? manager->ADUnlockItemUI.get() : nullptr)
            prompt->ShowUI(itemKind, itemId);
        return;
    }
    GameUI* screen = InGameScreen();
    if (!screen) return;
    // Clicking the chosen item again clears the choice. Only the ID is written, as OpenTab has
    // already set the kind for the whole row.
    if (screen->chooseKind == itemKind && screen->chooseId == itemId)
        screen->chooseId = std::string(GameConst::kBlank);
    else
        screen->chooseId = itemId;
    screen->SetAllChooseItemState();
}

}  // namespace game
