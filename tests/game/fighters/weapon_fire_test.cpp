#include <string>
#include <vector>

#include "game/fighters/weapon_fire.h"
#include "tests/game/fighters/weapon_fixture.h"

namespace game::test {
namespace {

// Records a fighter's life at the end of every physics step (it steps after the weapons made
// before it).
class LifeProbe : public engine::Component {
public:
    engine::Ref<People> fighter;
    std::vector<int> lives;
    void FixedUpdate() override {
        if (People* f = fighter.get()) lives.push_back(f->Life);
    }
};

class WeaponFireTest : public WeaponFixture {};

TEST_F(WeaponFireTest, FlameBurnsEachOpponentOncePerTickUntilItEnds) {
    People* holder = SpawnFighter("Soldier", From::Player, -8);
    People* victim = SpawnFighter("Soldier", From::Enemy, 0);
    People* friendly = SpawnFighter("Soldier", From::Player, 0.2f);
    ASSERT_TRUE(holder && victim && friendly);
    auto* flamer = dynamic_cast<Weapon_Fire*>(Equip(holder, "Flamer"));
    ASSERT_TRUE(flamer && flamer->checkPos);
    // Held free at mid height, with the burn centre over the victim: every limb of both fighters
    // lies inside the circle.
    flamer->transform()->SetParent(nullptr);
    flamer->transform()->SetPosition(engine::Vector3(-2, 0.9f, 0));
    flamer->transform()->SetRotation(engine::Quaternion::Identity());
    ASSERT_NEAR(flamer->checkPos->position().x, 0, 1e-4);
    auto* probe = runtime->scene().CreateGameObject("Probe")->AddComponent<LifeProbe>();
    probe->fighter.Reset(victim);
    const int full = victim->Life;
    const int power = holder->weaponConfig->Power;

    flamer->SetAtk(true);
    RunFrames(1);
    // The end of the attack animation does not put the flame out.
    flamer->SetAtk(false);
    RunSeconds(flamer->FireTime + 0.5f);

    std::vector<size_t> ticks;
    for (size_t i = 0; i < probe->lives.size(); ++i)
        if (probe->lives[i] != (i ? probe->lives[i - 1] : full)) ticks.push_back(i);
    // The first tick comes on the second step, then one every 0.5 s while the flame lasts.
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_EQ(ticks[0], 1u);
    const float step = engine::Time::fixedDeltaTime();
    EXPECT_NEAR((ticks[1] - ticks[0]) * step, 0.5f, step * 1.01f);
    for (size_t tick = 0; tick < ticks.size(); ++tick)
        EXPECT_EQ(probe->lives[ticks[tick]], full - static_cast<int>(tick + 1) * power);
    EXPECT_FALSE(flamer->isFiring);
    EXPECT_EQ(friendly->Life, full);
}

class WeaponFireReachTest : public WeaponFixture, public ::testing::WithParamInterface<From> {};

// At the flamer's reach, the burn reaches the fighter it was aimed at, whichever way it faces.
TEST_P(WeaponFireReachTest, FlameAimedInTheShootingPoseBurnsTheOpponentAtReach) {
    const From side = GetParam();
    const float reach = Set().matter->GetWeapon("Flamer")->AtkRange;
    const float at = side == From::Player ? -reach / 2 : reach / 2;
    People* holder = SpawnFighter("Soldier", side, at);
    People* victim =
        SpawnFighter("Soldier", side == From::Player ? From::Enemy : From::Player, -at);
    ASSERT_TRUE(holder && victim);
    ASSERT_TRUE(Equip(holder, "Flamer"));
    RunSeconds(0.5f);
    const int full = victim->Life;
    PlayAttack(holder);
    RunSeconds(1.5f);
    EXPECT_LT(victim->Life, full);
}

INSTANTIATE_TEST_SUITE_P(Facings, WeaponFireReachTest, ::testing::Values(From::Player, From::Enemy),
                         [](const auto& info) {
                             return std::string(info.param == From::Player ? "FacingRight"
                                                                           : "FacingLeft");
                         });

}  // namespace
}  // namespace game::test
