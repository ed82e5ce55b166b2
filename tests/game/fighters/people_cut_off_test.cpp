#include <string>
#include <vector>

#include "engine/core/type_builder.h"
#include "game/fighters/body.h"
#include "game/fighters/weapon_f.h"
#include "tests/game/fighters/equipment_fixture.h"

namespace game::test {
namespace {

// A held weapon that lists what its fighter asks of it.
class SpyWeapon : public Weapon_F {
public:
    std::vector<bool> calls;
    void SetAtk(bool isAtk) override { calls.push_back(isAtk); }
};

class PeopleCutOffTest : public EquipmentFixture {
protected:
    Body* Limb(People* fighter, const std::string& name) {
        engine::Transform* limb = fighter->transform()->Find(name);
        return limb ? limb->gameObject()->GetComponent<Body>() : nullptr;
    }
    // Two hits sever an arm or a leg.
    void Sever(Body* limb) {
        const engine::Vector3 from = limb->transform()->position() + engine::Vector3(1, 0, 0);
        limb->HitMe(1, from, 0, false);
        limb->HitMe(1, from, 0, false);
        ASSERT_TRUE(limb->isCut) << limb->gameObject()->name();
    }
};

TEST_F(PeopleCutOffTest, AtkAndDoneReachTheWeaponOnlyWhileTheRightArmHolds) {
    engine::RegisterComponent<SpyWeapon>("SpyWeapon").Base<Weapon_F>();
    People* fighter = SpawnFighter("Soldier", From::Player, 0);
    ASSERT_TRUE(fighter);
    fighter->Life = 1000;
    auto* spy = fighter->WeaponNode->gameObject()->AddComponent<SpyWeapon>();
    fighter->usingWeapon.Reset(spy);
    fighter->Atk();
    fighter->Done();
    EXPECT_EQ(spy->calls, (std::vector<bool>{true, false}));
    Sever(Limb(fighter, "LowArm_R"));
    fighter->Atk();
    fighter->Done();
    EXPECT_EQ(spy->calls.size(), 2u) << "nothing after the right arm is cut";
    EXPECT_FALSE(fighter->isDie);
}

struct LimbCase {
    const char* limb;
    bool dies;
    bool keepsWeapon;
};

class LethalLimbTest : public PeopleCutOffTest, public ::testing::WithParamInterface<LimbCase> {};

TEST_P(LethalLimbTest, LosingALimbKillsOrDisarmsByName) {
    const LimbCase& c = GetParam();
    People* fighter = SpawnFighter("Soldier", From::Enemy, 0);
    ASSERT_TRUE(fighter);
    fighter->Life = 1000;
    Body* limb = Limb(fighter, c.limb);
    ASSERT_TRUE(limb) << c.limb;
    Sever(limb);
    EXPECT_EQ(fighter->isDie, c.dies) << c.limb;
    EXPECT_EQ(fighter->canUseWeapon, c.keepsWeapon) << c.limb;
    EXPECT_EQ(manager()->allEnemy.empty(), c.dies) << c.limb;
}

INSTANTIATE_TEST_SUITE_P(
    Limbs, LethalLimbTest,
    ::testing::Values(LimbCase{"Shin_L", true, true}, LimbCase{"Shin_R", true, true},
                      LimbCase{"Thigh_L", false, true}, LimbCase{"Thigh_R", false, true},
                      LimbCase{"UpArm_R", true, false}, LimbCase{"LowArm_R", false, false},
                      LimbCase{"UpArm_L", false, true}, LimbCase{"LowArm_L", false, true}),
    [](const auto& info) { return std::string(info.param.limb); });

}  // namespace
}  // namespace game::test
