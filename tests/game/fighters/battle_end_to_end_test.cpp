#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "bench/battle/battle_scenario.h"
#include "tests/ragdoll/offscreen.h"

namespace game::test {
namespace {

using scenario::BattleScenario;

std::filesystem::path BuiltinFolder() {
    return std::filesystem::path(BRAWLSAND_BINARY_DIR) / "assets";
}

// Five fighters a side with mixed weapons fight until one side is gone: the game-over screen
// shows once, within 90 s of game time, nothing's pose is ever NaN, and screenshots at 0, 5 and
// 10 s show them walking, striking and falling.
TEST(BattleEndToEnd, MixedFiveOnFiveEndsInOneGameOver) {
    BattleScenario battle(7, BuiltinFolder());
    ASSERT_TRUE(battle.ok()) << battle.error();
    std::string error;
    ASSERT_TRUE(ragdoll::test::OpenOffscreen(battle.scene(), 1280, 720, &error)) << error;
    ragdoll::test::DrawOnlyForScreenshots(battle.scene());
    battle.PlaceMixed(5);
    ASSERT_TRUE(battle.ok()) << battle.error();
    ASSERT_EQ(battle.manager()->PlayerCount(), 5);
    ASSERT_EQ(battle.manager()->EnemyCount(), 5);
    battle.StartFight();
    const std::filesystem::path out = std::filesystem::path(BRAWLSAND_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(out);
    for (int second : {0, 5, 10}) {
        if (second > 0) battle.RunSeconds(5);
        const std::string path =
            (out / ("battle_5v5_" + std::to_string(second) + "s.png")).string();
        ASSERT_TRUE(ragdoll::test::Screenshot(battle.scene(), path, &error)) << error;
        battle.RunFrames(1);
        EXPECT_EQ(battle.NonFinitePoses(), 0) << "at " << second << " s";
    }
    const float took = battle.RunUntilGameOver(80);
    ASSERT_GE(took, 0) << "no game over within 90 s; players left "
                       << battle.manager()->PlayerCount() << ", enemies left "
                       << battle.manager()->EnemyCount();
    std::printf("game over after %.1f s of battle\n", 10 + took);
    battle.RunSeconds(3);
    ASSERT_EQ(battle.gameOver().shows.size(), 1u);
    const bool isWin = battle.gameOver().shows.front().isWin;
    EXPECT_EQ(isWin, (battle.manager()->EnemyCount() == 0));
    EXPECT_TRUE((battle.manager()->EnemyCount() == 0) || (battle.manager()->PlayerCount() == 0));
    EXPECT_EQ(battle.NonFinitePoses(), 0);
}

// A battle of one weapon: `perSide` Soldiers a side, tapped in at 2, 3.1 and 4.2 m either side of
// the centre, the Player's taps `playerShift` further out (taps are never quite mirrored).
using OneWeaponCase = std::tuple<const char*, int, float>;

class OneWeaponBattleTest : public ::testing::TestWithParam<OneWeaponCase> {};

// Soldiers of both sides holding the same weapon, placed as the sandbox's taps place them (the
// fighter, then the weapon on it) and stepped at a scripted run's frame time, fight until one
// side is gone within a minute of game time: none of them ends up where it can neither strike
// nor be struck.
TEST_P(OneWeaponBattleTest, EndsInAGameOverWithinAMinute) {
    const auto [weapon, perSide, playerShift] = GetParam();
    BattleScenario battle(1, BuiltinFolder());
    ASSERT_TRUE(battle.ok()) << battle.error();
    battle.SetFrameSeconds(0.0166667f);
    std::vector<engine::Ref<People>> fighters;
    for (int i = 0; i < perSide; ++i) {
        const float x = 2.0f + 1.1f * static_cast<float>(i);
        fighters.emplace_back(battle.Place(From::Player, "Soldier", weapon, -x - playerShift));
        fighters.emplace_back(battle.Place(From::Enemy, "Soldier", weapon, x));
    }
    ASSERT_TRUE(battle.ok()) << battle.error();
    battle.RunSeconds(1.5f);
    for (const engine::Ref<People>& fighter : fighters) {
        ASSERT_TRUE(fighter);
        EXPECT_EQ(fighter->usingWeaponID, weapon) << "the pick-up at its feet was taken";
    }
    battle.StartFight();
    const float took = battle.RunUntilGameOver(60);
    ASSERT_GE(took, 0) << "no game over within 60 s; players left "
                       << battle.manager()->PlayerCount() << ", enemies left "
                       << battle.manager()->EnemyCount();
    std::printf("%s %d v %d: game over after %.1f s\n", weapon, perSide, perSide, took);
    EXPECT_TRUE(battle.manager()->PlayerCount() == 0 || battle.manager()->EnemyCount() == 0);
    EXPECT_EQ(battle.NonFinitePoses(), 0);
}

INSTANTIATE_TEST_SUITE_P(Battles, OneWeaponBattleTest,
                         ::testing::Combine(::testing::Values("Hand", "Pistol", "Rifle", "Sword"),
                                            ::testing::Values(1, 3), ::testing::Values(0.0f, 0.1f)),
                         [](const auto& info) {
                             const int perSide = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param)) + std::to_string(perSide) +
                                    "v" + std::to_string(perSide) +
                                    (std::get<2>(info.param) > 0 ? "Shifted" : "Mirrored");
                         });

// Every body's pose and every live particle, sampled twice a second over `seconds` of battle and
// folded into one hash: the bodies carry the fight, the particles (blood, fire, dust) the
// battle's random draws.
uint64_t HashOfBattle(uint32_t seed, float seconds) {
    BattleScenario battle(seed, BuiltinFolder());
    EXPECT_TRUE(battle.ok()) << battle.error();
    battle.PlaceMixed(5);
    battle.StartFight();
    uint64_t hash = 0;
    for (float t = 0; t < seconds; t += 0.5f) {
        battle.RunSeconds(0.5f);
        hash = hash * 1099511628211ull ^ battle.PoseHash();
    }
    EXPECT_EQ(battle.NonFinitePoses(), 0);
    return hash;
}

// The same placements, seed and frame time give the same battle; another seed another one.
TEST(BattleEndToEnd, TheSameSeedReplaysTheSameBattle) {
    const uint64_t first = HashOfBattle(11, 20);
    EXPECT_EQ(HashOfBattle(11, 20), first);
    EXPECT_NE(HashOfBattle(12, 20), first);
}

}  // namespace
}  // namespace game::test
