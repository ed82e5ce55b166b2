// The game's own entries in the event log that the app writes (--events) and its scripts check:
// saves, ad requests and outcomes, hits and deaths.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "bench/battle/battle_scenario.h"
#include "game/core/game_events.h"
#include "publisher/kit_enums.h"
#include "publisher/sim/sim_settings.h"
#include "tests/game/core/game_fixture.h"

namespace {

using Record = game::GameEvents::Record;

// Collects every event logged while it lives.
class EventTap {
public:
    EventTap() {
        game::GameEvents::SetSink([this](const Record& record) { records.push_back(record); });
    }
    ~EventTap() { game::GameEvents::SetSink({}); }
    std::vector<Record> Named(const std::string& event) const {
        std::vector<Record> out;
        for (const Record& r : records)
            if (r.value("event", "") == event) out.push_back(r);
        return out;
    }
    std::vector<Record> records;
};

class EventLogHooksTest : public game::test::GameFixture {};

TEST_F(EventLogHooksTest, EverySaveTheStoreTakesIsLoggedWithItsKey) {
    EventTap tap;
    StartGame();
    const size_t atStart = tap.Named("save").size();
    EXPECT_GE(atStart, 1u) << "the start-up saves the user data";
    ASSERT_TRUE(Set().SaveUserData());
    const std::vector<Record> saves = tap.Named("save");
    ASSERT_EQ(saves.size(), atStart + 1);
    EXPECT_EQ(saves.back().value("key", ""), "brawlsand.userData");
    EXPECT_EQ(saves.back().size(), 4u) << saves.back().dump();
}

// A save the store refuses is not logged: the log holds only what is on disk.
TEST_F(EventLogHooksTest, ASaveTheStoreRefusesIsNotLogged) {
    StartGame();
    // Another connection to the save file makes every later write of the store fail.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(StoreFile().c_str(), &db), SQLITE_OK);
    const int created = sqlite3_exec(db,
                                     "CREATE TRIGGER refuse BEFORE INSERT ON entries BEGIN "
                                     "SELECT RAISE(ABORT, 'refused'); END",
                                     nullptr, nullptr, nullptr);
    const std::string why = sqlite3_errmsg(db);
    sqlite3_close(db);
    ASSERT_EQ(created, SQLITE_OK) << why;
    EventTap tap;
    EXPECT_FALSE(Set().SaveUserData());
    EXPECT_TRUE(tap.Named("save").empty());
}

TEST_F(EventLogHooksTest, InterstitialRequestsAreLoggedByPositionAndTypeName) {
    StartGame();
    EventTap tap;
    Set().PlayInsertAD(publisher::MVZIVAdPositionName::IV_NextLevel, publisher::IVADType::IV3);
    const std::vector<Record> ads = tap.Named("ad_interstitial");
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0].value("position", ""), "IV_NextLevel");
    EXPECT_EQ(ads[0].value("type", ""), "IV3");
    // The request is counted and saved, as every interstitial request is.
    EXPECT_EQ(tap.Named("save").size(), 1u);
}

// The rewarded ad's outcome is logged when it reaches the game: granted or declined through the
// reward callback, failed through the show-failure callback.
TEST_F(EventLogHooksTest, RewardedAdOutcomesAreLoggedWhenTheyArrive) {
    using publisher::sim::SimAdOutcome;
    StartGame();
    const std::pair<SimAdOutcome, const char*> cases[] = {
        {SimAdOutcome::Grant, "granted"},
        {SimAdOutcome::Decline, "declined"},
        {SimAdOutcome::Fail, "failed"},
    };
    for (const auto& [outcome, result] : cases) {
        SCOPED_TRACE(result);
        service->Configure(
            [outcome = outcome](publisher::sim::SimSettings& s) { s.adOutcome = outcome; });
        EventTap tap;
        int rewarded = 0;
        Set().PlayVideoAD(publisher::MVZRVPositionName::RV_Get_Tips, [&rewarded] { ++rewarded; });
        Deliver();
        Deliver();
        const std::vector<Record> ads = tap.Named("ad_reward");
        ASSERT_EQ(ads.size(), 1u);
        EXPECT_EQ(ads[0].value("position", ""), "RV_Get_Tips");
        EXPECT_EQ(ads[0].value("result", ""), result);
        EXPECT_EQ(rewarded, std::string(result) == "granted" ? 1 : 0);
    }
}

// In a real battle every hit that counts names the fighter's record, its side and the power; a
// fighter's death is logged once, and nothing hits it after.
TEST(EventLogBattleTest, HitsAndDeathsNameFighterSideAndPower) {
    EventTap tap;
    game::scenario::BattleScenario battle(7,
                                          std::filesystem::path(BRAWLSAND_BINARY_DIR) / "assets");
    ASSERT_TRUE(battle.ok()) << battle.error();
    battle.PlaceMixed(2);
    ASSERT_TRUE(battle.ok()) << battle.error();
    battle.StartFight();
    ASSERT_GE(battle.RunUntilGameOver(80), 0) << "no game over";
    battle.RunSeconds(1);

    const std::set<std::string> placed = {"Soldier", "Knight"};
    using Fighter = std::pair<std::string, std::string>;  // record, side
    std::map<Fighter, size_t> diedAt;
    int hits = 0;
    for (size_t i = 0; i < tap.records.size(); ++i) {
        const Record& r = tap.records[i];
        // A const record is read through contains() and value(): indexing one at a missing key
        // is undefined.
        auto isText = [&r](const char* field) {
            return r.contains(field) && r.at(field).is_string();
        };
        const std::string event = r.value("event", "");
        if (event == "hit") {
            ++hits;
            ASSERT_TRUE(isText("target") && isText("side")) << r.dump();
            const Fighter who{r.value("target", ""), r.value("side", "")};
            EXPECT_TRUE(placed.count(who.first)) << r.dump();
            EXPECT_TRUE(who.second == "Player" || who.second == "Enemy") << r.dump();
            EXPECT_TRUE(r.contains("power") && r.at("power").is_number_integer()) << r.dump();
            EXPECT_FALSE(diedAt.count(who)) << "a hit on a dead fighter counted: " << r.dump();
        } else if (event == "death") {
            ASSERT_TRUE(isText("id") && isText("side")) << r.dump();
            const Fighter who{r.value("id", ""), r.value("side", "")};
            EXPECT_TRUE(placed.count(who.first)) << r.dump();
            EXPECT_TRUE(diedAt.emplace(who, i).second) << "died twice: " << r.dump();
        }
    }
    EXPECT_GT(hits, 0);
    // One side is gone: both of its fighters died, each logged once.
    const int playersDead =
        static_cast<int>(diedAt.count({"Soldier", "Player"}) + diedAt.count({"Knight", "Player"}));
    const int enemiesDead =
        static_cast<int>(diedAt.count({"Soldier", "Enemy"}) + diedAt.count({"Knight", "Enemy"}));
    EXPECT_EQ(playersDead, 2 - battle.manager()->PlayerCount());
    EXPECT_EQ(enemiesDead, 2 - battle.manager()->EnemyCount());
    EXPECT_TRUE(playersDead == 2 || enemiesDead == 2);
}

}  // namespace
