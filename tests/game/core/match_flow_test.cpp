#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/asset_package.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/core/map.h"
#include "screen_scene_fixture.h"

namespace game::test {
namespace {

// The public part exists for the case tables: their lambdas get a MatchFlowTest reference, and C++
// refuses access to protected members through a reference to the base class, even from a test
// derived from it.
class MatchFlowTest : public ScreenSceneFixture {
public:
    // The cases of a table act through these.
    using ScreenSceneFixture::Manager;
    // Only selects the level; SetMapState has to be called afterwards to build it. An ID that is
    // not in the list gives an index equal to the list's size, which SetMapState reports as
    // outside the list.
    void PlayLevel(const std::string& id) {
        const auto& levels = Set().matter->allLevel;
        Set().gameKind = GameKind::Fight;
        Set().nowLevelIndex =
            static_cast<int>(std::find(levels.begin(), levels.end(), id) - levels.begin());
    }

protected:
    // A returning player's scene: the tutorial is behind them.
    void StartReturning() {
        UserData returning;
        returning.isFirstPlay = false;
        // The record must be saved before the scene starts, because the start reads the flag to
        // choose its first screen. The noted calls are cleared at the end, so a test sees only
        // what it causes itself.
        ASSERT_TRUE(store->SetObject(GameConst::kUserDataKey, returning.ToJson()));
        ASSERT_TRUE(StartScene(SceneWithScreens()));
        ScreenCalls().clear();
    }

    // The shipped catalogue with one more level, last in play order, on the first map: enemies
    // and preset items named so that the stand-in screen's notes tell them apart.
    void AddLevel(const std::vector<std::string>& enemies, const std::vector<std::string>& items,
                  const std::string& id = "TestLevel") {
        // The catalogue is shared, so a copy is changed and then put in its place. A second call
        // copies the result of the first, so added levels pile up until a test restores the
        // earlier catalogue.
        auto matter = std::make_shared<Matter>(*Set().matter);
        LevelConfig level;
        level.ID = id;
        level.MapID = matter->allMap.front().ID;
        for (const std::string& people : enemies) {
            EnemyConfig enemy;
            enemy.PeopleID = people;
            level.allEnemy.push_back(enemy);
        }
        for (const std::string& item : items) {
            ObjConfig obj;
            obj.kind = ChooseKind::Weapon_Cold;
            obj.id = item;
            level.allObj.push_back(obj);
        }
        matter->allLevelConfig.push_back(level);
        // A level needs both entries: the record holds its content and this list gives its place
        // in the play order. An ID that is only in this list is an error, as the catalogue test
        // shows with "Lost".
        matter->allLevel.push_back(id);
        Set().matter = matter;
    }
    // The placements the stand-in screen noted, in order.
    static std::vector<std::string> Placements() {
        std::vector<std::string> placed;
        // The prefix "gameUI.SetOneItem " is 18 characters long, so a note "gameUI.SetOneItem
        // Knife" yields "Knife". Changing the prefix means changing that number too.
        for (const std::string& call : ScreenCalls())
            if (call.starts_with("gameUI.SetOneItem ")) placed.push_back(call.substr(18));
        return placed;
    }

    // Runs 60 Hz frames for `seconds` and gives each new placement with the frame it came in,
    // counted from 1 for the first frame run.
    std::vector<std::pair<std::string, int>> PlacementFrames(float seconds) {
        std::vector<std::pair<std::string, int>> seen;
        // Starts from the placements already noted, so only new ones are reported. The noted calls
        // must not be cleared while this runs, or the count would no longer fit the list.
        size_t noted = Placements().size();
        // Adding a half rounds to the nearest frame, so 0.1 s gives 6 frames even if the product
        // comes out slightly below 6.
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int frame = 1; frame <= frames; ++frame) {
            runtime->RunFrames(1);
            const std::vector<std::string> placed = Placements();
            for (; noted < placed.size(); ++noted) seen.emplace_back(placed[noted], frame);
        }
        return seen;
    }

    // Compares the whole note with its argument, so "gameOverUI.ShowUI win" and "gameOverUI.ShowUI
    // loss" are counted apart.
    static int Shows(const std::string& call) {
        return static_cast<int>(std::count(ScreenCalls().begin(), ScreenCalls().end(), call));
    }

    // Roster members under holders of their own, so that a test can clear one holder.
    StandInFighter* Member(const std::string& name, engine::Transform* holder) {
        // Creates the unit in the scene only. It belongs to no side until the test passes it to
        // AddEnemy or AddPlayer.
        engine::GameObject* unit = runtime->scene().CreateGameObject(name, holder);
        return unit->AddComponent<StandInFighter>();
    }
    engine::Transform* Holder(const std::string& name) {
        return runtime->scene().CreateGameObject(name)->transform();
    }
};

TEST_F(MatchFlowTest, FirstLaunchOpensTheSandboxOnTheFirstMapWithTheTutorial) {
    ASSERT_TRUE(StartScene(SceneWithScreens()));
    std::vector<std::string> expected = Calls(kHiddenInOrder, "HideUI");
    expected.insert(expected.end(), {"gameUI.ShowUI", "teachUI.ShowUI T1"});
    EXPECT_EQ(ScreenCalls(), expected);
    EXPECT_EQ(Set().gameKind, GameKind::SandBox);
    EXPECT_EQ(Set().nowMapID, Set().matter->allMap.front().ID);
    EXPECT_FALSE(Set().userData.isFirstPlay);
    // Reads the store and not the memory: the flag has to be on disk already, or a game closed now
    // would show the tutorial again.
    auto stored = StoredUserData();
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["isFirstPlay"], false) << "the cleared flag is saved at once";
}

TEST_F(MatchFlowTest, SecondLaunchOpensTheMainPageAndKeepsTheFlagCleared) {
    ASSERT_TRUE(StartScene(SceneWithScreens()));
    // Replaces the runtime, registry and kit but keeps the save file, so the cleared flag can only
    // come from the store.
    NewProcess();
    ASSERT_TRUE(StartScene(SceneWithScreens()));

    std::vector<std::string> expected = Calls(kHiddenInOrder, "HideUI");
    expected.push_back("mainPageUI.ShowUI");
    EXPECT_EQ(ScreenCalls(), expected);
    EXPECT_FALSE(Set().userData.isFirstPlay);
    EXPECT_EQ((*StoredUserData())["isFirstPlay"], false);
}

TEST_F(MatchFlowTest, FirstLaunchWithoutAMapOpensTheMainPageAndKeepsTheFlag) {
    // The steps are done by hand here because the catalogue has to be swapped between loading the
    // scene and its first frame.
    RegisterGameCoreComponents();
    GameLayers::InstallNames();
    RegisterStandIns();
    auto tpl =
        engine::Template::FromJson(std::string(GameConst::kMainSceneName), SceneWithScreens());
    runtime->scene().MakeCurrent();
    ASSERT_TRUE(runtime->scene().LoadScene(tpl));
    // The catalogue is loaded when the scene is made; the scene starts with the first frame.
    auto matter = std::make_shared<Matter>(*Set().matter);
    matter->allMap.clear();
    Set().matter = matter;
    ScreenCalls().clear();
    engine::LogCapture log;
    runtime->RunFrames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the catalogue has no map for the sandbox"));
    std::vector<std::string> expected = Calls(kHiddenInOrder, "HideUI");
    expected.push_back("mainPageUI.ShowUI");
    EXPECT_EQ(ScreenCalls(), expected);
    // No sandbox was opened, so the first play is not used up and the flag has to stay set.
    EXPECT_TRUE(Set().userData.isFirstPlay) << "the tutorial waits for a catalogue with a map";
}

TEST_F(MatchFlowTest, StartGameHidesTheScreensAndOpensTheInGameScreen) {
    StartReturning();
    Manager().StartGame();
    std::vector<std::string> expected = Calls(kHiddenInOrder, "HideUI");
    expected.push_back("gameUI.ShowUI");
    EXPECT_EQ(ScreenCalls(), expected);
}

TEST_F(MatchFlowTest, SandboxBuildsTheChosenMapAndDropsTheOldOneAtTheEndOfTheFrame) {
    StartReturning();
    GameManager& manager = Manager();
    engine::Transform* mapNode = manager.mapNode.get();
    ASSERT_NE(mapNode, nullptr);
    Set().gameKind = GameKind::SandBox;
    for (const MapConfig& map : Set().matter->allMap) {
        SCOPED_TRACE(map.ID);
        Set().nowMapID = map.ID;
        // A handle turns false once its object is destroyed, where a plain pointer would dangle.
        // It starts out null when the node has no map yet.
        engine::Ref<engine::GameObject> old =
            mapNode->childCount() ? mapNode->children().front()->gameObject() : nullptr;
        manager.SetMapState();
        ASSERT_TRUE(manager.nowMap);
        EXPECT_EQ(manager.nowMap->transform()->parent(), mapNode);
        EXPECT_EQ(manager.nowMap->gameObject()->name(), map.Map_Url);
        if (old) {
            EXPECT_TRUE(old) << "the old map stays readable for the rest of the frame";
        }
        // The end of this frame completes the destruction of the old map, which leaves the new one
        // as the only child.
        runtime->RunFrames(1);
        EXPECT_FALSE(old);
        ASSERT_EQ(mapNode->childCount(), 1);
        EXPECT_EQ(mapNode->children().front(), manager.nowMap->transform());
    }
    EXPECT_TRUE(Placements().empty()) << "a sandbox places nothing by itself";
}

TEST_F(MatchFlowTest, LevelPlacesEnemyIAndItemIAtITimesAFifthOfASecond) {
    StartReturning();
    // The lists differ in length on purpose: the third step has an enemy but no item.
    AddLevel({"Soldier", "Knight", "Ninja"}, {"Knife", "Sword"});
    PlayLevel("TestLevel");
    Manager().SetMapState();
    EXPECT_TRUE(Placements().empty()) << "nothing is placed inside the call";
    ASSERT_TRUE(Manager().nowMap);
    EXPECT_EQ(Manager().nowMap->gameObject()->name(), Set().matter->allMap.front().Map_Url);

    const auto seen = PlacementFrames(1.0f);
    // Enemies come before items of the same step; 0.2 s is 12 frames at 60 Hz.
    const std::vector<std::pair<std::string, int>> expected = {
        {"Soldier", 1}, {"Knife", 1}, {"Knight", 13}, {"Sword", 13}, {"Ninja", 25}};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(seen[i].first, expected[i].first) << i;
        // One frame of tolerance allows for rounding in the added-up frame times. The first
        // placement is checked exactly below.
        EXPECT_NEAR(seen[i].second, expected[i].second, 1) << expected[i].first;
    }
    EXPECT_EQ(seen[0].second, 1) << "the first ones come on the next frame";
}

// Restarting, moving on or leaving starts a new match: what the old one still had due never
// arrives in the new one.
TEST_F(MatchFlowTest, NewMatchDropsTheLevelSpawnsStillDue) {
    struct Case {
        const char* name;
        // The notes are not cleared between the two matches, so the first Soldier and Knife belong
        // to the old one. A late Knight, Sword or Ninja from the old match would show as an extra
        // entry.
        std::vector<std::string> expected;  // every placement, old match and new
        void (*act)(MatchFlowTest&);
    };
    const Case cases[] = {{"restart",
                           {"Soldier", "Knife", "Soldier", "Knife", "Knight", "Sword", "Ninja"},
                           [](MatchFlowTest& t) {
                               t.Manager().NewMatch();
                               t.Manager().SetMapState();
                           }},
                          {"rebuild only",
                           {"Soldier", "Knife", "Soldier", "Knife", "Knight", "Sword", "Ninja"},
                           [](MatchFlowTest& t) { t.Manager().SetMapState(); }},
                          {"next level",
                           {"Soldier", "Knife", "Zombie"},
                           [](MatchFlowTest& t) {
                               t.PlayLevel("NextLevel");
                               t.Manager().NewMatch();
                               t.Manager().SetMapState();
                           }},
                          {"exit", {"Soldier", "Knife"}, [](MatchFlowTest& t) {
                               t.Manager().NewMatch();
                               Set().gameKind = GameKind::SandBox;
                               t.Manager().HideAllUI();
                           }}};
    std::shared_ptr<const Matter> shipped;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts back the catalogue kept from the first case, so that the levels added below do not
        // pile up from case to case.
        if (shipped) Set().matter = shipped;
        StartReturning();
        if (!shipped) shipped = Set().matter;
        AddLevel({"Soldier", "Knight", "Ninja"}, {"Knife", "Sword"});
        AddLevel({"Zombie"}, {}, "NextLevel");
        PlayLevel("TestLevel");
        Manager().SetMapState();
        // Six frames let only the first step happen. The second is due around frame 13, so the old
        // match still has Knight, Sword and Ninja outstanding when the case acts.
        PlacementFrames(0.1f);
        ASSERT_EQ(Placements(), (std::vector<std::string>{"Soldier", "Knife"}));
        c.act(*this);
        // Two seconds are far longer than the 0.4 s a leftover spawn or the last one of the new
        // match could need.
        PlacementFrames(2.0f);
        EXPECT_EQ(Placements(), c.expected);
    }
}

TEST_F(MatchFlowTest, GameOverShowsOneSecondAfterASideEmptiesOncePerEmptiedSide) {
    StartReturning();
    GameManager& manager = Manager();
    engine::Transform* holder = Holder("enemyNode");
    StandInFighter* a = Member("A", holder);
    StandInFighter* b = Member("B", holder);
    StandInFighter* p = Member("P", Holder("playerNode"));
    manager.AddEnemy(a);
    manager.AddEnemy(b);
    manager.AddPlayer(p);
    EXPECT_EQ(Shows("gameUI.SetNumState"), 3) << "every change refreshes the counts";

    // The last two enemies leave in the same step.
    manager.RemoveEnemy(a);
    // Only this removal empties the side; the first one still left B in it, so a single show may
    // follow.
    manager.RemoveEnemy(b);
    EXPECT_EQ(manager.EnemyCount(), 0);
    // 58 frames are about 0.97 s, just short of the delay. The four frames run further down bring
    // the total to 62, about 1.03 s, so the show must fall between the two checks.
    runtime->RunSeconds(58.0f / 60);
    EXPECT_EQ(Shows("gameOverUI.ShowUI win"), 0) << "not before 1 s";
    // A removal from the side that is empty already adds no second show.
    manager.RemoveEnemy(b);
    runtime->RunSeconds(4.0f / 60);
    EXPECT_EQ(Shows("gameOverUI.ShowUI win"), 1);
    // Waits long enough for a second show to appear, had the removal from the empty side started
    // another countdown.
    runtime->RunSeconds(2);
    EXPECT_EQ(Shows("gameOverUI.ShowUI win"), 1);
    EXPECT_EQ(Shows("gameOverUI.ShowUI loss"), 0);

    // The enemy side is still empty at this point, yet the result must be a loss, since it goes by
    // the side that has just emptied.
    manager.RemovePlayer(p);
    runtime->RunSeconds(1.1f);
    EXPECT_EQ(Shows("gameOverUI.ShowUI loss"), 1) << "the Player side emptied: a loss";
}

TEST_F(MatchFlowTest, NewMatchDropsTheGameOverShowStillDue) {
    const std::pair<const char*, void (*)(GameManager&)> cases[] = {
        {"restart or next level", [](GameManager& m) { m.NewMatch(); }},
        {"exit to the main page",
         [](GameManager& m) {
             m.NewMatch();
             m.HideAllUI();
             m.mainPageUI->ShowUI();
         }},
        {"map rebuilt", [](GameManager& m) { m.SetMapState(); }}};
    for (auto [name, act] : cases) {
        SCOPED_TRACE(name);
        StartReturning();
        Set().gameKind = GameKind::SandBox;
        Set().nowMapID = Set().matter->allMap.front().ID;
        StandInFighter* last = Member("Last", Holder("enemyNode"));
        Manager().AddEnemy(last);
        // Removing the only enemy starts the one-second wait for the game-over screen.
        Manager().RemoveEnemy(last);
        // Half of the wait has passed, so the show is truly pending when the case acts. The two
        // seconds after it cover the rest.
        runtime->RunSeconds(0.5f);
        act(Manager());
        runtime->RunSeconds(2);
        EXPECT_EQ(Shows("gameOverUI.ShowUI win"), 0);
        // The new match ends on its own terms.
        StandInFighter* next = Member("Next", Holder("enemyNode"));
        Manager().AddEnemy(next);
        Manager().RemoveEnemy(next);
        runtime->RunSeconds(1.1f);
        EXPECT_EQ(Shows("gameOverUI.ShowUI win"), 1);
    }
}

TEST_F(MatchFlowTest, MembersDestroyedByOthersAreSkippedByCountsAndTheGameOverTest) {
    StartReturning();
    GameManager& manager = Manager();
    engine::Transform* cleared = Holder("cleared");
    engine::Transform* kept = Holder("kept");
    StandInFighter* gone = Member("Gone", cleared);
    StandInFighter* stays = Member("Stays", kept);
    StandInFighter* player = Member("Player", Holder("playerNode"));
    manager.AddEnemy(gone);
    manager.AddEnemy(stays);
    manager.AddPlayer(player);
    // Destroys the unit without telling its side. The holder itself stays, and is used again for
    // another unit below.
    manager.CleanNode(cleared);
    EXPECT_EQ(manager.EnemyCount(), 2) << "readable for the rest of the frame";
    runtime->RunFrames(1);
    EXPECT_EQ(manager.EnemyCount(), 1);
    EXPECT_EQ(manager.PlayerCount(), 1);
    // The roster still has two entries while the count says one: counting skips a dead handle but
    // does not remove it.
    EXPECT_EQ(manager.allEnemy.size(), 2u) << "counting changes nothing";

    // Takes out Stays and, in the same step, the dead handle of Gone. Were the dead handle counted
    // as a member, the side would not look empty and no win would be shown.
    manager.RemoveEnemy(stays);
    EXPECT_TRUE(manager.allEnemy.empty()) << "a change drops the members that are gone";
    runtime->RunSeconds(1.1f);
    EXPECT_EQ(Shows("gameOverUI.ShowUI win"), 1) << "the side holds no living unit";

    // A member that is gone never holds a place in its side either.
    StandInFighter* late = Member("Late", cleared);
    manager.AddPlayer(late);
    manager.CleanNode(cleared);
    runtime->RunFrames(1);
    manager.AddPlayer(Member("Fresh", kept));
    // Player and Fresh remain. Adding Fresh dropped the dead handle of Late, which would have made
    // the size 3.
    EXPECT_EQ(manager.allPlayer.size(), 2u);
    EXPECT_EQ(manager.PlayerCount(), 2);
}

TEST_F(MatchFlowTest, CatalogueGapsAreReportedAndChangeNothing) {
    struct Case {
        const char* name;
        // Breaks the private copy of the catalogue, the selection in GameSet, or both. It works on
        // the copy before that is installed, so sizes have to be taken from the argument.
        void (*set)(Matter&);
        const char* message;
    };
    const Case cases[] = {{"unknown sandbox map", [](Matter&) { Set().nowMapID = "Moon"; },
                           "SandBox (GameSet.nowMapID): map 'Moon' is not in the catalogue"},
                          {"level index below the list",
                           [](Matter&) {
                               Set().gameKind = GameKind::Fight;
                               Set().nowLevelIndex = -1;
                           },
                           "Fight: level index -1 (GameSet.nowLevelIndex) is outside allLevel"},
                          {"level index past the list",
                           [](Matter& m) {
                               Set().gameKind = GameKind::Fight;
                               // The size of the list is the first index past its end, the
                               // smallest one that must be refused on this side.
                               Set().nowLevelIndex = static_cast<int>(m.allLevel.size());
                           },
                           "(GameSet.nowLevelIndex) is outside allLevel"},
                          {"level not in the records",
                           [](Matter& m) {
                               m.allLevel.push_back("Lost");
                               Set().gameKind = GameKind::Fight;
                               // The index points at the entry just added, so the range check
                               // passes and the search for the level's record is what fails.
                               Set().nowLevelIndex = static_cast<int>(m.allLevel.size()) - 1;
                           },
                           "Fight: level 'Lost' (allLevel["},
                          {"level on an unknown map",
                           [](Matter& m) {
                               m.allLevelConfig.front().MapID = "Moon";
                               Set().gameKind = GameKind::Fight;
                               Set().nowLevelIndex = 0;
                           },
                           "level 'Level1': map 'Moon' is not in the catalogue"},
                          {"map template missing",
                           [](Matter& m) {
                               m.allMap.front().Map_Url = "Map_Nowhere";
                               Set().nowMapID = m.allMap.front().ID;
                           },
                           "the template 'Map_Nowhere' of map '"}};
    std::shared_ptr<const Matter> shipped;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (shipped) Set().matter = shipped;
        StartReturning();
        if (!shipped) shipped = Set().matter;
        GameManager& manager = Manager();
        Set().gameKind = GameKind::SandBox;
        Set().nowMapID = Set().matter->allMap.back().ID;
        // Builds a good map first, so there is something that the failing call could wrongly tear
        // down.
        manager.SetMapState();
        runtime->RunFrames(1);
        ASSERT_TRUE(manager.nowMap);
        Map* built = manager.nowMap.get();
        // Recorded so that the test can tell whether a failed build started a new match. It has to
        // be read after the good build above.
        const uint64_t match = manager.matchGeneration();

        auto matter = std::make_shared<Matter>(*Set().matter);
        c.set(*matter);
        Set().matter = matter;
        engine::LogCapture log;
        manager.SetMapState();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message));
        runtime->RunSeconds(1);
        EXPECT_EQ(manager.nowMap.get(), built) << "the map stays";
        EXPECT_EQ(manager.mapNode->childCount(), 1);
        // An unchanged number means the refused build did not count as a new match.
        EXPECT_EQ(manager.matchGeneration(), match) << "the match goes on";
        EXPECT_TRUE(Placements().empty());
    }
}

// Asks for 45 coins and expects 30. Copy 0 leaves inside the call and copy n leaves in frame n, so
// the last one, copy 29, leaves in frame 29.
TEST_F(MatchFlowTest, CoinFlightSendsAtMostThirtyCopiesOneAFrameAndCallsBackOnceAtTheLast) {
    StartReturning();
    GameManager& manager = Manager();
    engine::Transform* top = manager.TopUINode.get();
    ASSERT_NE(top, nullptr);
    engine::GameObject* coin = runtime->scene().CreateGameObject("Coin");
    const engine::Vector3 start(100, 50, 0), end(900, 700, 0);
    int calls = 0;
    float calledAt = -1;
    const float t0 = engine::Time::time();
    manager.FlyObj(coin, 45, start, end, [&] {
        ++calls;
        calledAt = engine::Time::time() - t0;
    });
    EXPECT_EQ(top->childCount(), 1) << "copy 0 leaves inside the call";
    int most = 1;
    for (int frame = 1; frame <= 40; ++frame) {
        runtime->RunFrames(1);
        most = std::max(most, top->childCount());
        // The flight takes 1.5 s, or 90 frames, so no copy has arrived yet and the count can only
        // grow, to 30 at frame 29. The frames after that show that no 31st copy follows.
        if (frame < 30) {
            EXPECT_EQ(top->childCount(), frame + 1) << "one more each frame";
        }
    }
    EXPECT_EQ(most, 30);
    // At 1.7 s copy 0 has arrived and gone; the last one is still on its way.
    runtime->RunSeconds(1.7f - 40.0f / 60);
    EXPECT_EQ(calls, 0) << "copy 0's arrival calls nothing";
    EXPECT_LT(top->childCount(), 30);
    EXPECT_GT(top->childCount(), 0);
    runtime->RunSeconds(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(calledAt, 29.0f / 60 + 1.5f, 2.5f / 60) << "when copy 29 arrives";
    EXPECT_EQ(top->childCount(), 0) << "every copy removes itself on arrival";
    // Another second would reveal a second callback.
    runtime->RunSeconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(coin) << "the original stays";
}

TEST_F(MatchFlowTest, OneCoinCallsBackOneAndAHalfSecondsLater) {
    StartReturning();
    GameManager& manager = Manager();
    engine::GameObject* coin = runtime->scene().CreateGameObject("Coin");
    float calledAt = -1;
    const float start = engine::Time::time();
    manager.FlyObj(coin, 1, {0, 0, 0}, {300, 300, 0},
                   [&] { calledAt = engine::Time::time() - start; });
    runtime->RunSeconds(3);
    // With one coin the first copy is also the last, so the callback comes after a single flight,
    // with no launch delay added.
    EXPECT_NEAR(calledAt, 1.5f, 2.5f / 60);
    EXPECT_EQ(manager.TopUINode->childCount(), 0);

    for (int value : {0, -4}) {
        SCOPED_TRACE(value);
        bool called = false;
        manager.FlyObj(coin, value, {0, 0, 0}, {300, 300, 0}, [&] { called = true; });
        runtime->RunSeconds(3);
        // With no copy to arrive the callback never runs, so a caller cannot rely on it when the
        // value is zero or negative.
        EXPECT_FALSE(called);
        EXPECT_EQ(manager.TopUINode->childCount(), 0) << "nothing flies";
    }
}

TEST_F(MatchFlowTest, CoinOffsetsComeFromTheSeededSourceTwoDrawsACopy) {
    StartReturning();
    GameManager& manager = Manager();
    engine::GameObject* coin = runtime->scene().CreateGameObject("Coin");
    const engine::Vector3 start(500, 400, 0);
    // The farthest each copy strays from the start on its way out, per axis, over two runs.
    std::vector<std::vector<std::pair<float, float>>> runs;
    for (int run = 0; run < 2; ++run) {
        // Reseeding before each run is what makes the two runs comparable.
        engine::Random::Global().SetSeed(42);
        manager.FlyObj(coin, 3, start, {0, 0, 0}, nullptr);
        std::vector<engine::Ref<engine::GameObject>> copies;
        // Copy 0 is already there after the call; two frames add copies 1 and 2.
        runtime->RunFrames(2);
        for (engine::Transform* child : manager.TopUINode->children())
            copies.emplace_back(child->gameObject());
        ASSERT_EQ(copies.size(), 3u);
        engine::Random expected(42);
        // Three copies with two draws each make six. A separate source with the same seed is moved
        // on by six, and its next number matches the global one only if the flight drew the same
        // amount.
        for (int draw = 0; draw < 6; ++draw) expected.NextUInt();
        EXPECT_EQ(engine::Random::Global().NextUInt(), expected.NextUInt())
            << "each copy draws its x and y offsets from the one source";
        std::vector<std::pair<float, float>> far(3, {0.f, 0.f});
        for (int frame = 0; frame < 30; ++frame) {
            for (size_t k = 0; k < copies.size(); ++k) {
                // A copy removes itself on arrival, so its handle is tested before use.
                if (!copies[k]) continue;
                const engine::Vector3 p = copies[k]->transform()->position();
                // Compares distances but stores the signed offset, so the side to which a copy
                // strayed is kept as well.
                if (std::abs(p.x - start.x) > std::abs(far[k].first)) far[k].first = p.x - start.x;
                if (std::abs(p.y - start.y) > std::abs(far[k].second))
                    far[k].second = p.y - start.y;
            }
            runtime->RunFrames(1);
        }
        for (auto [x, y] : far) {
            EXPECT_GE(x, -200);
            EXPECT_LE(x, 199);
            EXPECT_GE(y, -200);
            EXPECT_LE(y, 199);
        }
        runs.push_back(far);
        // Lets all copies arrive and vanish, so that the next run finds only its own three under
        // the node.
        runtime->RunSeconds(2);
    }
    EXPECT_EQ(runs[0], runs[1]) << "the same seed flies the same way";
}

TEST_F(MatchFlowTest, TenHitsWithinATenthOfASecondMakeOneSound) {
    StartReturning();
    GameManager& manager = Manager();
    const std::string& hit = Set().matter->hitOnAudio_Url;
    auto hits = [&] {
        int n = 0;
        // Counts only plays of the hit clip, so music or other sounds in the record do not disturb
        // the result.
        for (const auto& record : recording->records())
            n += record.kind == engine::AudioRecord::Kind::Play && record.clip == hit;
        return n;
    };
    recording->Clear();
    // Ten hits spread over six frames (0.1 s).
    for (int i = 0; i < 10; ++i) {
        manager.PlayHitAudio();
        // Hits come in pairs, one pair to a frame, so both repeated hits in one frame and hits in
        // later frames are covered.
        if (i % 2 == 1) runtime->RunFrames(1);
    }
    EXPECT_EQ(hits(), 1);
    // The cool-down has to run from the hit that made the sound. Counted from the last, silent
    // hit, only one frame and 0.15 s would have passed, which is less than 0.2 s, and the next hit
    // would stay silent.
    runtime->RunSeconds(0.15f);
    manager.PlayHitAudio();
    EXPECT_EQ(hits(), 2) << "the cool-down of 0.2 s has run out";
}

TEST_F(MatchFlowTest, MusicStopsAndNothingIsLoadedWhileSoundIsOff) {
    StartReturning();
    GameManager& manager = Manager();
    engine::AudioSource* music = manager.BGM.get();
    ASSERT_NE(music, nullptr);
    // The music must really be playing first; otherwise the stop below would prove nothing.
    Set().userData.setData.audioOn = true;
    manager.SetBGMState();
    ASSERT_TRUE(music->isPlaying());
    auto clip = music->clip;

    recording->Clear();
    Set().userData.setData.audioOn = false;
    // The number of cached assets stands in for loading: a clip fetched from the package while
    // sound is off would raise it.
    const size_t cached = Set().assetPackage->Cache().Size();
    manager.SetBGMState();
    EXPECT_FALSE(music->isPlaying());
    ASSERT_FALSE(recording->records().empty());
    EXPECT_EQ(recording->records().back().kind, engine::AudioRecord::Kind::Stop);
    for (const auto& record : recording->records())
        EXPECT_NE(record.kind, engine::AudioRecord::Kind::Play);
    EXPECT_EQ(Set().assetPackage->Cache().Size(), cached) << "nothing is loaded";
    // The source keeps its clip when it stops, so switching off the sound does not unset the
    // music.
    EXPECT_EQ(music->clip, clip);
}

}  // namespace
}  // namespace game::test
