#include <gtest/gtest.h>

#include <filesystem>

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
    ASSERT_EQ(battle.manager()->allPlayer.size(), 5u);
    ASSERT_EQ(battle.manager()->allEnemy.size(), 5u);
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
                       << battle.manager()->allPlayer.size() << ", enemies left "
                       << battle.manager()->allEnemy.size();
    battle.RunSeconds(3);
    ASSERT_EQ(battle.gameOver().shows.size(), 1u);
    const bool isWin = battle.gameOver().shows.front().isWin;
    EXPECT_EQ(isWin, battle.manager()->allEnemy.empty());
    EXPECT_TRUE(battle.manager()->allEnemy.empty() || battle.manager()->allPlayer.empty());
    EXPECT_EQ(battle.NonFinitePoses(), 0);
}

uint64_t HashAfter(uint32_t seed, float seconds) {
    BattleScenario battle(seed, BuiltinFolder());
    EXPECT_TRUE(battle.ok()) << battle.error();
    battle.PlaceMixed(5);
    battle.StartFight();
    battle.RunSeconds(seconds);
    return battle.PoseHash();
}

// The same placements, seed and frame time give the same battle; another seed another one.
TEST(BattleEndToEnd, TheSameSeedReplaysTheSameBattle) {
    const uint64_t first = HashAfter(11, 20);
    EXPECT_EQ(HashAfter(11, 20), first);
    EXPECT_NE(HashAfter(12, 20), first);
}

}  // namespace
}  // namespace game::test
