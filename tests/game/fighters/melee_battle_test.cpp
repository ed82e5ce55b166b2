#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/game/fighters/weapon_fixture.h"

namespace game::test {
namespace {

// Follows a fighter's approach up to its opponent's first loss of life: its attack decisions (its
// cool-down restarts) and the chest gap. It steps after both fighters.
class DuelProbe : public engine::Component {
public:
    engine::Ref<People> attacker;
    engine::Ref<People> victim;
    int attacks = 0;
    int attacksAtFirstHit = 0;
    float gapAtFirstHit = 0;
    float closest = 1e9f;
    void FixedUpdate() override {
        People* a = attacker.get();
        People* v = victim.get();
        if (!a || !v) return;
        if (a->AtkCD > lastCD_ + 1e-4f) ++attacks;
        lastCD_ = a->AtkCD;
        if (attacksAtFirstHit) return;
        const float gap = std::fabs(v->CenterPosition().x - a->CenterPosition().x);
        closest = std::min(closest, gap);
        if (v->Life < startLife_) {
            attacksAtFirstHit = attacks;
            gapAtFirstHit = gap;
        }
    }
    void Begin() {
        lastCD_ = attacker->AtkCD;
        startLife_ = victim->Life;
    }

private:
    float lastCD_ = 0;
    int startLife_ = 0;
};

// One probe per fighter, each watching its blows on the other.
std::vector<DuelProbe*> WatchDuel(engine::Scene& scene, People* player, People* enemy) {
    std::vector<DuelProbe*> probes;
    for (People* a : {player, enemy}) {
        auto* probe = scene.CreateGameObject("Probe")->AddComponent<DuelProbe>();
        probe->attacker.Reset(a);
        probe->victim.Reset(a == player ? enemy : player);
        probe->Begin();
        probes.push_back(probe);
    }
    return probes;
}

class MeleeBattleTest : public WeaponFixture, public ::testing::WithParamInterface<const char*> {};

// In a running battle two fighters holding the same blade walk at each other, stop face to face
// and each one's first swing hits the other.
TEST_P(MeleeBattleTest, FirstSwingOfEachFighterHits) {
    const std::string weapon = GetParam();
    People* player = SpawnFighter("Soldier", From::Player, -2.5f);
    People* enemy = SpawnFighter("Soldier", From::Enemy, 2.5f);
    ASSERT_TRUE(player && enemy);
    ASSERT_TRUE(Equip(player, weapon));
    ASSERT_TRUE(Equip(enemy, weapon));
    player->Life = enemy->Life = 10000;
    std::vector<DuelProbe*> probes = WatchDuel(runtime->scene(), player, enemy);
    Set().isFighting = true;
    RunSeconds(8);
    for (DuelProbe* probe : probes) {
        SCOPED_TRACE(probe->attacker->from == From::Player ? "the player" : "the enemy");
        engine::Log::Info(weapon + ": first hit at chest gap " +
                          std::to_string(probe->gapAtFirstHit) + " m, closest " +
                          std::to_string(probe->closest) + " m");
        EXPECT_GT(probe->closest, 0.3f) << "walked into the other before the first hit";
        EXPECT_GE(probe->attacks, 1);
        EXPECT_EQ(probe->attacksAtFirstHit, 1) << "the first swing missed";
    }
}

INSTANTIATE_TEST_SUITE_P(ColdWeapons, MeleeBattleTest,
                         ::testing::Values("Hand", "Knife", "Spear", "Sword", "Axe", "Hammer"));

struct ChestToChestCase {
    const char* weapon;
    float gap;  // between the torsos where they are placed
};

class ChestToChestTest : public WeaponFixture,
                         public ::testing::WithParamInterface<ChestToChestCase> {};

// Two fighters that end up chest to chest, closer than their blades can strike (fighters pass
// through each other), part in a running battle and each strikes the other within a few seconds.
TEST_P(ChestToChestTest, FightersTooCloseToStrikePartAndStrike) {
    const ChestToChestCase& c = GetParam();
    People* player = SpawnFighter("Soldier", From::Player, -c.gap / 2);
    People* enemy = SpawnFighter("Soldier", From::Enemy, c.gap / 2);
    ASSERT_TRUE(player && enemy);
    ASSERT_TRUE(Equip(player, c.weapon));
    ASSERT_TRUE(Equip(enemy, c.weapon));
    player->Life = enemy->Life = 10000;
    RunSeconds(0.5f);
    std::vector<DuelProbe*> probes = WatchDuel(runtime->scene(), player, enemy);
    Set().isFighting = true;
    RunSeconds(5);
    for (DuelProbe* probe : probes) {
        SCOPED_TRACE(probe->attacker->from == From::Player ? "the player" : "the enemy");
        EXPECT_GT(probe->attacksAtFirstHit, 0)
            << c.weapon << " from " << c.gap << " m: no blow landed in 5 s, closest "
            << probe->closest << " m";
    }
}

INSTANTIATE_TEST_SUITE_P(
    ColdWeapons, ChestToChestTest,
    ::testing::Values(ChestToChestCase{"Hand", 0}, ChestToChestCase{"Hand", 0.1f},
                      ChestToChestCase{"Knife", 0.1f}, ChestToChestCase{"Spear", 0.3f},
                      ChestToChestCase{"Spear", 0.5f}, ChestToChestCase{"Axe", 0.15f},
                      ChestToChestCase{"Hammer", 0.15f}),
    [](const auto& info) {
        return std::string(info.param.weapon) + "Case" + std::to_string(info.index);
    });

}  // namespace
}  // namespace game::test
