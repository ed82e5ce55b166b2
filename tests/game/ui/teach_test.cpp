#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/ui/event_system.h"
#include "game/core/choose_kind_name.h"
#include "game/core/game_const.h"
#include "game/core/game_text.h"
#include "tests/game/ui/teach_fixture.h"

namespace game::test {
namespace {

class TeachTest : public TeachFixture {};

// What each step points at: the in-game screen's target and whether the tap places there.
struct StepTarget {
    const char* step;
    const char* target;
};

constexpr std::array<StepTarget, 10> kSteps = {{{"T1", "first entry"},
                                                {"T2", "teachLeftSetPos"},
                                                {"T3", "teachRightSetPos"},
                                                {"T4", "chooseHotWeaponToggle"},
                                                {"T5", "first entry"},
                                                {"T6", "teachLeftSetPos"},
                                                {"T7", "chooseColdWeaponToggle"},
                                                {"T8", "first entry"},
                                                {"T9", "teachRightSetPos"},
                                                {"T10", "fightBtnNode"}}};

engine::Transform* TargetOf(GameUI& game, const std::string& name) {
    if (name == "first entry")
        return game.allItem.empty() || !game.allItem.front() ? nullptr
                                                             : game.allItem.front()->transform();
    if (name == "teachLeftSetPos") return game.teachLeftSetPos.get();
    if (name == "teachRightSetPos") return game.teachRightSetPos.get();
    if (name == "chooseHotWeaponToggle") return game.chooseHotWeaponToggle->transform();
    if (name == "chooseColdWeaponToggle") return game.chooseColdWeaponToggle->transform();
    return game.fightBtnNode.get();
}

TEST_F(TeachTest, TappingTheSpotlightRunsEveryStepToTheBattle) {
    ASSERT_NO_FATAL_FAILURE(StartFirstLaunch());
    TeachUI* teach = Teach();
    GameUI* game = Game();
    ASSERT_TRUE(Shown(game));
    std::vector<std::string> chosen;  // the first entry's item at each choosing step
    for (size_t i = 0; i < kSteps.size(); ++i) {
        const StepTarget& s = kSteps[i];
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
        engine::Transform* target = TargetOf(*game, s.target);
        ASSERT_NE(target, nullptr);
        const engine::Vector3 at = TeachUI::TargetPoint(target);
        EXPECT_TRUE(Shown(teach->Hand.get()));
        EXPECT_NEAR(teach->Hand->position().x, at.x, 0.5f);
        EXPECT_NEAR(teach->Hand->position().y, at.y, 0.5f);
        EXPECT_NEAR(teach->lookAt->transform()->position().x, at.x, 0.5f);
        EXPECT_NEAR(teach->lookAt->transform()->position().y, at.y, 0.5f);
        EXPECT_NEAR(teach->lookAt->sizeDelta().x, 200, 0.5f) << "the spotlight has closed in";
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
    const engine::Vector3 exit = TeachUI::TargetPoint(Game()->exitBtnNode.get());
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
}

}  // namespace
}  // namespace game::test
