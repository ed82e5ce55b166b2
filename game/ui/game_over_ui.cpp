/*
 * Shows a match's result and leads on to what follows it. ShowUI raises GameSet::isGameOver, which
 * turns away further results, then fills the screen and schedules the native ad and, in SandBox,
 * the automatic close. CloseMe and OnHiddenAfterReshow both end in Dismiss, which lowers the flag
 * again. NextClick moves the level state in GameSet forward before it resets the in-game screen
 * and closes.
 */
#include "game/ui/game_over_ui.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/core/extend_fun.h"
#include "game/core/game_const.h"
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/core/game_set.h"
#include "game/core/game_text.h"
#include "game/ui/game_ui.h"
#include "game/ui/screen_tools.h"
#include "publisher/mvz_sdk_manager.h"
#include "publisher/native_ad_area.h"

namespace game {

namespace {

void SetTerm(engine::Text* label, std::string_view term) {
    if (label) label->SetText(GameText(term));
}

}  // namespace

void GameOverUI::ShowUI(bool greenWin) {
    GameSet& set = GameSet::instance();
    // Once per match: the first emptied side decides.
    if (set.isGameOver) return;
    // Raised before any other work, so a second result arriving during the setup below already
    // stops at the check.
    set.isGameOver = true;
    UI::ShowUI(greenWin);
    GameEvents::Log("game_over", {{"win", greenWin}});
    if (GameUI* game = InGameScreen()) game->NoteMatchResult(greenWin);

    if (engine::Image* background = BG.get()) background->sprite = greenWin ? green : red;
    SetTerm(TitleLab.get(), greenWin ? GameConst::kTermWinTitle : GameConst::kTermLoseTitle);
    SetTerm(descLab.get(), greenWin ? GameConst::kTermWinDesc : GameConst::kTermLoseDesc);

    set.PlayInsertAD(publisher::MVZIVAdPositionName::IV_Success, publisher::IVADType::IV1);
    // Hosted here: a screen hidden before it is due drops it.
    ExtendFun::DelayDoSecond(this, 0.5f, [this] {
        publisher::MVZSDKManager* kit = publisher::MVZSDKManager::Instance();
        engine::RectTransform* area = native.get();
        if (!kit) return;
        if (!area) {
            engine::Log::Warning("game-over screen: no native ad area; the native ad is not shown");
            return;
        }
        kit->ShowNative(publisher::NativeAdArea::FromRectTransform(*area), nullptr,
                        std::string(GameConst::kBlank));
    });

    if (set.gameKind == GameKind::Fight) {
        SetShown(handNode, false);
        SetShown(ReplayBtnNode, !greenWin);
        SetShown(NextBtnNode, greenWin);
        // In Fight no timed close is scheduled; the screen waits for a button.
        return;
    }
    SetShown(ReplayBtnNode, false);
    SetShown(NextBtnNode, false);
    if (set.gameOverCall) {
        // The tutorial's continuation takes over; it clears the call itself.
        SetShown(handNode, false);
        // Called through a copy because the continuation clears gameOverCall, which would
        // otherwise destroy the function while it is running.
        std::function<void()> call = set.gameOverCall;
        call();
        return;
    }
    SetShown(handNode, true);
    ExtendFun::DelayDoSecond(this, 3.0f, [this] { CloseMe(); });
}

void GameOverUI::CloseMe() {
    UI::CloseMe();
    Dismiss();
}

void GameOverUI::OnHiddenAfterReshow() {
    // The new result's auto-close and native ad died with the hide; left as it was, the flag
    // would refuse every tap and every later result until a new match.
    Dismiss();
}

// Also runs when no native ad was requested, as on a close within the first 0.5 s.
void GameOverUI::Dismiss() {
    GameSet::instance().isGameOver = false;
    if (publisher::MVZSDKManager* kit = publisher::MVZSDKManager::Instance()) kit->RemoveNative();
}

void GameOverUI::ReplayClick() {
    if (GameUI* game = InGameScreen()) game->RestartClick();
    CloseMe();
}

void GameOverUI::NextClick() {
    GameSet& set = GameSet::instance();
    // Progress only grows, and is saved only when it does.
    if (set.userData.passLevelIndex < set.nowLevelIndex) {
        // Has to happen before nowLevelIndex advances below, or the level about to open would
        // count as passed.
        set.userData.passLevelIndex = set.nowLevelIndex;
        set.SaveUserData();
    }
    PlayCatalogueSound(&Matter::BtnAudio_Url);

    // Holding the pointer keeps the catalogue, and the level record taken from it, alive until the
    // method ends.
    const std::shared_ptr<const Matter> matter = set.matter;
    const int levelCount = matter ? static_cast<int>(matter->allLevel.size()) : 0;
    // An empty list must leave here: the clamp below would get an upper bound of -1, under its
    // lower bound of 0, which std::clamp does not allow.
    if (levelCount == 0) {
        engine::Log::Error("next level: the catalogue has no level to open");
        CloseMe();
        return;
    }
    // On the last level the button opens it again.
    set.nowLevelIndex = std::clamp(set.nowLevelIndex + 1, 0, levelCount - 1);
    set.gameKind = GameKind::Fight;
    // With 10 levels, index 3 has become 4 by now, while index 9 went to 10 and was clamped back
    // to 9.
    set.nowMapID = matter->allLevel[set.nowLevelIndex];
    const LevelConfig* level = matter->GetLevel(set.nowMapID);
    if (!level)
        engine::Log::Error(
            engine::Str("next level: level '", set.nowMapID, "' (allLevel[", set.nowLevelIndex,
                        "]) is not in the catalogue; the money stays and no category is locked"));

    GameManager* manager = set.gameManager.get();
    if (manager) manager->SetMapState();
    GameUI* game = InGameScreen();
    if (game) {
        if (level) game->MoneyNum = level->Money;
        game->ClearBothSides();
    } else {
        set.isFighting = false;
    }
    set.ResetAllUnlockData();
    // A null level is accepted and unlocks every category.
    if (game) game->SetKindLocks(level);
    CloseMe();
}

}  // namespace game
