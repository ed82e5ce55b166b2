/*
 * Checks how a fighter joins its side's roster, gets its starting life, and dies from damage or
 * lost limbs. Damage goes in through the fighter's own HitMe or through a limb's Body, and the
 * tests then read life, flags and rosters.
 */
#include <cmath>

#include "game/fighters/body.h"
#include "tests/game/fighters/battle_fixture.h"

namespace game::test {
namespace {

class FighterTest : public BattleFixture {};

TEST_F(FighterTest, InitJoinsTheSideAndScalesLife) {
    People* player = SpawnFighter("Soldier", From::Player, -2);
    People* enemy = SpawnFighter("Soldier", From::Enemy, 2);
    ASSERT_TRUE(player && enemy);
    EXPECT_EQ(manager()->allPlayer.size(), 1u);
    EXPECT_EQ(manager()->allEnemy.size(), 1u);
    EXPECT_EQ(player->lookFor, LookForword::Right);
    EXPECT_EQ(enemy->lookFor, LookForword::Left);
    EXPECT_EQ(player->Life, Set().matter->GetPeople("Soldier")->life);
    EXPECT_TRUE(player->canUseWeapon);
    EXPECT_FALSE(player->isDie);
}

TEST_F(FighterTest, LifeIsScaledAndRoundedDown) {
    People* fighter = SpawnFighter("Soldier", From::Player, 0);
    ASSERT_TRUE(fighter);
    const int life = Set().matter->GetPeople("Soldier")->life;
    // Init runs again on a fighter already set up, now with a factor. A record life of 25 would
    // give 12.5 and so 12.
    fighter->Init(From::Player, "Soldier", 0.5f);
    EXPECT_EQ(fighter->Life, static_cast<int>(std::floor(life * 0.5f)));
}

TEST_F(FighterTest, PowerEqualToLifeKillsAndLeavesTheRoster) {
    People* enemy = SpawnFighter("Soldier", From::Enemy, 2);
    ASSERT_TRUE(enemy);
    // Leaving exactly 1 life makes the next hit of power 1 the boundary case, where equal power
    // already kills.
    enemy->HitMe(enemy->Life - 1);
    EXPECT_FALSE(enemy->isDie);
    EXPECT_EQ(enemy->Life, 1);
    enemy->HitMe(1);
    EXPECT_TRUE(enemy->isDie);
    EXPECT_EQ(enemy->Life, 0);
    EXPECT_TRUE(manager()->allEnemy.empty());
    // The body outlasts the death by about five seconds: it is there at 4.9 and gone at 5.1.
    engine::Ref<engine::GameObject> body(enemy->gameObject());
    RunSeconds(4.9f);
    EXPECT_TRUE(body);
    RunSeconds(0.2f);
    EXPECT_FALSE(body);
}

TEST_F(FighterTest, SecondHitSeversAnArmAndTheRightArmDisarms) {
    People* fighter = SpawnFighter("Soldier", From::Player, 0);
    ASSERT_TRUE(fighter);
    // Ample life keeps the eight weak hits below from using it up, so the death at the end comes
    // from the severed upper arm.
    fighter->Life = 1000;
    Body* upperRight = fighter->transform()->Find("UpArm_R")->gameObject()->GetComponent<Body>();
    Body* forearm = fighter->transform()->Find("LowArm_R")->gameObject()->GetComponent<Body>();
    Body* head = fighter->transform()->Find("Head")->gameObject()->GetComponent<Body>();
    ASSERT_TRUE(upperRight && forearm && head);
    const engine::Vector3 from = forearm->transform()->position() + engine::Vector3(1, 0, 0);
    forearm->HitMe(1, from, 0, false);
    EXPECT_FALSE(forearm->isCut);
    forearm->HitMe(1, from, 0, false);
    EXPECT_TRUE(forearm->isCut);
    EXPECT_FALSE(fighter->canUseWeapon);
    EXPECT_FALSE(fighter->isDie);
    // Twice the hits that sever an arm still leave the head on.
    for (int i = 0; i < 4; ++i) head->HitMe(1, from, 0, false);
    EXPECT_FALSE(head->isCut);
    upperRight->HitMe(1, from, 0, false);
    upperRight->HitMe(1, from, 0, false);
    EXPECT_TRUE(fighter->isDie);
}

}  // namespace
}  // namespace game::test
