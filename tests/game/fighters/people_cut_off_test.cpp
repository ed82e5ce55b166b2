/*
 * Cuts limbs off a spawned fighter and checks what the loss does to its swings, stance, pick-ups,
 * weapon use and life. The tests look a limb up by its node name, sever it with two one-point hits
 * and then read the fighter's state, mostly without running the simulation in between. Where
 * swings matter, a recording weapon takes the place of the held one, so the order of its calls
 * shows when a swing began and ended. The parameterized suites go through single limbs and ordered
 * losses of several.
 */
#include <string>
#include <vector>

#include "engine/core/template.h"
#include "engine/core/type_builder.h"
#include "game/core/resource_manager.h"
#include "game/fighters/body.h"
#include "game/fighters/drop_item.h"
#include "game/fighters/weapon_f.h"
#include "tests/game/fighters/equipment_fixture.h"

namespace game::test {
namespace {

// A held weapon that lists what its fighter asks of it.
class SpyWeapon : public Weapon_F {
public:
    // In order of arrival: true where a swing starts, false where it ends.
    std::vector<bool> calls;
    void SetAtk(bool isAtk) override { calls.push_back(isAtk); }
};

class PeopleCutOffTest : public EquipmentFixture {
protected:
    // Null when the fighter has no node of that name or the node carries no Body, so a misspelt
    // name shows up as a null pointer.
    Body* Limb(People* fighter, const std::string& name) {
        engine::Transform* limb = fighter->transform()->Find(name);
        return limb ? limb->gameObject()->GetComponent<Body>() : nullptr;
    }
    // Two hits sever an arm or a leg.
    void Sever(Body* limb) {
        // The hits cost the fighter one life each, so a cut takes 2 in all. Tests that sever limbs
        // first raise Life to 1000, which leaves the loss of the limb as the only possible cause
        // of death.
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
    fighter->Atk();
    // No Done() is called for this second swing, so the fourth entry, false, can only come from
    // the cut itself.
    Sever(Limb(fighter, "LowArm_R"));
    EXPECT_EQ(spy->calls, (std::vector<bool>{true, false, true, false}))
        << "the swing under way ends with the arm";
    fighter->Atk();
    fighter->Done();
    EXPECT_EQ(spy->calls.size(), 4u) << "nothing after the right arm is cut";
    EXPECT_FALSE(fighter->isDie);
}

TEST_F(PeopleCutOffTest, ASwingUnderWayEndsWhenTheFighterDies) {
    engine::RegisterComponent<SpyWeapon>("SpyWeapon").Base<Weapon_F>();
    People* fighter = SpawnFighter("Soldier", From::Player, 0);
    ASSERT_TRUE(fighter);
    auto* spy = fighter->WeaponNode->gameObject()->AddComponent<SpyWeapon>();
    fighter->usingWeapon.Reset(spy);
    fighter->Atk();
    // One hit for the whole remaining life kills without severing anything, so the closing false
    // comes from the death.
    fighter->HitMe(fighter->Life);
    ASSERT_TRUE(fighter->isDie);
    EXPECT_EQ(spy->calls, (std::vector<bool>{true, false}));
}

bool InRagdoll(People* fighter, Body* limb) {
    // Compares identity, not names: the ragdoll lists the limb objects that the bodies point to.
    for (const auto& l : fighter->RC->ragdollLimbs)
        if (l.get() == limb->limb.get()) return true;
    return false;
}

// A severed thigh takes its shin with it: neither stands, walks or probes the ground for the
// fighter, while the other leg goes on as before.
TEST_F(PeopleCutOffTest, ALimbHangingFromASeveredOneFallsWithIt) {
    People* fighter = SpawnFighter("Soldier", From::Player, 0);
    ASSERT_TRUE(fighter);
    fighter->Life = 1000;
    Body* thigh = Limb(fighter, "Thigh_L");
    Body* shin = Limb(fighter, "Shin_L");
    Body* otherShin = Limb(fighter, "Shin_R");
    ASSERT_TRUE(thigh && shin && otherShin);
    // Holds before the cut, so that the false expected below is a change and not the shin's usual
    // state.
    ASSERT_TRUE(shin->limb->isActiveGroundDetection);
    Sever(thigh);
    EXPECT_FALSE(InRagdoll(fighter, thigh));
    EXPECT_FALSE(InRagdoll(fighter, shin));
    EXPECT_FALSE(shin->limb->isMuscleActive);
    EXPECT_FALSE(shin->limb->isActiveGroundDetection);
    EXPECT_FALSE(shin->isCut) << "only the severed limb ignores hits";
    EXPECT_TRUE(InRagdoll(fighter, otherShin));
    EXPECT_TRUE(otherShin->limb->isMuscleActive);
    EXPECT_TRUE(otherShin->limb->isActiveGroundDetection);
    // Gives the loose shin time to drop and lie on the ground, where it could report contact.
    RunSeconds(1);
    EXPECT_FALSE(shin->limb->isGrounded) << "a fallen shin on the ground grounds nobody";
}

// A limb that fell off still touches things, but takes no pick-up for its fighter.
TEST_F(PeopleCutOffTest, AFallenLimbTakesNoPickUp) {
    People* fighter = SpawnFighter("Soldier", From::Player, 0);
    ASSERT_TRUE(fighter);
    fighter->Life = 1000;
    auto tpl = ResourceManager::Instance()->LoadRes<engine::Template>("Drop_Knife");
    ASSERT_TRUE(tpl);
    // Placed 20 units to the side of the fighter; the contacts are passed in by hand below.
    engine::Ref<engine::GameObject> drop = runtime->scene().Instantiate(
        *tpl, engine::Vector3(20, 5, 0), engine::Quaternion::Identity(), playerNode);
    ASSERT_TRUE(drop);
    drop->GetComponent<DropItem>()->From = From::Player;
    engine::Collider2D* trigger = drop->GetComponent<engine::Collider2D>();
    ASSERT_TRUE(trigger);
    Body* arm = Limb(fighter, "UpArm_L");
    Sever(arm);
    fighter->OnPickUpContact(arm->limb.get(), trigger);
    EXPECT_EQ(fighter->usingWeaponID, GameConst::kDefaultWeaponID);
    // The same trigger offered through an attached limb is taken, which shows that the refusal
    // above was due to the severed arm and not to the drop.
    fighter->OnPickUpContact(Limb(fighter, "Head")->limb.get(), trigger);
    EXPECT_EQ(fighter->usingWeaponID, "Knife");
}

// Death and weapon use are separate outcomes: a lost shin kills yet leaves canUseWeapon true,
// while LowArm_R disarms a fighter that lives on.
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
    // The fighter is the only enemy spawned, so the list is empty exactly when its death has
    // removed it.
    EXPECT_EQ(manager()->allEnemy.empty(), c.dies) << c.limb;
}

INSTANTIATE_TEST_SUITE_P(
    Limbs, LethalLimbTest,
    ::testing::Values(LimbCase{"Shin_L", true, true}, LimbCase{"Shin_R", true, true},
                      LimbCase{"Thigh_L", false, true}, LimbCase{"Thigh_R", false, true},
                      LimbCase{"UpArm_R", true, false}, LimbCase{"LowArm_R", false, false},
                      LimbCase{"UpArm_L", false, true}, LimbCase{"LowArm_L", false, true}),
    [](const auto& info) { return std::string(info.param.limb); });

struct LegLossCase {
    std::vector<const char*> limbs;  // severed in this order
    bool dies;                       // at the last of them, and not before
};

class LegLossTest : public PeopleCutOffTest, public ::testing::WithParamInterface<LegLossCase> {};

// A fighter left with no leg to stand on (each thigh took its shin with it) could never walk
// again, so it dies then; one leg still carries it.
TEST_P(LegLossTest, AFighterWithNoLegLeftToStandOnDies) {
    const LegLossCase& c = GetParam();
    People* fighter = SpawnFighter("Soldier", From::Enemy, 0);
    ASSERT_TRUE(fighter);
    fighter->Life = 1000;
    for (size_t i = 0; i < c.limbs.size(); ++i) {
        SCOPED_TRACE(c.limbs[i]);
        // Checked before each cut: with Thigh_L then Thigh_R, a death at the first thigh stops the
        // test here instead of passing as the expected one.
        ASSERT_FALSE(fighter->isDie) << "dead before its last limb was lost";
        Body* limb = Limb(fighter, c.limbs[i]);
        ASSERT_TRUE(limb);
        Sever(limb);
    }
    EXPECT_EQ(fighter->isDie, c.dies);
    EXPECT_EQ(manager()->allEnemy.empty(), c.dies);
    // Two thighs leave 1000 - 4 = 996 and three limbs 994, even for a fighter that died. The cast
    // keeps the arithmetic signed, like Life.
    EXPECT_EQ(fighter->Life, 1000 - 2 * static_cast<int>(c.limbs.size()))
        << "the loss kills; it costs no life of its own";
}

// Both thigh orders are listed because either leg may be the last; the other cases pair one lost
// thigh with lost arms, which must not count as legs.
INSTANTIATE_TEST_SUITE_P(Legs, LegLossTest,
                         ::testing::Values(LegLossCase{{"Thigh_L", "Thigh_R"}, true},
                                           LegLossCase{{"Thigh_R", "Thigh_L"}, true},
                                           LegLossCase{{"Thigh_L", "UpArm_L", "LowArm_L"}, false},
                                           LegLossCase{{"Thigh_R", "LowArm_R"}, false}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace game::test
