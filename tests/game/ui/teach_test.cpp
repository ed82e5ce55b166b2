#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "game/core/choose_kind_name.h"
#include "game/core/game_const.h"
#include "game/core/game_text.h"
#include "tests/game/ui/teach_fixture.h"
#include "tests/game/ui/teach_targets.h"

namespace game::test {
namespace {

class TeachTest : public TeachFixture {};

TEST_F(TeachTest, TappingTheSpotlightRunsEveryStepToTheBattle) {
    ASSERT_NO_FATAL_FAILURE(StartFirstLaunch());
    TeachUI* teach = Teach();
    GameUI* game = Game();
    ASSERT_TRUE(Shown(game));
    std::vector<std::string> chosen;  // the first entry's item at each choosing step
    for (size_t i = 0; i < kTeachSteps.size(); ++i) {
        const TeachStepTarget& s = kTeachSteps[i];
        SCOPED_TRACE(s.step);
        ASSERT_EQ(Steps().size(), i + 1);
        EXPECT_EQ(Steps().back(), s.step);
        // The message has typed out; the last step shows none.
        runtime->RunSeconds(1.1f);
        if (i < GameConst::kTermTeach.size()) {
            EXPECT_TRUE(Shown(teach->tips.get()));
            EXPECT_EQ(teach->tips->text, GameText(GameConst::kTermTeach[i]));
        } else {
            EXPECT_FALSE(Shown(teach->tips.get()));
        }
        // Hand and spotlight on the step's target.
        engine::Transform* target = TeachTargetOf(*game, s.target);
        ASSERT_NE(target, nullptr);
        const engine::Vector2 at = CentreOf(target->gameObject());
        EXPECT_TRUE(Shown(teach->Hand.get()));
        EXPECT_NEAR(teach->Hand->position().x, at.x, 0.5f);
        EXPECT_NEAR(teach->Hand->position().y, at.y, 0.5f);
        EXPECT_NEAR(teach->lookAt->transform()->position().x, at.x, 0.5f);
        EXPECT_NEAR(teach->lookAt->transform()->position().y, at.y, 0.5f);
        // The spotlight has closed in: to 200 x 200 round a small target, and never so far that
        // the target's ends lie under the shade or outside the button that takes the tap.
        const engine::Rect rect = RectOf(target->gameObject());
        const engine::Vector2 spot = teach->lookAt->sizeDelta();
        if (rect.width <= 160 && rect.height <= 160) {
            EXPECT_NEAR(spot.x, 200, 0.5f);
            EXPECT_NEAR(spot.y, 200, 0.5f);
        }
        EXPECT_TRUE(Covers(RectOf(teach->lookAt->gameObject()), rect)) << "in the light";
        EXPECT_TRUE(Covers(RectOf(teach->btn->gameObject()), rect)) << "under the button";
        if (std::string(s.target) == "first entry") {
            ASSERT_FALSE(game->allItem.empty());
            EXPECT_FALSE(game->allItem.front()->locked()) << "the first entry needs no ad";
            chosen.push_back(game->allItem.front()->itemId);
        }
        ASSERT_NO_FATAL_FAILURE(TapAndWait());
    }
    EXPECT_EQ(Steps(), (std::vector<std::string>{"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8",
                                                 "T9", "T10"}));

    // One fighter a side, a gun on the left and a blade on the right, none of them asking for
    // the interstitial a player's tap asks for.
    const std::vector<GameEvents::Record> placed = Events("place");
    ASSERT_EQ(placed.size(), 4u);
    ASSERT_EQ(chosen.size(), 3u);
    const std::array<std::array<std::string, 3>, 4> expected = {{
        {"People", chosen[0], "Player"},
        {"People", chosen[0], "Enemy"},
        {"Weapon_Hot", chosen[1], "Player"},
        {"Weapon_Cold", chosen[2], "Enemy"},
    }};
    for (size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(placed[i].value("kind", ""), expected[i][0]);
        EXPECT_EQ(placed[i].value("id", ""), expected[i][1]);
        EXPECT_EQ(placed[i].value("side", ""), expected[i][2]);
    }
    EXPECT_EQ(PlacementInterstitials(), 0u);
    EXPECT_EQ(Manager().PlayerCount(), 1);
    EXPECT_EQ(Manager().EnemyCount(), 1);

    // The fight button was pressed, the tutorial closed and left its continuation.
    EXPECT_EQ(Events("fight_start").size(), 1u);
    EXPECT_TRUE(Set().isFighting);
    EXPECT_FALSE(Shown(teach));
    EXPECT_TRUE(static_cast<bool>(Set().gameOverCall));
    EXPECT_FALSE(Shown(game->FightBtn.get()));
}

TEST_F(TeachTest, AfterTheBattleTheTutorialPointsAtTheExitAndLeadsToTheMainPage) {
    ASSERT_NO_FATAL_FAILURE(StartFirstLaunch());
    ASSERT_NO_FATAL_FAILURE(TapThroughToFight());
    ASSERT_TRUE(RunUntilGameOver()) << "the battle of one fighter a side ends";
    runtime->RunSeconds(0.5f);

    GameOverUI* over = Over();
    TeachUI* teach = Teach();
    ASSERT_TRUE(Shown(over));
    EXPECT_FALSE(Shown(over->handNode.get()));
    EXPECT_FALSE(Shown(over->ReplayBtnNode.get()));
    EXPECT_FALSE(Shown(over->NextBtnNode.get()));
    ASSERT_TRUE(Shown(teach)) << "the tutorial comes back over the result";
    EXPECT_FALSE(Shown(teach->TipsNode.get())) << "with no message";
    EXPECT_FALSE(static_cast<bool>(Set().gameOverCall)) << "the continuation runs once";
    const engine::Vector2 exit = CentreOf(Game()->exitBtnNode->gameObject());
    EXPECT_NEAR(teach->Hand->position().x, exit.x, 0.5f);
    EXPECT_NEAR(teach->Hand->position().y, exit.y, 0.5f);
    EXPECT_NEAR(teach->lookAt->transform()->position().x, exit.x, 0.5f);
    EXPECT_NEAR(teach->lookAt->transform()->position().y, exit.y, 0.5f);

    // The result screen stays while the tutorial waits: it does not close itself.
    runtime->RunSeconds(4.0f);
    EXPECT_TRUE(Shown(over));
    EXPECT_TRUE(Shown(teach->btn.get()));

    events.clear();
    ASSERT_NO_FATAL_FAILURE(TapSpotlight());
    runtime->RunSeconds(0.5f);
    bool mainPage = false;
    for (const GameEvents::Record& record : Events("ui_show"))
        mainPage = mainPage || record.value("screen", "") == "MainPageUI";
    EXPECT_TRUE(mainPage);
    EXPECT_TRUE(Shown(Page()));
    EXPECT_FALSE(Shown(over));
    EXPECT_FALSE(Shown(teach));
    EXPECT_FALSE(Shown(Game()));
    EXPECT_EQ(Manager().PlayerCount() + Manager().EnemyCount(), 0);
}

TEST_F(TeachTest, TwoQuickTapsActOnce) {
    ASSERT_NO_FATAL_FAILURE(StartFirstLaunch());
    ASSERT_NO_FATAL_FAILURE(TapSpotlight());
    // The second tap lands before the next step: a second click on the entry would un-choose
    // the fighter.
    TapScreen(CentreOf(Teach()->btn->gameObject()));
    runtime->RunFrames(1);
    TapScreen(CentreOf(Teach()->btn->gameObject()));
    ASSERT_FALSE(Game()->allItem.empty());
    EXPECT_EQ(Game()->chooseId, Game()->allItem.front()->itemId);
    runtime->RunSeconds(1.0f);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"T1", "T2"}));
    EXPECT_EQ(Game()->chooseId, Game()->allItem.front()->itemId);

    // The same at a placing step: one fighter placed.
    ASSERT_NO_FATAL_FAILURE(TapSpotlight());
    TapScreen(CentreOf(Teach()->btn->gameObject()));
    runtime->RunSeconds(1.0f);
    EXPECT_EQ(Events("place").size(), 1u);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"T1", "T2", "T3"}));
}

TEST_F(TeachTest, ATapWhileTheSpotlightShrinksActsAtOnce) {
    ASSERT_NO_FATAL_FAILURE(StartFirstLaunch());
    ASSERT_NO_FATAL_FAILURE(TapAndWait());
    ASSERT_EQ(Steps().back(), "T2");
    // T2 began within the last frames: its spotlight is still closing in.
    EXPECT_GT(Teach()->lookAt->sizeDelta().x, 300.0f);
    ASSERT_NO_FATAL_FAILURE(TapSpotlight());
    EXPECT_EQ(Events("place").size(), 1u) << "the fighter is placed by the tap itself";
    EXPECT_FALSE(Shown(Teach()->lookAtNode.get()));
}

TEST_F(TeachTest, AStepWaitsForItsTap) {
    ASSERT_NO_FATAL_FAILURE(StartFirstLaunch());
    // A tap on the play field beside the spotlight reaches neither the field nor the picker.
    TapScreen(engine::Vector2(1000, 400));
    runtime->RunSeconds(10.0f);
    EXPECT_EQ(Steps(), std::vector<std::string>{"T1"});
    EXPECT_EQ(Game()->chooseId, GameConst::kBlank);
    EXPECT_TRUE(Events("place").empty());
    EXPECT_EQ(PlacementInterstitials(), 0u);
    EXPECT_TRUE(Shown(Teach()->btn.get())) << "still waiting";
}

// A target the in-game screen lacks ends the tutorial, which would otherwise block every tap.
TEST_F(TeachTest, AMissingTargetEndsTheTutorialAndLeavesTheGamePlayable) {
    ASSERT_NO_FATAL_FAILURE(StartFirstLaunch());
    Game()->teachLeftSetPos = nullptr;
    ASSERT_NO_FATAL_FAILURE(TapAndWait());
    runtime->RunSeconds(0.5f);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"T1", "T2"}));
    EXPECT_FALSE(Shown(Teach()));
    // The fighter chosen in the first step goes where the player taps.
    TapScreen(ScreenOf(-3, 3));
    runtime->RunFrames(1);
    ASSERT_EQ(Events("place").size(), 1u);
    EXPECT_EQ(Events("place").front().value("side", ""), "Player");
}

TEST_F(TeachTest, OpeningTheInGameScreenDropsALeftOverContinuation) {
    ASSERT_NO_FATAL_FAILURE(StartFirstLaunch());
    ASSERT_NO_FATAL_FAILURE(TapThroughToFight());
    ASSERT_TRUE(static_cast<bool>(Set().gameOverCall));
    // The player leaves the tutorial's match and starts another sandbox match.
    ASSERT_TRUE(engine::EventSystem::Current()->ExecuteClick(Game()->exitBtnNode->gameObject()));
    runtime->RunFrames(1);
    ASSERT_TRUE(Shown(Page()));
    OpenSandbox();
    EXPECT_FALSE(static_cast<bool>(Set().gameOverCall));
    ASSERT_NO_FATAL_FAILURE(FillSide(From::Player, 1));
    ASSERT_NO_FATAL_FAILURE(FillSide(From::Enemy, 1));
    Game()->FightClick();
    ASSERT_TRUE(RunUntilGameOver());
    runtime->RunSeconds(0.5f);
    EXPECT_TRUE(Shown(Over()->handNode.get())) << "the game-over screen's own sandbox result";
    EXPECT_FALSE(Shown(Teach()));
}

TEST_F(TeachTest, ClosingTheAppDuringTheFourthStepNeverBringsTheTutorialBack) {
    ASSERT_NO_FATAL_FAILURE(StartFirstLaunch());
    for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(TapAndWait());
    ASSERT_EQ(Steps().back(), "T4");
    events.clear();
    Relaunch();
    runtime->RunSeconds(1.0f);
    EXPECT_TRUE(Shown(Page()));
    EXPECT_FALSE(Shown(Teach()));
    EXPECT_TRUE(Steps().empty());
    EXPECT_FALSE(Set().userData.isFirstPlay);
}

TEST_F(TeachTest, AStepLooksRightAt1280x720) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow(1280, 720));
    ASSERT_NO_FATAL_FAILURE(StartFirstLaunch());
    runtime->RunSeconds(1.1f);
    ASSERT_NO_FATAL_FAILURE(Screenshot("tutorial_T1"));
    for (int i = 0; i < 5; ++i) ASSERT_NO_FATAL_FAILURE(TapAndWait());
    ASSERT_EQ(Steps().back(), "T6");
    runtime->RunSeconds(1.1f);
    ASSERT_NO_FATAL_FAILURE(Screenshot("tutorial_T6"));
    for (int i = 0; i < 4; ++i) ASSERT_NO_FATAL_FAILURE(TapAndWait());
    ASSERT_EQ(Steps().back(), "T10");
    runtime->RunSeconds(0.6f);
    ASSERT_NO_FATAL_FAILURE(Screenshot("tutorial_T10"));
    ASSERT_NO_FATAL_FAILURE(TapSpotlight());
    ASSERT_TRUE(RunUntilGameOver());
    runtime->RunSeconds(3.0f);  // the result's interstitial closes after 2 s
    ASSERT_TRUE(Shown(Teach()->btn.get()));
    ASSERT_NO_FATAL_FAILURE(Screenshot("tutorial_exit"));
}

// A second start while a step is still due drops that step: one chain of steps runs, from the
// step asked for.
TEST_F(TeachTest, StartingAgainDropsTheStepStillDue) {
    ASSERT_NO_FATAL_FAILURE(StartFirstLaunch());
    ASSERT_NO_FATAL_FAILURE(TapAndWait());
    ASSERT_EQ(Steps().back(), "T2");
    runtime->RunSeconds(1.0f);
    // T2's tap places a fighter; T3 is due 0.4 s later.
    ASSERT_NO_FATAL_FAILURE(TapSpotlight());
    Teach()->ShowUI(TeachPart::T6);
    runtime->RunSeconds(1.5f);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"T1", "T2", "T6"}));
    EXPECT_EQ(Teach()->tips->text, GameText(GameConst::kTermTeach[5]));
    const engine::Vector2 left = CentreOf(Game()->teachLeftSetPos->gameObject());
    EXPECT_NEAR(Teach()->lookAt->transform()->position().x, left.x, 0.5f);
    EXPECT_NEAR(Teach()->lookAt->transform()->position().y, left.y, 0.5f);
    ASSERT_NO_FATAL_FAILURE(TapAndWait());
    EXPECT_EQ(Steps(), (std::vector<std::string>{"T1", "T2", "T6", "T7"}));
}

TEST_F(TeachTest, StartingAtAMiddleStepRunsOnFromThere) {
    ASSERT_NO_FATAL_FAILURE(StartFirstLaunch());
    Teach()->ShowUI(TeachPart::T5);
    runtime->RunSeconds(1.1f);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"T1", "T5"}));
    EXPECT_EQ(Teach()->tips->text, GameText(GameConst::kTermTeach[4]));
    for (size_t i = 4; i < kTeachSteps.size(); ++i) {
        SCOPED_TRACE(kTeachSteps[i].step);
        ASSERT_EQ(Steps().back(), kTeachSteps[i].step);
        runtime->RunSeconds(0.6f);
        engine::Transform* target = TeachTargetOf(*Game(), kTeachSteps[i].target);
        ASSERT_NE(target, nullptr);
        const engine::Vector2 at = CentreOf(target->gameObject());
        EXPECT_NEAR(Teach()->lookAt->transform()->position().x, at.x, 0.5f);
        EXPECT_NEAR(Teach()->lookAt->transform()->position().y, at.y, 0.5f);
        if (i + 1 < kTeachSteps.size()) {
            ASSERT_NO_FATAL_FAILURE(TapAndWait());
        }
    }
    EXPECT_EQ(Steps(), (std::vector<std::string>{"T1", "T5", "T6", "T7", "T8", "T9", "T10"}));
}

// A step the tutorial does not have would leave an overlay that nothing arms, swallowing every
// tap: it ends the tutorial instead.
TEST_F(TeachTest, AnUnknownStepEndsTheTutorial) {
    engine::LogCapture capture;
    StartGame();
    Teach()->ShowUI(static_cast<TeachPart>(42));
    runtime->RunSeconds(1.0f);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "no step 42"));
    EXPECT_FALSE(Shown(Teach()));
    EXPECT_EQ(Steps(), std::vector<std::string>{"T1"}) << "the first step's delay is dropped";
    // The picker answers the player again.
    ASSERT_FALSE(Game()->allItem.empty());
    TapScreen(CentreOf(Game()->allItem.front()->gameObject()));
    EXPECT_EQ(Game()->chooseId, Game()->allItem.front()->itemId);
}

// Whatever target the scene lacks, the overlay closes rather than block the game, and the error
// names the target.
TEST_F(TeachTest, EveryMissingTargetClosesTheOverlayNamingIt) {
    struct Case {
        const char* name;
        int tapsBefore;  // steps tapped through before the target goes
        std::function<void(GameUI&)> remove;
        const char* logged;
        const char* lastStep;
        bool battle;  // the target is only needed once the match is over
    };
    const Case cases[] = {
        {"empty picker at T1", 0, [](GameUI& g) { g.allItem.clear(); }, "the first picker entry",
         "T1", false},
        {"no hot weapon tab at T4", 1, [](GameUI& g) { g.chooseHotWeaponToggle = nullptr; },
         "chooseHotWeaponToggle", "T4", false},
        {"no fight button at T10", 2, [](GameUI& g) { g.fightBtnNode = nullptr; }, "fightBtnNode",
         "T10", false},
        {"no exit button after the match", 10, [](GameUI& g) { g.exitBtnNode = nullptr; },
         "exitBtnNode", "T10", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A first launch each time.
        NewProcess();
        ASSERT_TRUE(store->SetObject(GameConst::kUserDataKey, UserData().ToJson()));
        events.clear();
        engine::LogCapture capture;
        StartGame();
        ASSERT_TRUE(Shown(Teach()));
        if (c.tapsBefore == 0) c.remove(*Game());
        runtime->RunSeconds(0.6f);
        for (int i = 0; i < c.tapsBefore; ++i) ASSERT_NO_FATAL_FAILURE(TapAndWait());
        if (c.tapsBefore > 0) c.remove(*Game());
        for (int i = 0; i < 10 && Shown(Teach()->btn.get()); ++i)
            ASSERT_NO_FATAL_FAILURE(TapAndWait());
        if (c.battle) {
            ASSERT_TRUE(RunUntilGameOver());
        }
        runtime->RunSeconds(0.5f);  // the overlay's closing
        EXPECT_FALSE(Shown(Teach()));
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, c.logged));
        EXPECT_EQ(Steps().back(), c.lastStep);
    }
}

}  // namespace
}  // namespace game::test
