#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "tests/game/fighters/weapon_fixture.h"

namespace game::test {
namespace {

// The walk of the fighter's hunt: toward the target while it is beyond the weapon's reach, and
// standing once it is within.
class ReachWalk : public engine::Component {
public:
    engine::Ref<People> self;
    engine::Ref<People> target;
    void FixedUpdate() override {
        People* me = self.get();
        People* other = target.get();
        if (!me || !other || !me->weaponConfig || !me->ani) return;
        const float gap = std::fabs(me->CenterPosition().x - other->CenterPosition().x);
        me->ani->SetFloat(GameConst::kAniWalk, gap > me->weaponConfig->AtkRange ? 1.0f : 0.0f);
    }
};

struct ReachCase {
    const char* weapon;
    bool bothWalk;  // else the enemy stands and only the player walks in
};

const ReachCase kReachCases[] = {{"Hand", true},   {"Hand", false},  {"Knife", true},
                                 {"Knife", false}, {"Spear", true},  {"Spear", false},
                                 {"Sword", true},  {"Sword", false}, {"Axe", true},
                                 {"Axe", false},   {"Hammer", true}, {"Hammer", false}};

class MeleeReachTest : public WeaponFixture, public ::testing::WithParamInterface<ReachCase> {
protected:
    void Walk(People* fighter, People* target) {
        auto* walk = runtime->scene().CreateGameObject("Walk")->AddComponent<ReachWalk>();
        walk->self.Reset(fighter);
        walk->target.Reset(target);
    }
    float Gap() const { return enemy->CenterPosition().x - player->CenterPosition().x; }
    // Runs until both fighters have stood still for 0.5 s; the closest chest gap meanwhile.
    float Settle() {
        float closest = Gap();
        float still = 0;
        for (float t = 0; t < 10 && still < 0.5f; t += 0.1f) {
            RunSeconds(0.1f);
            closest = std::min(closest, Gap());
            const bool standing = Speed(player) < 0.05f && Speed(enemy) < 0.05f &&
                                  player->ani->GetFloat(GameConst::kAniWalk) == 0;
            still = standing ? still + 0.1f : 0;
        }
        EXPECT_GE(still, 0.5f) << "the fighters never settled";
        return closest;
    }
    float Speed(People* fighter) const {
        return fighter->center ? std::fabs(fighter->center->velocity().x) : 0;
    }

    People* player = nullptr;
    People* enemy = nullptr;
};

// Fighters that walk up to each other stop face to face at their weapon's reach, and their
// first swing there hits.
TEST_P(MeleeReachTest, FightersSettleFaceToFaceAndTheFirstSwingHits) {
    const ReachCase& c = GetParam();
    player = SpawnFighter("Soldier", From::Player, -2.5f);
    enemy = SpawnFighter("Soldier", From::Enemy, 2.5f);
    ASSERT_TRUE(player && enemy);
    ASSERT_TRUE(Equip(player, c.weapon));
    ASSERT_TRUE(Equip(enemy, c.weapon));
    player->Life = enemy->Life = 10000;
    Walk(player, enemy);
    if (c.bothWalk) Walk(enemy, player);

    // Each swings in turn; a hit knocks its victim back, and the walk closes in again first.
    for (People* attacker : {player, enemy}) {
        People* victim = attacker == player ? enemy : player;
        SCOPED_TRACE(attacker == player ? "the player swings" : "the enemy swings");
        const float closest = Settle();
        const float settled = Gap();
        engine::Log::Info(std::string(c.weapon) + (c.bothWalk ? ", both walk" : ", one walks") +
                          ": settled chest gap " + std::to_string(settled) + " m, closest " +
                          std::to_string(closest) + " m, reach " +
                          std::to_string(player->weaponConfig->AtkRange) + " m");
        // Face to face: neither walked into or past the other, nor stopped beyond the reach.
        EXPECT_GT(closest, 0.3f);
        EXPECT_LE(settled, player->weaponConfig->AtkRange);
        const int before = victim->Life;
        PlayAttack(attacker);
        RunSeconds(1.0f);
        EXPECT_LT(victim->Life, before) << "the swing missed at " << settled << " m";
    }
}

std::string CaseName(const ::testing::TestParamInfo<ReachCase>& info) {
    return std::string(info.param.weapon) + (info.param.bothWalk ? "BothWalk" : "OneWalks");
}

INSTANTIATE_TEST_SUITE_P(ColdWeapons, MeleeReachTest, ::testing::ValuesIn(kReachCases), CaseName);

class MeleeReachCasesTest : public WeaponFixture {};

TEST_F(MeleeReachCasesTest, EveryColdWeaponOfTheCatalogueIsWalkedBothWays) {
    for (const WeaponConfig& weapon : Set().matter->allWeapon) {
        if (weapon.kind != WeaponKind::Cold) continue;
        for (bool both : {true, false}) {
            const bool listed = std::any_of(
                std::begin(kReachCases), std::end(kReachCases),
                [&](const auto& c) { return weapon.ID == c.weapon && c.bothWalk == both; });
            EXPECT_TRUE(listed) << weapon.ID << (both ? " both walk" : " one walks");
        }
    }
}

}  // namespace
}  // namespace game::test
