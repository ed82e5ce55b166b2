/*
 * Carries a match from the fight button through restart or exit, and handles the screen's other
 * buttons. Pressing fight raises the shared isFighting flag; a restart reads that flag and
 * matchResult_ to decide whether a level end is reported and with which result. Restart and exit
 * call NewMatch before ClearBothSides, so work still queued for the old match is dropped before
 * the field is emptied. In Fight a restart then queues the level again through SpawnLevel. The
 * manager comes from GameSet and may be null, so its uses are guarded.
 */
#include <limits>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/template.h"
#include "game/core/extend_fun.h"
#include "game/core/game_const.h"
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/core/game_set.h"
#include "game/core/resource_manager.h"
#include "game/ui/game_ui.h"
#include "game/ui/screen_tools.h"
#include "publisher/kit_enums.h"
#include "publisher/mvz_sdk_manager.h"

namespace game {

namespace {

constexpr int kCoinReward = 2000;
constexpr int kFlyingCoins = 30;

// The money display stops at the largest int rather than wrapping to a debt.
int AddMoney(int money, int add) {
    // Subtracting in the test keeps the test itself from overflowing, provided `add` is not
    // negative. With a 32-bit int and an add of 2000 the threshold is 2147481647: 2147482000
    // becomes 2147483647, while 500 becomes 2500.
    return money > std::numeric_limits<int>::max() - add ? std::numeric_limits<int>::max()
                                                         : money + add;
}

}  // namespace

void GameUI::FightClick() {
    PlayCatalogueSound(&Matter::FightAudio_Url);
    GameSet& set = GameSet::instance();
    set.isFighting = true;
    SetShown(FightBtn, false);
    // Without this, a restart in the middle of this battle would report the previous result
    // instead of a retry.
    matchResult_ = MatchResult::None;
    set.CountFight();
    // Read only after CountFight, so the start reports here and the end report in RestartClick
    // take their level number from the same count.
    const int fightCount = set.userData.fightCount;
    GameEvents::Log("fight_start", {{"fightCount", fightCount}});
    if (auto* kit = publisher::MVZSDKManager::Instance()) kit->LevelStart(fightCount);
    GameEvents::Log("level_start", {{"level", fightCount}});
}

void GameUI::NoteMatchResult(bool isWin) {
    matchResult_ = isWin ? MatchResult::Win : MatchResult::Loss;
}

void GameUI::RestartClick() {
    GameSet& set = GameSet::instance();
    // Tap placement is refused while isGameOver is set, so it has to be lowered for the next
    // match.
    set.isGameOver = false;
    // The flag still belongs to the old match here. ClearBothSides lowers it, so the report must
    // come first; a restart before the fight button was pressed reports no level end.
    if (set.isFighting) {
        // The report says how the battle went: won, lost, or given up while it still ran.
        const publisher::StageResult result =
            matchResult_ == MatchResult::Win    ? publisher::StageResult::StageSucc
            : matchResult_ == MatchResult::Loss ? publisher::StageResult::StageFail
                                                : publisher::StageResult::StageRetry;
        const int level = set.userData.fightCount;
        if (auto* kit = publisher::MVZSDKManager::Instance()) kit->LevelEnd(level, result);
        GameEvents::Log("level_end", {{"level", level}, {"result", publisher::EnumName(result)}});
    }
    matchResult_ = MatchResult::None;
    set.PlayInsertAD(publisher::MVZIVAdPositionName::IV_Retry, publisher::IVADType::IV1);
    PlayCatalogueSound(&Matter::BtnAudio_Url);
    GameManager* manager = set.gameManager.get();
    // What the old match still had due (its game-over show, its level spawns) is dropped.
    if (manager) manager->NewMatch();
    ClearBothSides();
    if (manager)
        if (IGameOverScreen* over = manager->gameOverUI.get()) over->HideUI();
    if (auto* kit = publisher::MVZSDKManager::Instance()) kit->RemoveNative();
    // The sandbox has no level to bring back, so its restart ends with an empty field.
    if (set.gameKind != GameKind::Fight) return;
    // Must run before SpawnLevel, whose delayed spawns are hosted by this screen and would
    // otherwise be stopped along with the old ones.
    StopAllRoutines();
    if (const LevelConfig* level = CurrentLevel()) SpawnLevel(*level);
    ShowGameKindState();
}

// Enemies and preset items run on separate timetables that both start at 0, so the third enemy and
// the third preset item are each due after 0.4 s.
void GameUI::SpawnLevel(const LevelConfig& level) {
    GameManager* manager = GameSet::instance().gameManager.get();
    if (!manager) return;
    // The catalogue is held until the spawns have run; they run only in this match.
    std::shared_ptr<const Matter> matter = GameSet::instance().matter;
    engine::Ref<GameManager> owner(manager);
    // Taken when the spawns are queued. Once the manager's generation moves on, inMatch turns
    // false and the remaining spawns do nothing.
    const uint64_t match = manager->matchGeneration();
    auto inMatch = [owner, match] { return owner && owner->matchGeneration() == match; };
    // The lambdas hold pointers to the level's entries, not copies. The captured `matter` keeps
    // those entries alive, so `level` must belong to that catalogue.
    for (size_t i = 0; i < level.allEnemy.size(); ++i)
        ExtendFun::DelayDoSecond(
            this, static_cast<float>(i) * 0.2f,
            [this, matter, inMatch, enemy = &level.allEnemy[i], pr = level.pr] {
                if (inMatch()) SetOneItem(*enemy, pr);
            });
    for (size_t i = 0; i < level.allObj.size(); ++i)
        ExtendFun::DelayDoSecond(this, static_cast<float>(i) * 0.2f,
                                 [this, matter, inMatch, obj = &level.allObj[i]] {
                                     if (inMatch()) SetOneItem(*obj);
                                 });
}

void GameUI::ExitClick() {
    PlayCatalogueSound(&Matter::BtnAudio_Url);
    GameSet& set = GameSet::instance();
    GameManager* manager = set.gameManager.get();
    if (manager) manager->NewMatch();
    ClearBothSides();
    matchResult_ = MatchResult::None;
    if (manager) {
        // Hiding comes first; in the other order the main page could be hidden again right after
        // opening.
        manager->HideAllUI();
        if (IScreen* page = manager->mainPageUI.get()) page->ShowUI();
    }
    if (auto* kit = publisher::MVZSDKManager::Instance()) kit->RemoveNative();
    set.ResetAllUnlockData();
}

// Does nothing without a manager. The holder's objects and the roster go together, and the display
// is left alone: callers follow up with SetNumState.
void GameUI::ClearSide(From side) {
    GameManager* manager = GameSet::instance().gameManager.get();
    if (!manager) return;
    if (side == From::Player) {
        manager->CleanNode(playerNode.get());
        manager->allPlayer = {};
    } else {
        manager->CleanNode(enemyNode.get());
        manager->allEnemy = {};
    }
}

void GameUI::ClearBothSides() {
    ClearSide(From::Player);
    ClearSide(From::Enemy);
    // Reached even if ClearSide found no manager, so the flag and the fight button are reset in
    // either case.
    GameSet::instance().isFighting = false;
    SetShown(FightBtn, true);
    SetNumState();
}

void GameUI::CleanEnemyClick() {
    PlayCatalogueSound(&Matter::BtnAudio_Url);
    ClearSide(From::Enemy);
    SetNumState();
}

void GameUI::CleanPlayerClick() {
    PlayCatalogueSound(&Matter::BtnAudio_Url);
    ClearSide(From::Player);
    SetNumState();
    GameSet& set = GameSet::instance();
    if (set.gameKind == GameKind::Fight) {
        // Everything placed is paid back: the level's full money again.
        SetShown(MoneyNode, true);
        // If there is no current level, MoneyNum keeps its value.
        if (const LevelConfig* level = CurrentLevel()) MoneyNum = level->Money;
    } else {
        SetShown(MoneyNode, false);
    }
}

void GameUI::HideUIClick() {
    PlayCatalogueSound(&Matter::BtnAudio_Url);
    engine::Transform* picker = ChooseUI.get();
    if (!picker) {
        ReportMissing("ChooseUI (the picker cannot be hidden)");
        return;
    }
    // The picker's own active flag decides the direction, so one handler both hides and shows.
    // HideNode follows the picker and ShowNode is its opposite.
    const bool shown = !picker->gameObject()->activeSelf();
    picker->gameObject()->SetActive(shown);
    SetShown(HideNode, shown);
    SetShown(ShowNode, !shown);
}

void GameUI::OpenSettingUI() {
    PlayCatalogueSound(&Matter::BtnAudio_Url);
    GameManager* manager = GameSet::instance().gameManager.get();
    if (IScreen* settings = manager ? manager->settingUI.get() : nullptr) settings->ShowUI();
}

void GameUI::ADAddCoin() {
    PlayCatalogueSound(&Matter::BtnAudio_Url);
    engine::Ref<GameUI> self(this);
    // The reward callback may run after this screen is gone, so it holds a Ref and tests it before
    // touching any member.
    GameSet::instance().PlayVideoAD(publisher::MVZRVPositionName::Get_2000Coin, [self] {
        if (!self) return;
        PlayCatalogueSound(&Matter::addCoin_Url);
        GameSet& set = GameSet::instance();
        GameManager* manager = set.gameManager.get();
        ResourceManager* resources = ResourceManager::Instance();
        std::shared_ptr<const engine::Template> coin =
            resources && set.matter ? resources->LoadRes<engine::Template>(set.matter->flyCoin_Url)
                                    : nullptr;
        // Shared by both outcomes: handed to FlyObj with the coins, or called directly when they
        // cannot fly. It tests `self` again because the flight may outlast the screen.
        auto pay = [self] {
            if (self) self->MoneyNum = AddMoney(self->MoneyNum, kCoinReward);
        };
        engine::Transform* from = self->ADAddCoinBtnNode.get();
        engine::Transform* to = self->MoneyNode.get();
        if (!manager || !coin || !from || !to) {
            // The reward was earned: it is paid without the flight.
            engine::Log::Warning(
                "coin reward: no coin template (flyCoin_Url), coin button or money display; "
                "the coins are added without flying");
            pay();
            return;
        }
        manager->FlyObj(coin, kFlyingCoins, from->position(), to->position(), pay);
    });
}

}  // namespace game
