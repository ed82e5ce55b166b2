/*
 * Runs complete fights without a window and checks that the soldier's side ends up empty. Each
 * test places both sides through the scenario, lets them settle for half a second, starts the
 * fight and advances it frame by frame to catch the first clash, then runs on until the game is
 * over or a minute has passed. Each fight is run with the creature on either side, with positions
 * and expected counts mirrored. Poses must also stay finite throughout.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/battle/battle_scenario.h"
#include "engine/core/log.h"
#include "game/creatures/mo_to.h"
#include "game/fighters/animal.h"
#include "tests/ragdoll/offscreen.h"

namespace game::test {
namespace {

// Whole fights on the shipped content, placed as taps place it: a creature, or a fighter riding a
// motorbike, against a soldier, until one side is empty. Screenshots show the start, the clash
// and the end.
class CreatureBattleTest : public ::testing::TestWithParam<From> {
protected:
    void SetUp() override {
        battle = std::make_unique<scenario::BattleScenario>(
            5, std::filesystem::path(BRAWLSAND_BINARY_DIR) / "assets");
        ASSERT_TRUE(battle->ok()) << battle->error();
        std::string error;
        ASSERT_TRUE(ragdoll::test::OpenOffscreen(battle->scene(), 1280, 720, &error)) << error;
        // Opening the offscreen target has to succeed first; after this call, frames that no
        // screenshot asks for are not drawn.
        ragdoll::test::DrawOnlyForScreenshots(battle->scene());
        out = std::filesystem::path(BRAWLSAND_BINARY_DIR) / "test-output";
        std::filesystem::create_directories(out);
    }
    void TearDown() override { battle.reset(); }

    void Shot(const std::string& name) {
        std::string error;
        EXPECT_TRUE(
            ragdoll::test::Screenshot(battle->scene(), (out / (name + ".png")).string(), &error))
            << error;
    }

    static From Other(From side) { return side == From::Player ? From::Enemy : From::Player; }
    // The opponent is placed at the negated value, so the two sides start 6 units apart, centred
    // on 0.
    static float Start(From side) { return side == From::Player ? -3.0f : 3.0f; }
    static std::string Label(From side) { return side == From::Player ? "player" : "enemy"; }

    std::unique_ptr<scenario::BattleScenario> battle;
    std::filesystem::path out;
};

TEST_P(CreatureBattleTest, RhinoAgainstASoldierEndsWithTheSoldiersSideEmpty) {
    const From side = GetParam();
    engine::GameObject* made = battle->PlaceItem(ChooseKind::Animal, "Rhino", side, Start(side));
    // Held as a Ref because the soldier's object may be gone when the fight ends; the check at the
    // end accepts either a removed soldier or a dead one.
    engine::Ref<People> soldier(battle->Place(Other(side), "Soldier", "Hand", -Start(side)));
    ASSERT_TRUE(battle->ok()) << battle->error();
    Animal* rhino = made->GetComponent<Animal>();
    ASSERT_TRUE(rhino);
    battle->RunSeconds(0.5f);
    Shot("creature_battle_" + Label(side) + "_start");
    battle->StartFight();
    const int life = soldier->Life;
    float clashAt = -1;
    // The first drop in the soldier's life marks the clash. clashAt stays at -1 if no blow lands
    // within 3 s, which the assertion below reports as a failure.
    for (float t = 0; t < 3 && clashAt < 0; t += scenario::BattleScenario::kFrameSeconds) {
        battle->RunFrames(1);
        if (soldier->Life < life) clashAt = t;
    }
    ASSERT_GE(clashAt, 0) << "the rhino never reached the soldier";
    Shot("creature_battle_" + Label(side) + "_clash");
    const float took = battle->RunUntilGameOver(60);
    Shot("creature_battle_" + Label(side) + "_end");
    battle->RunFrames(1);  // the frame the shot is taken in
    engine::Log::Info("rhino battle: first blow after " + std::to_string(clashAt) +
                      " s, over after " + std::to_string(took) + " s more");
    ASSERT_GE(took, 0) << "no side empty within a minute";
    EXPECT_FALSE(rhino->isDie);
    EXPECT_TRUE(!soldier || soldier->isDie);
    EXPECT_EQ(
        side == From::Player ? battle->manager()->EnemyCount() : battle->manager()->PlayerCount(),
        0);
    EXPECT_EQ(battle->NonFinitePoses(), 0);
}

TEST_P(CreatureBattleTest, RiddenMotorbikeRamsASoldierToTheEnd) {
    const From side = GetParam();
    engine::GameObject* made =
        battle->PlaceItem(ChooseKind::Animal, "Motorbike", side, Start(side));
    // The rider gets the same start position as the bike, and the bike is already there, so the
    // placement puts him in its seat.
    People* rider = battle->Place(side, "Soldier", "Hand", Start(side));
    engine::Ref<People> soldier(battle->Place(Other(side), "Soldier", "Hand", -Start(side)));
    ASSERT_TRUE(battle->ok()) << battle->error();
    engine::Ref<MoTo> bike(made->GetComponent<MoTo>());
    ASSERT_TRUE(bike && rider);
    battle->RunSeconds(0.5f);
    ASSERT_EQ(rider->riding.get(), bike.get()) << "placed on the bike, the soldier rides it";
    Shot("motorbike_battle_" + Label(side) + "_start");
    battle->StartFight();

    int strikes = 0;
    bool shotClash = false;
    float t = 0;
    const float frame = scenario::BattleScenario::kFrameSeconds;
    // A reference, not a copy: the loop ends when the scenario adds a game-over entry to this
    // list.
    const auto& over = battle->gameOver().shows;
    for (; t < 60 && over.empty(); t += frame) {
        // The cool-down is read before the frame so that a strike shows as a jump to the full
        // atkCD. Without the comparison with the earlier value, a cool-down standing still at
        // atkCD would count as a new strike in each frame. The bike is tested for null each time,
        // since it may be destroyed during the fight.
        const float cd = bike ? bike->AtkCD : 0;
        battle->RunFrames(1);
        if (bike && bike->AtkCD == bike->atkCD && cd != bike->atkCD) {
            ++strikes;
            if (!shotClash) Shot("motorbike_battle_" + Label(side) + "_clash");
            shotClash = true;
        }
    }
    Shot("motorbike_battle_" + Label(side) + "_end");
    battle->RunFrames(1);
    engine::Log::Info("motorbike battle: " + std::to_string(strikes) + " strikes, over after " +
                      std::to_string(t) + " s");
    ASSERT_FALSE(over.empty()) << "no side empty within a minute";
    EXPECT_GE(strikes, 1) << "the bike never rammed the soldier";
    EXPECT_EQ(
        side == From::Player ? battle->manager()->EnemyCount() : battle->manager()->PlayerCount(),
        0)
        << "the soldier on foot loses";
    EXPECT_EQ(battle->NonFinitePoses(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sides, CreatureBattleTest, ::testing::Values(From::Player, From::Enemy),
                         [](const auto& info) {
                             return std::string(info.param == From::Player ? "Player" : "Enemy");
                         });

}  // namespace
}  // namespace game::test
