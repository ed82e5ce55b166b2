/*
 * Hits an equipped wooden shield with a list of powers and checks its life, the fighter's shield
 * state and the object's removal. After a break it offers a second shield in two ways, and both
 * must be refused. A separate test calls Init with a name that has no record.
 */
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/core/game_const.h"
#include "game/fighters/shield.h"
#include "tests/game/fighters/equipment_fixture.h"

namespace game::test {
namespace {

struct ShieldHitCase {
    std::vector<int> hits;
    // Stops at 0: a hit of 55 on a life of 40 leaves 0, not -15.
    int lifeLeft;
    bool broken;
};

class ShieldHitTest : public EquipmentFixture,
                      public ::testing::WithParamInterface<ShieldHitCase> {};

TEST_P(ShieldHitTest, BreaksAtExactlyItsLifeAndIsNeverReplaced) {
    const ShieldHitCase& c = GetParam();
    People* fighter = SpawnFighter("Soldier", From::Player, 0);
    ASSERT_TRUE(fighter);
    fighter->SetShieldState("WoodShield");
    Shield* shield = fighter->usingShield.get();
    ASSERT_TRUE(shield);
    ASSERT_EQ(shield->life, 40) << "the shipped wooden shield";
    // Tells whether the object still exists, since the shield pointer must not be used after the
    // frame that removes a broken shield. Before that frame its life is still read, and {40, 5}
    // even hits it again at 0.
    engine::Ref<engine::GameObject> object(shield->gameObject());
    for (int power : c.hits) shield->HitMe(power);
    EXPECT_EQ(shield->life, c.lifeLeft);
    EXPECT_EQ(fighter->usingShield.get() == nullptr, c.broken);
    EXPECT_EQ(fighter->usingShieldID == GameConst::kBlank, c.broken);
    EXPECT_EQ(fighter->ani->GetFloat(GameConst::kAniShield), c.broken ? 0.0f : 1.0f);
    RunFrames(1);
    EXPECT_EQ(static_cast<bool>(object), !c.broken);
    if (!c.broken) return;
    // No other shield for this life, neither given nor picked up.
    fighter->SetShieldState("IronShield");
    EXPECT_FALSE(fighter->usingShield);
    DropItem* drop = SpawnDrop(ChooseKind::Shield, "IronShield", From::Player, {30, 30});
    // The contact is delivered by a direct call, without a physics step. The refusal must not use
    // up the drop.
    fighter->OnPickUpContact(nullptr, drop->gameObject()->GetComponent<engine::Collider2D>());
    EXPECT_FALSE(fighter->usingShield);
    EXPECT_TRUE(drop->canUse);
}

// The cases lie around the life of 40: 39 leaves 1 and the shield holds, while 20, 19 and 1 break
// it with the last hit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShieldHitTest,
    ::testing::Values(ShieldHitCase{{39}, 1, false}, ShieldHitCase{{0}, 40, false},
                      ShieldHitCase{{40}, 0, true}, ShieldHitCase{{20, 19, 1}, 0, true},
                      ShieldHitCase{{55}, 0, true}, ShieldHitCase{{40, 5}, 0, true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

class ShieldTest : public EquipmentFixture {};

TEST_F(ShieldTest, ShieldWithoutARecordReportsIt) {
    People* fighter = SpawnFighter("Soldier", From::Player, 0);
    ASSERT_TRUE(fighter);
    fighter->SetShieldState("WoodShield");
    Shield* shield = fighter->usingShield.get();
    ASSERT_TRUE(shield);
    engine::LogCapture log;
    shield->Init(fighter, "Nothing", From::Player);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no shield record 'Nothing'"));
    EXPECT_EQ(shield->life, 40) << "the life it had stays";
}

}  // namespace
}  // namespace game::test
