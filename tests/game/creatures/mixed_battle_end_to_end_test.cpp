#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/battle/battle_scenario.h"
#include "engine/core/ref.h"
#include "game/fighters/animal.h"
#include "game/fighters/boom_on_body.h"
#include "game/fighters/fly_bag.h"
#include "game/fighters/people.h"
#include "tests/ragdoll/offscreen.h"

namespace game::test {
namespace {

using scenario::BattleScenario;

std::filesystem::path BuiltinFolder() {
    return std::filesystem::path(BRAWLSAND_BINARY_DIR) / "assets";
}

// What one side brings: a beast, a motorbike with a soldier beside it to ride it, a tank, a
// soldier with a jetpack at its feet and one with a strap-on bomb at its feet. `sign` is −1 for
// the Player's half of the field, +1 for the Enemy's.
struct SideUnits {
    engine::Ref<People> rider;
    engine::Ref<Animal> bike;
    engine::Ref<People> flyer;
    engine::Ref<People> bomber;
};

SideUnits PlaceSide(BattleScenario& battle, From side, const std::string& beast) {
    const float sign = side == From::Player ? -1.0f : 1.0f;
    SideUnits units;
    battle.PlaceItem(ChooseKind::Animal, beast, side, sign * 2.5f);
    if (engine::GameObject* bike =
            battle.PlaceItem(ChooseKind::Animal, "Motorbike", side, sign * 4.0f))
        units.bike.Reset(bike->GetComponent<Animal>());
    units.rider.Reset(battle.Place(side, "Soldier", "Sword", sign * 4.0f));
    battle.PlaceItem(ChooseKind::Animal, "Tank", side, sign * 6.5f);
    units.flyer.Reset(battle.Place(side, "Ninja", "Pistol", sign * 5.2f));
    battle.PlaceItem(ChooseKind::Boom, "JetPack", side, sign * 5.2f);
    units.bomber.Reset(battle.Place(side, "Zombie", "Hand", sign * 3.3f));
    battle.PlaceItem(ChooseKind::Boom, "BodyBomb", side, sign * 3.3f);
    return units;
}

// A sandbox battle of every kind of unit: on each side a beast, a ridden motorbike, a tank, a
// jetpack wearer and a strap-on bomber. Before the fight the riders mount and the wearers strap
// on; the battle then ends in one game over within 120 s of game time with no pose ever NaN, and
// screenshots along the way show them all.
TEST(MixedBattleEndToEnd, EveryKindOfUnitFightsToAGameOver) {
    BattleScenario battle(5, BuiltinFolder());
    ASSERT_TRUE(battle.ok()) << battle.error();
    std::string error;
    ASSERT_TRUE(ragdoll::test::OpenOffscreen(battle.scene(), 1280, 720, &error)) << error;
    ragdoll::test::DrawOnlyForScreenshots(battle.scene());
    battle.SetFrameSeconds(0.0166667f);
    const SideUnits player = PlaceSide(battle, From::Player, "Horse");
    const SideUnits enemy = PlaceSide(battle, From::Enemy, "Bear");
    ASSERT_TRUE(battle.ok()) << battle.error();
    battle.RunSeconds(2);
    for (const SideUnits* units : {&player, &enemy}) {
        ASSERT_TRUE(units->rider && units->bike && units->flyer && units->bomber);
        EXPECT_EQ(units->rider->riding.get(), units->bike.get()) << "the soldier mounts the bike";
        EXPECT_TRUE(units->flyer->flyBag) << "the ninja straps the jetpack on";
        EXPECT_TRUE(units->bomber->boomBody) << "the zombie straps the bomb on";
    }
    EXPECT_EQ(battle.manager()->PlayerCount(), 6);
    EXPECT_EQ(battle.manager()->EnemyCount(), 6);

    const std::filesystem::path out =
        std::filesystem::path(BRAWLSAND_BINARY_DIR) / "test-output" / "mixed_battle";
    std::filesystem::create_directories(out);
    battle.StartFight();
    float elapsed = 0;
    for (float at : {0.0f, 3.0f, 6.0f, 10.0f}) {
        battle.RunSeconds(at - elapsed);
        elapsed = at;
        const std::string path =
            (out / ("mixed_" + std::to_string(static_cast<int>(at)) + "s.png")).string();
        ASSERT_TRUE(ragdoll::test::Screenshot(battle.scene(), path, &error)) << error;
        battle.RunFrames(1);
        EXPECT_EQ(battle.NonFinitePoses(), 0) << "at " << at << " s";
    }
    const float took = battle.RunUntilGameOver(120 - elapsed);
    ASSERT_GE(took, 0) << "no game over within 120 s; players left "
                       << battle.manager()->PlayerCount() << ", enemies left "
                       << battle.manager()->EnemyCount();
    std::printf("game over after %.1f s of battle\n", elapsed + took);
    battle.RunSeconds(2);
    EXPECT_EQ(battle.gameOver().shows.size(), 1u);
    EXPECT_TRUE(battle.manager()->PlayerCount() == 0 || battle.manager()->EnemyCount() == 0);
    EXPECT_EQ(battle.NonFinitePoses(), 0);
}

}  // namespace
}  // namespace game::test
