#include <string>
#include <vector>

#include "engine/store/localisation_store.h"
#include "game/fighters/item_placer.h"
#include "game/fighters/people.h"
#include "pages_fixture.h"
#include "publisher/native_service_names.h"

namespace game::test {
namespace {

namespace names = publisher::native_names;

class GameOverTest : public PagesFixture {
protected:
    const Matter& Catalogue() { return *Set().matter; }

    // A match of `kind` on the first map, or on the level of index `level`, as the main page's
    // start opens it.
    void StartMatch(GameKind kind, int level = 0) {
        Set().gameKind = kind;
        Set().nowLevelIndex = level;
        Set().nowMapID =
            kind == GameKind::Fight ? Catalogue().allLevel[level] : Catalogue().allMap.front().ID;
        Manager().StartGame();
        Run(0.1f);
    }

    People* Place(From side, float x) {
        ItemPlacer placer(Game()->playerNode.get(), Game()->enemyNode.get());
        engine::GameObject* unit = placer.Place(ChooseKind::People, Catalogue().allPeople[0].ID,
                                                side, engine::Vector3(x, 1, 0));
        return unit ? unit->GetComponent<People>() : nullptr;
    }
    // Every living member of the side dies, now: one of them, placed for the purpose, at least.
    void EmptySide(From side) {
        ASSERT_NE(Place(side, side == From::Player ? -4.0f : 4.0f), nullptr);
        std::vector<engine::Ref<ISideMember>> roster =
            side == From::Player ? Manager().allPlayer : Manager().allEnemy;
        for (const engine::Ref<ISideMember>& member : roster)
            if (People* people = member ? member->AsPeople() : nullptr) people->Die();
    }

    static std::string Term(std::string_view term) {
        return engine::LocalisationStore::Current()->Get(term);
    }
    size_t Calls(std::string_view method) {
        service->WaitIdle();
        return NativeCalls(method);
    }
    // Hides the screen and forgets the match's result, as a new match does.
    void Reset() {
        Over()->HideUI();
        Set().isGameOver = false;
        Set().gameOverCall = nullptr;
    }
};

// The first side to empty decides: both sides emptied in one frame bring one result, a second
// later, with one interstitial. In SandBox the battle goes on after the screen has closed, and a
// later emptying shows it again.
TEST_F(GameOverTest, OneResultPerMatchEvenWhenBothSidesEmptyTogether) {
    StartReturning();
    StartMatch(GameKind::SandBox);
    const int interstitials = Set().userData.insertADCount;
    EmptySide(From::Enemy);
    EmptySide(From::Player);
    Run(0.95f);
    EXPECT_FALSE(Shown(Over())) << "one second after the side emptied";
    EXPECT_TRUE(Events("game_over").empty());
    Run(0.1f);
    ASSERT_TRUE(Shown(Over()));
    EXPECT_TRUE(Set().isGameOver);
    ASSERT_EQ(Events("game_over").size(), 1u);
    EXPECT_EQ(Events("game_over")[0]["win"], true) << "the enemy side emptied first";
    EXPECT_EQ(Over()->BG->sprite, Over()->green);
    EXPECT_EQ(Set().userData.insertADCount, interstitials + 1);
    Run(1.0f);
    EXPECT_EQ(Events("game_over").size(), 1u);

    Run(2.5f);
    EXPECT_FALSE(Shown(Over())) << "the sandbox result closes itself";
    EXPECT_FALSE(Set().isGameOver);
    EmptySide(From::Player);
    Run(1.05f);
    ASSERT_EQ(Events("game_over").size(), 2u);
    EXPECT_EQ(Events("game_over")[1]["win"], false);
    EXPECT_TRUE(Shown(Over()));
    EXPECT_EQ(Over()->BG->sprite, Over()->red);
}

// A result shown again while the close of the last one runs is hidden when that close ends; it
// then no longer counts as shown, so taps place again and a later emptied side brings a result.
TEST_F(GameOverTest, AResultShownDuringTheCloseEndsHiddenAndLeavesTheMatchOpen) {
    StartReturning();
    StartMatch(GameKind::SandBox);
    Over()->ShowUI(true);
    Run(0.5f);
    Over()->CloseMe();
    Run(0.1f);
    ASSERT_FALSE(Set().isGameOver) << "the close clears the flag when it starts";
    Over()->ShowUI(false);
    ASSERT_TRUE(Set().isGameOver);
    ASSERT_EQ(Events("game_over").size(), 2u);
    const size_t removals = Calls(names::kRemoveNativeAd);
    const size_t natives = Calls(names::kShowNativeAd);
    Run(0.1f);
    EXPECT_FALSE(Shown(Over())) << "the close still ends hidden";
    EXPECT_FALSE(Set().isGameOver);
    EXPECT_EQ(Calls(names::kRemoveNativeAd), removals + 1);
    Run(1.0f);
    EXPECT_EQ(Calls(names::kShowNativeAd), natives) << "the hidden result shows no ad";

    Game()->chooseKind = ChooseKind::People;
    Game()->chooseId = Catalogue().allPeople[0].ID;
    const int players = Manager().PlayerCount();
    Game()->SetOneItem(engine::Vector3(10, 400, 0));
    EXPECT_EQ(Manager().PlayerCount(), players + 1) << "a tap places again";

    EmptySide(From::Player);
    Run(1.05f);
    ASSERT_EQ(Events("game_over").size(), 3u);
    EXPECT_EQ(Events("game_over")[2]["win"], false);
    EXPECT_TRUE(Shown(Over()));
    EXPECT_TRUE(Set().isGameOver);
}

// What the screen offers: in Fight the next level after a win and a replay after a loss, never
// the hand; in SandBox only the hand. Win and loss differ in background and texts; every result
// asks for the success interstitial.
TEST_F(GameOverTest, ButtonsByGameKindAndResult) {
    StartReturning();
    struct Case {
        GameKind kind;
        bool win;
        bool next, replay, hand;
    };
    const Case cases[] = {{GameKind::Fight, true, true, false, false},
                          {GameKind::Fight, false, false, true, false},
                          {GameKind::SandBox, true, false, false, true},
                          {GameKind::SandBox, false, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind == GameKind::Fight ? "Fight" : "SandBox") +
                     (c.win ? " win" : " loss"));
        Reset();
        Set().gameKind = c.kind;
        const size_t interstitials = Calls(names::kShowInterstitial);
        Over()->ShowUI(c.win);
        Run(0.3f);
        ASSERT_TRUE(Shown(Over()));
        EXPECT_EQ(Shown(Over()->NextBtnNode.get()), c.next);
        EXPECT_EQ(Shown(Over()->ReplayBtnNode.get()), c.replay);
        EXPECT_EQ(Shown(Over()->handNode.get()), c.hand);
        EXPECT_EQ(Over()->BG->sprite, c.win ? Over()->green : Over()->red);
        EXPECT_EQ(Over()->TitleLab->text,
                  Term(c.win ? GameConst::kTermWinTitle : GameConst::kTermLoseTitle));
        EXPECT_EQ(Over()->descLab->text,
                  Term(c.win ? GameConst::kTermWinDesc : GameConst::kTermLoseDesc));
        EXPECT_FALSE(Over()->TitleLab->text.empty());
        ASSERT_EQ(Calls(names::kShowInterstitial), interstitials + 1);
        EXPECT_EQ(Events("game_over").back()["win"], c.win);
    }
}

// Without a tutorial continuation the SandBox result closes itself 3 s after it shows, clearing
// the match's result flag and removing the native ad then.
TEST_F(GameOverTest, SandboxResultClosesItselfAfterThreeSeconds) {
    StartReturning();
    Set().gameKind = GameKind::SandBox;
    Over()->ShowUI(true);
    Run(2.99f);
    EXPECT_TRUE(Shown(Over()));
    EXPECT_TRUE(Set().isGameOver);
    const size_t removals = Calls(names::kRemoveNativeAd);
    Run(0.01f);
    EXPECT_FALSE(Set().isGameOver) << "the close clears the flag when it starts";
    EXPECT_EQ(Calls(names::kRemoveNativeAd), removals + 1);
    EXPECT_TRUE(Shown(Over())) << "closing";
    Run(0.2f);
    EXPECT_FALSE(Shown(Over()));
}

// With a continuation left by the tutorial, the SandBox result runs it at once and offers
// nothing: no hand, no buttons, no closing by itself; clearing the call is the tutorial's.
TEST_F(GameOverTest, TutorialContinuationTakesOverTheSandboxResult) {
    StartReturning();
    Set().gameKind = GameKind::SandBox;
    int runs = 0;
    bool shownWhenRun = false;
    Set().gameOverCall = [&] {
        ++runs;
        shownWhenRun = Shown(Over());
    };
    Over()->ShowUI(true);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(shownWhenRun);
    EXPECT_TRUE(Set().gameOverCall) << "the screen leaves the call to its owner";
    EXPECT_FALSE(Shown(Over()->handNode.get()));
    EXPECT_FALSE(Shown(Over()->NextBtnNode.get()));
    EXPECT_FALSE(Shown(Over()->ReplayBtnNode.get()));
    Run(4.0f);
    EXPECT_TRUE(Shown(Over()));
    EXPECT_TRUE(Set().isGameOver);
    EXPECT_EQ(runs, 1);
}

// The native ad comes half a second after the show, over the screen's native area; a screen
// hidden before then (exit, restart) drops it, and its auto-close too.
TEST_F(GameOverTest, DelayedStepsComeOnTimeAndDieWithTheScreen) {
    StartReturning();
    Set().gameKind = GameKind::SandBox;
    const size_t natives = Calls(names::kShowNativeAd);
    Over()->ShowUI(false);
    Run(0.49f);
    EXPECT_EQ(Calls(names::kShowNativeAd), natives);
    Run(0.01f);
    EXPECT_EQ(Calls(names::kShowNativeAd), natives + 1);

    Reset();
    Over()->ShowUI(false);
    Run(0.3f);
    Over()->HideUI();
    Run(4.0f);
    EXPECT_EQ(Calls(names::kShowNativeAd), natives + 1) << "the hidden screen shows no ad";
    EXPECT_TRUE(Set().isGameOver) << "and does not close itself: the flag stays until a new match";
    EXPECT_FALSE(Shown(Over()));
}

// Replay restarts through the in-game screen, which reports the loss the screen showed, and
// closes the result.
TEST_F(GameOverTest, ReplayClosesTheResultAndClearsTheFlag) {
    StartReturning();
    StartMatch(GameKind::Fight, 0);
    Set().isFighting = true;
    Over()->ShowUI(false);
    Run(0.5f);
    const size_t removals = Calls(names::kRemoveNativeAd);
    ASSERT_TRUE(Click("ReplayBtnNode"));
    ASSERT_EQ(Events("level_end").size(), 1u);
    EXPECT_EQ(Events("level_end")[0]["result"], "StageFail") << "the result the screen showed";
    EXPECT_FALSE(Set().isGameOver);
    EXPECT_GE(Calls(names::kRemoveNativeAd), removals + 1);
    Run(0.2f);
    EXPECT_FALSE(Shown(Over()));
    EXPECT_TRUE(Shown(Game()));
}

// The next-level button records the cleared level (only upward, saved only when it grows), opens
// the following level (the last one again on the last level) with its money, clears both sides
// and the ad unlocks, and closes the result without a level report or an interstitial.
TEST_F(GameOverTest, NextLevelRecordsProgressUpwardAndOpensTheFollowingLevel) {
    struct Case {
        const char* name;
        int passLevelIndex, playing;
        int passAfter, next;
        bool saved;
    };
    const int last = 9;
    const Case cases[] = {{"first level cleared", -1, 0, 0, 1, true},
                          {"an earlier level replayed", 5, 2, 5, 3, false},
                          {"the furthest level cleared", 3, 4, 4, 5, true},
                          {"the last level cleared again", last, last, last, last, false},
                          {"the last level cleared", last - 1, last, last, last, true}};
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) NewProcess();
        first = false;
        StartReturning(c.passLevelIndex);
        ASSERT_EQ(static_cast<int>(Catalogue().allLevel.size()), last + 1);
        StartMatch(GameKind::Fight, c.playing);
        People* fighter = Place(From::Player, -3);
        ASSERT_NE(fighter, nullptr);
        engine::Ref<engine::GameObject> placed(fighter->gameObject());
        Set().isFighting = true;
        Game()->FightBtn->gameObject()->SetActive(false);
        Set().adUnlockWeapons = {Catalogue().allWeapon[0].ID};
        Over()->ShowUI(true);
        Run(0.5f);

        // A mark in the stored data that any save overwrites.
        nlohmann::json marked = Set().userData.ToJson();
        marked["fightCount"] = 4242;
        ASSERT_TRUE(store->SetObject(GameConst::kUserDataKey, marked));
        const int interstitials = Set().userData.insertADCount;
        const size_t levelEnds = Events("level_end").size();

        ASSERT_TRUE(Click("NextBtnNode"));
        EXPECT_EQ(Set().userData.passLevelIndex, c.passAfter);
        auto stored = StoredUserData();
        ASSERT_TRUE(stored);
        if (c.saved) {
            EXPECT_EQ((*stored)["passLevelIndex"], c.passAfter);
            EXPECT_NE((*stored)["fightCount"], 4242) << "saved";
        } else {
            EXPECT_EQ((*stored)["fightCount"], 4242) << "nothing saved";
        }
        EXPECT_EQ(Set().gameKind, GameKind::Fight);
        EXPECT_EQ(Set().nowLevelIndex, c.next);
        const std::string& levelID = Catalogue().allLevel[c.next];
        EXPECT_EQ(Set().nowMapID, levelID);
        const LevelConfig* level = Catalogue().GetLevel(levelID);
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(Manager().nowMap);
        EXPECT_EQ(Manager().nowMap->gameObject()->name(),
                  Catalogue().GetMap(level->MapID)->Map_Url);
        EXPECT_EQ(Game()->MoneyNum, level->Money);
        EXPECT_TRUE(Manager().allPlayer.empty());
        EXPECT_TRUE(Manager().allEnemy.empty());
        EXPECT_FALSE(Set().isFighting);
        EXPECT_TRUE(Shown(Game()->FightBtn.get()));
        EXPECT_TRUE(Set().adUnlockWeapons.empty());
        EXPECT_FALSE(Set().isGameOver);
        EXPECT_EQ(Set().userData.insertADCount, interstitials);
        Run(0.2f);
        EXPECT_FALSE(placed) << "the player's side is cleared";
        EXPECT_FALSE(Shown(Over()));
        EXPECT_TRUE(Shown(Game())) << "the new level plays on the in-game screen";
        EXPECT_EQ(Events("level_end").size(), levelEnds);
        // The new level's category locks, and only those: each row it names is locked with its
        // tips, every other row open with a blank label.
        ASSERT_FALSE(Game()->allKindUI.empty());
        for (const KindUI& row : Game()->allKindUI) {
            const lockKindConfig* lock = nullptr;
            for (const lockKindConfig& entry : level->allLockKind)
                if (entry.kind == row.Kind) lock = &entry;
            SCOPED_TRACE(row.Toggle->gameObject()->name());
            EXPECT_EQ(row.Toggle->interactable, lock == nullptr);
            EXPECT_EQ(Shown(row.LockNode.get()), lock != nullptr);
            EXPECT_EQ(row.tipsLab->text, lock ? lock->Tips : std::string(GameConst::kBlank));
        }
    }
}

// The next level's enemies come once, within a second of the button, and stay: clearing the
// field for the new level happens before any of them is placed.
TEST_F(GameOverTest, NextLevelsEnemiesArriveOnceAndStay) {
    StartReturning(-1);
    StartMatch(GameKind::Fight, 0);
    Run(1.0f);
    Over()->ShowUI(true);
    Run(0.5f);
    ASSERT_TRUE(Click("NextBtnNode"));
    const LevelConfig& level = *Catalogue().GetLevel(Catalogue().allLevel[1]);
    ASSERT_GE(level.allEnemy.size(), 2u);
    const std::vector<std::string> want = LevelUnitNames(level);
    Run(1.0f);
    EXPECT_EQ(EnemyUnitNames(), want) << "each of the level's units once";
    EXPECT_EQ(Manager().EnemyCount(), static_cast<int>(want.size()));
    Run(1.0f);
    EXPECT_EQ(EnemyUnitNames(), want) << "and nothing wipes them";
}

// After the next-level button the main page opens the level that was just unlocked.
TEST_F(GameOverTest, ClearedLevelOpensTheNextButtonOnTheMainPage) {
    StartReturning(-1);
    StartMatch(GameKind::Fight, 0);
    Over()->ShowUI(true);
    Run(0.5f);
    ASSERT_TRUE(Click("NextBtnNode"));
    Run(0.3f);
    Manager().HideAllUI();
    Page()->ShowUI();
    ASSERT_TRUE(Click("LevelToggle"));
    Run(0.02f);
    engine::GameObject* second = Named("MapItem_" + Catalogue().allLevel[1]);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->GetComponent<MapItemUI>()->toggle->interactable);
    engine::GameObject* third = Named("MapItem_" + Catalogue().allLevel[2]);
    ASSERT_NE(third, nullptr);
    EXPECT_FALSE(third->GetComponent<MapItemUI>()->toggle->interactable);

    NewProcess();
    StartGame();
    ASSERT_TRUE(Click("LevelToggle"));
    Run(0.02f);
    second = Named("MapItem_" + Catalogue().allLevel[1]);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->GetComponent<MapItemUI>()->toggle->interactable) << "kept over a restart";
}

// The result of a won level, at 1280x720.
TEST_F(GameOverTest, ScreenshotOfAWonLevel) {
    StartReturning();
    OpenWindow();
    StartMatch(GameKind::Fight, 0);
    Over()->ShowUI(true);
    Run(0.5f);
    Screenshot("game_over_win");
}

}  // namespace
}  // namespace game::test
