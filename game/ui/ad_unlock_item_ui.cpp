/*
 * Offers an item for a watched video and unlocks it when the reward arrives. ShowUI logs the
 * offer, creates a Showing and ties the button to it; a press runs Watch, which requests the video
 * with the showing's reward action; Reward then extends the unlock list of the kind. The reward
 * can come after the prompt was closed or reopened, so it carries its own kind and id, and closes
 * the prompt only if current_ is still the same showing.
 */
#include "game/ui/ad_unlock_item_ui.h"

#include <iterator>
#include <vector>

#include "engine/core/log.h"
#include "game/core/choose_kind_name.h"
#include "game/core/game_const.h"
#include "game/core/game_events.h"
#include "game/core/game_set.h"
#include "game/ui/game_ui.h"
#include "game/ui/screen_tools.h"
#include "publisher/kit_enums.h"
#include "publisher/mvz_sdk_manager.h"

namespace game {

namespace {

using publisher::MVZRVPositionName;

// What an unlock of each kind asks for and extends.
struct UnlockKind {
    ChooseKind kind;
    MVZRVPositionName position;
    std::vector<std::string> GameSet::*list;  // null: the kind has no unlock list
    bool logsEvent;
};

// Both weapon kinds share one unlock list and differ in the ad position. Machine must stay last,
// because RowOf falls back to the last row.
constexpr UnlockKind kUnlockKinds[] = {
    {ChooseKind::People, MVZRVPositionName::Get_Role, &GameSet::adUnlockPeople, true},
    {ChooseKind::Weapon_Cold, MVZRVPositionName::Get_Weapon, &GameSet::adUnlockWeapons, true},
    {ChooseKind::Weapon_Hot, MVZRVPositionName::Get_Gun, &GameSet::adUnlockWeapons, true},
    {ChooseKind::Boom, MVZRVPositionName::Get_Boom, &GameSet::adUnlockBooms, true},
    {ChooseKind::Animal, MVZRVPositionName::Get_Animal, &GameSet::adUnlockAnimals, true},
    {ChooseKind::Shield, MVZRVPositionName::Get_Shield, &GameSet::adUnlockShields, true},
    {ChooseKind::Cloth, MVZRVPositionName::Get_Cloth, &GameSet::adUnlockCloths, true},
    {ChooseKind::Machine, MVZRVPositionName::Get_Role, nullptr, false},
};

// The row of `kind`; Machine's row (no list, no event) for a value outside the enumeration.
const UnlockKind& RowOf(ChooseKind kind) {
    for (const UnlockKind& row : kUnlockKinds)
        if (row.kind == kind) return row;
    return kUnlockKinds[std::size(kUnlockKinds) - 1];
}

}  // namespace

void ADUnlockItemUI::ShowUI(ChooseKind kind, const std::string& id) {
    UI::ShowUI(kind, id);
    const UnlockKind& row = RowOf(kind);
    const auto kindIndex = static_cast<size_t>(kind);
    if (auto* kit = publisher::MVZSDKManager::Instance();
        kit && row.logsEvent && kindIndex < GameConst::kEventUnlockKindValues.size())
        kit->LogEvent(std::string(GameConst::kEventUnlockSort),
                      std::string(GameConst::kEventUnlockKey),
                      std::string(GameConst::kEventUnlockKindValues[kindIndex]));
    engine::Button* button = btn.get();
    if (!button) {
        engine::Log::Error("ad-unlock prompt: no watch button (btn); the item cannot be unlocked");
        return;
    }
    // A new object for each showing gives it an identity: two offers of the same item are still
    // told apart by pointer.
    auto showing = std::make_shared<Showing>();
    showing->kind = kind;
    showing->id = id;
    current_ = showing;
    // Drops the listener of the previous showing, so one press does not also request a video for
    // an earlier item.
    button->onClick.RemoveAllListeners();
    engine::Ref<ADUnlockItemUI> self(this);
    button->onClick.AddListener([self, showing] {
        if (self) self->Watch(showing);
    });
}

void ADUnlockItemUI::CloseMe() {
    current_.reset();
    UI::CloseMe();
}

void ADUnlockItemUI::HideUI() {
    current_.reset();
    UI::HideUI();
}

void ADUnlockItemUI::Watch(const std::shared_ptr<Showing>& showing) {
    PlayCatalogueSound(&Matter::BtnAudio_Url);
    // Made once per showing and kept, so repeated presses hand over the same action.
    if (!showing->reward) {
        engine::Ref<ADUnlockItemUI> self(this);
        // Weak: the showing owns this action.
        std::weak_ptr<Showing> weak = showing;
        showing->reward = [self, weak, kind = showing->kind, id = showing->id] {
            Reward(self, weak, kind, id);
        };
    }
    GameSet::instance().PlayVideoAD(RowOf(showing->kind).position, showing->reward);
}

void ADUnlockItemUI::Reward(engine::Ref<ADUnlockItemUI> prompt,
                            const std::weak_ptr<Showing>& showing, ChooseKind kind,
                            const std::string& id) {
    // The reward was earned: the item unlocks even when the prompt has gone meanwhile.
    const UnlockKind& row = RowOf(kind);
    // Machine or an unknown kind has no list: nothing is stored or logged, yet the choice items
    // are still refreshed and the prompt may close.
    if (row.list) {
        (GameSet::instance().*row.list).push_back(id);
        GameEvents::Log("unlock", {{"kind", ChooseKindName(kind)}, {"id", id}});
    }
    if (GameUI* game = InGameScreen()) game->SetAllChooseItemState();
    // A late reward must not close a prompt already closed, or reopened for another item.
    ADUnlockItemUI* open = prompt.get();
    if (!open || !open->gameObject()->activeSelf()) return;
    // If the prompt was reopened for item B, a late reward for item A finds B's showing in
    // current_ and leaves the prompt open.
    if (const auto now = showing.lock(); now && now == open->current_) open->CloseMe();
}

}  // namespace game
