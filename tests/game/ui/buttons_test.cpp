#include <string>
#include <vector>

#include "engine/core/log.h"
#include "publisher/kit_enums.h"
#include "publisher/sim/sim_settings.h"
#include "tests/game/ui/game_ui_fixture.h"

namespace game::test {
namespace {

using ButtonsTest = GameUIFixture;
using publisher::StageResult;
namespace names = publisher::native_names;

constexpr int kLevelIndex = 6;  // three enemies, no lock on the tabs the tests use

// Every living member of `side` dies now.
void KillSide(From side) {
    GameManager& manager = *GameSet::instance().gameManager;
    const std::vector<engine::Ref<ISideMember>> roster =
        side == From::Player ? manager.allPlayer : manager.allEnemy;
    ASSERT_FALSE(roster.empty());
    for (const engine::Ref<ISideMember>& member : roster)
        if (People* people = member ? member->AsPeople() : nullptr) people->Die();
}

const LevelConfig& Level(int index) {
    const Matter& m = *GameSet::instance().matter;
    return *m.GetLevel(m.allLevel.at(index));
}

// The fight button starts the battle in both game kinds: the battle flag, the fight button
// hidden, the fight counted and saved, and a level start with the count as the level.
TEST_F(ButtonsTest, FightStartsTheBattleCountsItAndReportsALevelStart) {
    StartReturning();
    for (GameKind game : {GameKind::SandBox, GameKind::Fight}) {
        SCOPED_TRACE(game == GameKind::Fight ? "fight" : "sandbox");
        if (game == GameKind::Fight)
            OpenLevel(kLevelIndex);
        else
            OpenSandbox();
        GameUI& screen = *Game();
        EXPECT_FALSE(Set().isFighting) << "opening clears the flag";
        EXPECT_TRUE(Active(screen.FightBtn));
        const int before = Set().userData.fightCount;
        const size_t starts = NativeCalls(names::kLevelStart);
        events.clear();
        screen.FightClick();
        EXPECT_TRUE(Set().isFighting);
        EXPECT_FALSE(Active(screen.FightBtn));
        EXPECT_EQ(Set().userData.fightCount, before + 1);
        EXPECT_EQ(StoredUserData()->at("fightCount"), before + 1) << "the count is saved";
        ASSERT_EQ(NativeCalls(names::kLevelStart), starts + 1);
        EXPECT_EQ(service->CallsTo(names::kLevelStart).back().args.at(0),
                  engine::NativeValue(std::to_string(before + 1)));
        ASSERT_EQ(Events("fight_start").size(), 1u);
        EXPECT_EQ(Events("fight_start")[0]["fightCount"], before + 1);
        ASSERT_EQ(Events("level_start").size(), 1u);
        EXPECT_EQ(Events("level_start")[0]["level"], before + 1);
        EXPECT_GT(Plays(Set().matter->FightAudio_Url), 0u);
    }
}

// A restart reports how the battle went (won, lost, or given up while it ran), and nothing when
// no battle ran; it always asks for the interstitial, empties both sides, clears the flag, and in
// a level places the level's enemies again with its full money.
TEST_F(ButtonsTest, RestartReportsTheResultThatHappenedAndRebuildsTheLevel) {
    struct Case {
        const char* name;
        bool fought;
        int noted;  // -1 none, 0 loss, 1 win
        bool reported;
        StageResult result;
    };
    const Case cases[] = {{"win", true, 1, true, StageResult::StageSucc},
                          {"loss", true, 0, true, StageResult::StageFail},
                          {"still running", true, -1, true, StageResult::StageRetry},
                          {"no battle", false, -1, false, StageResult::StageRetry}};
    StartReturning();
    OpenLevel(kLevelIndex);
    const LevelConfig& level = Level(kLevelIndex);
    GameUI& screen = *Game();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime->RunSeconds(1);
        ASSERT_EQ(Manager().EnemyCount(), static_cast<int>(level.allEnemy.size()));
        Choose(ChooseKind::People, "Soldier");
        screen.MoneyNum = 1000;
        Tap(ScreenOf(-3, 3));
        ASSERT_EQ(Manager().PlayerCount(), 1);
        if (c.fought) screen.FightClick();
        if (c.noted >= 0) {
            // A real end: the losing side dies out and the result shows a second later.
            KillSide(c.noted == 1 ? From::Enemy : From::Player);
            runtime->RunSeconds(1.05f);
            ASSERT_TRUE(Set().isGameOver);
            ASSERT_FALSE(Events("game_over").empty());
            ASSERT_EQ(Events("game_over").back()["win"], c.noted == 1);
        }
        const size_t ends = NativeCalls(names::kLevelEnd);
        const size_t retries = InterstitialRequests("IV_Retry");
        events.clear();

        screen.RestartClick();
        EXPECT_FALSE(Set().isGameOver);
        EXPECT_FALSE(Set().isFighting);
        EXPECT_TRUE(Active(screen.FightBtn));
        EXPECT_EQ(InterstitialRequests("IV_Retry"), retries + 1);
        ASSERT_EQ(NativeCalls(names::kLevelEnd), ends + (c.reported ? 1 : 0));
        ASSERT_EQ(Events("level_end").size(), c.reported ? 1u : 0u);
        if (c.reported) {
            const auto call = service->CallsTo(names::kLevelEnd).back();
            EXPECT_EQ(call.args.at(0),
                      engine::NativeValue(std::to_string(Set().userData.fightCount)));
            EXPECT_EQ(call.args.at(1), engine::NativeValue(static_cast<int32_t>(c.result)));
            EXPECT_EQ(Events("level_end")[0]["result"], publisher::EnumName(c.result));
            EXPECT_EQ(Events("level_end")[0]["level"], Set().userData.fightCount);
        }
        EXPECT_EQ(Manager().PlayerCount(), 0);
        EXPECT_EQ(Manager().EnemyCount(), 0);
        EXPECT_EQ(screen.playerNumLab->text, "0");
        EXPECT_EQ(screen.MoneyNum, level.Money);
        EXPECT_EQ(screen.chooseId, "Soldier") << "the choice stays";
        runtime->RunFrames(1);
        EXPECT_EQ(screen.playerNode->childCount(), 0u);
        runtime->RunSeconds(1);
        EXPECT_EQ(Manager().EnemyCount(), static_cast<int>(level.allEnemy.size()))
            << "the level's enemies are back, once";
        EXPECT_FALSE(Set().isGameOver);
        EXPECT_FALSE(Over()->gameObject()->activeSelf()) << "the result is gone";
    }
}

// A restart while the opening's spawns still come replaces them: each unit of the level is
// placed once, none twice and none lost.
TEST_F(ButtonsTest, ARestartInsideTheOpeningSequencePlacesEachEnemyOfTheLevelExactlyOnce) {
    StartReturning();
    const int index = 9;
    const LevelConfig& level = Level(index);
    ASSERT_GE(level.allEnemy.size(), 5u) << "a level whose sequence lasts long enough";
    OpenLevel(index);
    runtime->RunSeconds(0.05f);
    Game()->RestartClick();
    runtime->RunSeconds(1.5f);
    EXPECT_EQ(EnemyUnitNames(), LevelUnitNames(level));
}

// Restarting twice within the spawn sequence replaces the first restart's spawns.
TEST_F(ButtonsTest, ASecondRestartDropsTheFirstOnesSpawns) {
    StartReturning();
    OpenLevel(kLevelIndex);
    const LevelConfig& level = Level(kLevelIndex);
    ASSERT_GE(level.allEnemy.size(), 3u);
    runtime->RunSeconds(1);
    Game()->RestartClick();
    runtime->RunSeconds(0.25f);  // enemy 0 and 1 of the first restart are in
    Game()->RestartClick();
    runtime->RunSeconds(1);
    EXPECT_EQ(Manager().EnemyCount(), static_cast<int>(level.allEnemy.size()));
}

// Exit: both sides cleared, the battle flag off, the main page shown, the unlocks dropped and the
// picker back on its first tab; no level end is reported.
TEST_F(ButtonsTest, ExitLeavesForTheMainPage) {
    StartReturning();
    OpenLevel(kLevelIndex);
    runtime->RunSeconds(1);
    GameUI& screen = *Game();
    screen.FightClick();
    Set().adUnlockPeople = {"Robot"};
    OpenTabDirectly(ChooseKind::Shield);
    const size_t ends = NativeCalls(names::kLevelEnd);
    events.clear();
    screen.ExitClick();
    EXPECT_FALSE(Set().isFighting);
    EXPECT_EQ(Manager().EnemyCount(), 0);
    EXPECT_TRUE(Set().adUnlockPeople.empty());
    EXPECT_EQ(screen.chooseKind, ChooseKind::People);
    EXPECT_EQ(NativeCalls(names::kLevelEnd), ends);
    EXPECT_FALSE(screen.gameObject()->activeSelf());
    std::vector<std::string> shown;
    for (const auto& e : Events("ui_show")) shown.push_back(e["screen"]);
    EXPECT_EQ(shown, (std::vector<std::string>{"MainPageUI"}));
    runtime->RunSeconds(1);
    EXPECT_EQ(Manager().EnemyCount(), 0) << "nothing of the level comes after the exit";
    EXPECT_EQ(screen.enemyNode->childCount(), 0u);
}

// Each clear button empties its own side; clearing the Player side in a level gives back the
// level's full money, after paid placements and a coin reward alike.
TEST_F(ButtonsTest, ClearButtonsEmptyOneSideAndThePlayerClearRefunds) {
    StartReturning();
    OpenSandbox();
    GameUI& screen = *Game();
    FillSide(From::Player, 2);
    FillSide(From::Enemy, 3);
    screen.CleanEnemyClick();
    EXPECT_EQ(Manager().EnemyCount(), 0);
    EXPECT_EQ(Manager().PlayerCount(), 2);
    EXPECT_EQ(screen.enemyNumLab->text, "0");
    EXPECT_EQ(screen.playerNumLab->text, "2");
    runtime->RunFrames(1);
    EXPECT_EQ(screen.enemyNode->childCount(), 0u);
    EXPECT_EQ(screen.playerNode->childCount(), 2u);
    screen.CleanPlayerClick();
    EXPECT_EQ(Manager().PlayerCount(), 0);
    EXPECT_FALSE(Active(screen.MoneyNode));

    OpenLevel(kLevelIndex);
    runtime->RunSeconds(1);
    const int money = Level(kLevelIndex).Money;
    Choose(ChooseKind::People, "Soldier");
    Tap(ScreenOf(-3, 3));
    Tap(ScreenOf(-4, 3));
    EXPECT_EQ(screen.MoneyNum, money - 2 * CataloguePrice(ChooseKind::People, "Soldier"));
    screen.MoneyNum += 2000;  // as a coin reward would
    const int enemies = Manager().EnemyCount();
    screen.CleanPlayerClick();
    EXPECT_EQ(screen.MoneyNum, money);
    EXPECT_TRUE(Active(screen.MoneyNode));
    EXPECT_EQ(Manager().PlayerCount(), 0);
    EXPECT_EQ(Manager().EnemyCount(), enemies) << "the other side stays";
}

// The hide button switches the picker and the button's two faces; twice is where it began.
TEST_F(ButtonsTest, HidePickerTwiceReturnsToTheFirstState) {
    StartReturning();
    OpenSandbox();
    GameUI& screen = *Game();
    ASSERT_TRUE(Active(screen.ChooseUI));
    EXPECT_TRUE(Active(screen.HideNode));
    EXPECT_FALSE(Active(screen.ShowNode));
    screen.HideUIClick();
    EXPECT_FALSE(Active(screen.ChooseUI));
    EXPECT_FALSE(Active(screen.HideNode));
    EXPECT_TRUE(Active(screen.ShowNode));
    screen.HideUIClick();
    EXPECT_TRUE(Active(screen.ChooseUI));
    EXPECT_TRUE(Active(screen.HideNode));
    EXPECT_FALSE(Active(screen.ShowNode));
}

// The coin button's rewarded ad: granted, 30 coins fly from the button to the money display and
// 2000 is added when the last arrives; declined or failed, nothing changes (a failure toasts).
TEST_F(ButtonsTest, CoinRewardAddsTwoThousandWhenTheLastCoinArrives) {
    using publisher::sim::SimAdOutcome;
    struct Case {
        SimAdOutcome outcome;
        bool paid;
        bool toast;
    };
    StartReturning();
    OpenLevel(kLevelIndex);
    GameUI& screen = *Game();
    engine::Transform& top = *Manager().TopUINode;
    for (Case c :
         {Case{SimAdOutcome::Grant, true, false}, Case{SimAdOutcome::Decline, false, false},
          Case{SimAdOutcome::Fail, false, true}}) {
        SCOPED_TRACE(publisher::sim::SimAdOutcomeName(c.outcome));
        service->Configure([&](auto& settings) { settings.adOutcome = c.outcome; });
        screen.MoneyNum = 100;
        events.clear();
        screen.ADAddCoin();
        EXPECT_EQ(service->CallsTo(names::kShowRewardedAd).back().args.at(0),
                  engine::NativeValue("Get_2000Coin"));
        Deliver();
        Deliver();
        if (c.paid) {
            const size_t flying = top.childCount();
            EXPECT_GT(flying, 0u);
            EXPECT_LT(flying, 30u) << "one coin a frame";
            runtime->RunFrames(40);
            EXPECT_EQ(top.childCount(), 30u) << "30 coins, none arrived yet";
            EXPECT_EQ(screen.MoneyNum, 100) << "paid when the last coin arrives";
            runtime->RunSeconds(2);
            EXPECT_EQ(top.childCount(), 0u) << "every coin is gone";
            EXPECT_GT(Plays(Set().matter->addCoin_Url), 0u);
        } else {
            runtime->RunSeconds(2);
        }
        EXPECT_EQ(screen.MoneyNum, c.paid ? 2100 : 100);
        EXPECT_EQ(Events("toast").size(), c.toast ? 1u : 0u);
    }
}

// The settings button plays its sound and opens the settings over the game; without a bound
// settings screen it only plays its sound.
TEST_F(ButtonsTest, SettingsButtonSoundsAndOpensTheSettings) {
    StartReturning();
    OpenSandbox();
    ASSERT_TRUE(Manager().settingUI);
    engine::GameObject* settings = Find("Canvas/SettingUI");
    ASSERT_NE(settings, nullptr);
    ASSERT_FALSE(settings->activeSelf());
    size_t before = Plays(Set().matter->BtnAudio_Url);
    Game()->OpenSettingUI();
    EXPECT_EQ(Plays(Set().matter->BtnAudio_Url), before + 1);
    EXPECT_TRUE(settings->activeSelf());
    EXPECT_TRUE(Game()->gameObject()->activeSelf());

    settings->SetActive(false);
    Manager().settingUI.Reset(nullptr);
    before = Plays(Set().matter->BtnAudio_Url);
    Game()->OpenSettingUI();
    EXPECT_EQ(Plays(Set().matter->BtnAudio_Url), before + 1);
    EXPECT_FALSE(settings->activeSelf());
}

}  // namespace
}  // namespace game::test
