/*
 * Fires rockets at fighters, a shield and a creature and checks whom the blast harms, how often,
 * and what a rocket passes through. Rockets fly straight along +x, so a target's x position sets
 * the order in which it is met. Damage is read as the difference in life around a stretch of
 * simulated time, and the number of effects and sounds tells one blast from several. The last test
 * measures how far a blast throws a fighter and needs the current map that the fixture's SetUp
 * provides.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/core/map.h"
#include "game/fighters/shell_rpg.h"
#include "tests/game/fighters/shell_fixture.h"

namespace game::test {
namespace {

class ShellRpgTest : public ShellFixture {
protected:
    size_t Plays(const std::string& clip) {
        return static_cast<size_t>(
            std::count_if(recording->records().begin(), recording->records().end(),
                          [&clip](const engine::AudioRecord& r) {
                              return r.kind == engine::AudioRecord::Kind::Play && r.clip == clip;
                          }));
    }
    // Returned by reference from the match settings, so the tests follow whatever clip is
    // configured there.
    const std::string& BlastSound() { return Set().matter->RPGBoomAudio_Url; }
};

TEST_F(ShellRpgTest, ABlastOnAShieldHitsEveryOpponentInRangeOnceButNotTheShield) {
    // Along the flight path come the friendly at 1.5, the shield at 2.5, then the opponents at 3
    // and 3.8. The rocket must pass the friendly and burst on the shield, with both near opponents
    // inside its radius.
    People* near = SpawnFighter("Soldier", From::Enemy, 3);
    People* far = SpawnFighter("Soldier", From::Enemy, 3.8f);
    People* friendly = SpawnFighter("Soldier", From::Player, 1.5f);
    People* outOfRange = SpawnFighter("Soldier", From::Enemy, 9);
    ASSERT_TRUE(near && far && friendly && outOfRange);
    const int nearLife = near->Life, farLife = far->Life, friendLife = friendly->Life,
              outLife = outOfRange->Life;
    const float chest = near->CenterPosition().y;
    engine::GameObject* go = Block("EnemyShield", GameConst::kShieldTag, GameConst::kHeldLayer,
                                   {2.5f, chest, 0}, {0.1f, 0.6f}, true);
    auto* shield = go->AddComponent<Shield>();
    // The side must be set by hand, because the rocket ignores what belongs to its own.
    shield->from = From::Enemy;
    shield->life = 50;
    recording->Clear();
    auto* rocket = Fire<Shell_RPG>("Shell_Rocket", {0, chest, 0}, Toward(1), From::Player, 40);
    ASSERT_TRUE(rocket);
    // Checks the layout itself: the last fighter stands 6.5 from the shield, so a larger blast
    // radius would make the out-of-range check meaningless.
    ASSERT_LT(rocket->powerDis, 9 - 2.5f);
    engine::Ref<Shell_RPG> alive(rocket);
    RunSeconds(1.0f);
    EXPECT_FALSE(alive);
    // Exactly one share of 40, although a fighter has many limbs within the blast. The farther
    // opponent loses the same amount, so distance does not weaken it.
    EXPECT_EQ(near->Life, nearLife - 40);
    EXPECT_EQ(far->Life, farLife - 40);
    EXPECT_EQ(friendly->Life, friendLife);
    EXPECT_EQ(outOfRange->Life, outLife);
    // The shield sets the blast off but pays nothing for it.
    EXPECT_EQ(shield->life, 50);
    EXPECT_EQ(Count("Eff_RPGBoom"), 1u);
    EXPECT_EQ(Plays(BlastSound()), 1u);
}

TEST_F(ShellRpgTest, ARocketOverlappingSeveralLimbsBlastsOnce) {
    People* enemy = SpawnFighter("Soldier", From::Enemy, 3);
    ASSERT_TRUE(enemy);
    const int life = enemy->Life;
    // Made inside the fighter: its first move meets many limbs at once.
    Fire<Shell_RPG>("Shell_Rocket", {3, enemy->CenterPosition().y - 0.3f, 0}, Toward(1),
                    From::Player, 30);
    RunSeconds(1.0f);
    // Two limbs counted separately would cost 60; the loss must stay at 30.
    EXPECT_EQ(enemy->Life, life - 30);
    EXPECT_EQ(Count("Eff_RPGBoom"), 1u);
}

TEST_F(ShellRpgTest, ARocketIntoACreatureHitsOnlyTheCreature) {
    People* enemy = SpawnFighter("Soldier", From::Enemy, 3.5f);
    ASSERT_TRUE(enemy);
    const int life = enemy->Life;
    const float chest = enemy->CenterPosition().y;
    // The creature's box spans 2.1 to 2.9 and so shields nobody by distance: the fighter at 3.5 is
    // close behind, and its unchanged life shows that this hit has no area damage.
    engine::GameObject* go = Block("Wolf", GameConst::kCreatureTag, GameConst::kLimbLayer,
                                   {2.5f, chest, 0}, {0.8f, 0.8f});
    auto* creature = go->AddComponent<StandInAnimal>();
    creature->from = From::Enemy;
    Fire<Shell_RPG>("Shell_Rocket", {0, chest, 0}, Toward(1), From::Player, 25);
    RunSeconds(1.0f);
    // The count and the sum are both checked, since 25 in total could also come from several
    // smaller hits.
    EXPECT_EQ(creature->hits, 1);
    EXPECT_EQ(creature->taken, 25);
    EXPECT_EQ(enemy->Life, life);
    EXPECT_EQ(Count("Eff_RPGBoom"), 1u);
}

TEST_F(ShellRpgTest, ARocketFliesOnThroughItsOwnSideAndTheGround) {
    People* friendly = SpawnFighter("Soldier", From::Player, 2);
    ASSERT_TRUE(friendly);
    const float chest = friendly->CenterPosition().y;
    // Spans 3.75 to 4.25 at the rocket's height, so reaching x > 5 means it went through both the
    // friendly and the ground.
    Block("Ledge", GameConst::kGroundTag, GameConst::kGroundLayer, {4, chest, 0}, {0.5f, 0.5f});
    auto* rocket = Fire<Shell_RPG>("Shell_Rocket", {0, chest, 0}, Toward(1), From::Player);
    ASSERT_TRUE(rocket);
    RunSeconds(0.8f);
    ASSERT_TRUE(engine::Ref<Shell_RPG>(rocket));
    EXPECT_GT(rocket->transform()->position().x, 5);
    // Not spent means the rocket could still strike an opponent farther on.
    EXPECT_FALSE(rocket->spent);
}

// A fighter struck by a rocket is thrown a few metres and stays on the map.
TEST_F(ShellRpgTest, ABlastThrowsARealFighterAFewMetresAndKeepsItOnTheMap) {
    // The two rows differ in where the rocket starts. At -1.5 it comes from the side and must
    // throw the fighter at least 0.5; at 0 it starts at the torso's centre, where no minimum is
    // demanded and the upper limit is what counts.
    struct Case {
        const char* what;
        float startOffset;  // rocket start, from the torso
        float minFlight;
    };
    const Case cases[] = {
        {"struck from the side", -1.5f, 0.5f},
        {"blast at the torso's centre", 0.0f, 0.0f},
    };
    ASSERT_TRUE(manager()->nowMap);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        People* enemy = SpawnFighter("Soldier", From::Enemy, 0);
        ASSERT_TRUE(enemy);
        // Far more than the rocket's power of 10, so a living fighter is measured and not a dying
        // one.
        enemy->Life = 100000;
        RunSeconds(0.5f);  // standing
        // Read after the fighter has settled, so the rocket is placed relative to where the torso
        // really is.
        const engine::Vector2 start = enemy->CenterPosition();
        engine::Ref<Shell_RPG> rocket(Fire<Shell_RPG>(
            "Shell_Rocket", {start.x + c.startOffset, start.y, 0}, Toward(1), From::Player, 10));
        const float flight = FlightOnTheMap(enemy, 240);
        std::printf("[ measured ] %s: flight %.2f m\n", c.what, flight);
        EXPECT_GE(flight, c.minFlight);
        EXPECT_LE(flight, 8.0f);
        EXPECT_FALSE(rocket) << "it struck";
        // Removed at once, because the next row spawns its fighter at the same spot and a leftover
        // one would take part in the blast.
        runtime->scene().DestroyImmediate(enemy->gameObject());
    }
}

}  // namespace
}  // namespace game::test
