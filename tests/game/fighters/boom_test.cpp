#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "game/core/map.h"
#include "game/fighters/boom.h"
#include "tests/game/fighters/bomb_fixture.h"

namespace game::test {
namespace {

using BoomTest = BombFixture;

TEST_F(BoomTest, ABombGoesOffByItselfOnlyInBattleWithAnOpponentInTriggerRange) {
    struct Case {
        const char* what;
        bool creature;  // a creature instead of a fighter
        From side;      // of what stands near the Player bomb
        float x;        // where it stands; the bomb lies at 0
        bool fighting;
        bool explodes;
    };
    const float trigger = Record("Bomb").TriggerRange;
    ASSERT_GT(trigger, 0.5f);
    const Case cases[] = {
        {"own fighter at the bomb, in battle", false, From::Player, 0.3f, true, false},
        {"opponent in range before the battle", false, From::Enemy, 0.5f, false, false},
        {"opponent out of range, in battle", false, From::Enemy, trigger + 1.0f, true, false},
        {"opponent in range, in battle", false, From::Enemy, 0.5f, true, true},
        {"own creature in range, in battle", true, From::Player, 0.5f, true, false},
        {"opposing creature in range, in battle", true, From::Enemy, 0.5f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set().isFighting = false;
        Boom* bomb = PlaceBomb("Bomb", From::Player, {0, 0.3f, 0});
        ASSERT_TRUE(bomb);
        engine::GameObject* near = nullptr;
        if (c.creature) {
            near = Creature(c.side, {c.x, 0.3f, 0})->gameObject();
        } else {
            People* fighter = Tough("Soldier", c.side, c.x);
            ASSERT_TRUE(fighter);
            near = fighter->gameObject();
        }
        Set().isFighting = c.fighting;
        engine::Ref<Boom> alive(bomb);
        const size_t sounds = BlastSounds();
        RunSeconds(1.0f);
        EXPECT_EQ(!alive, c.explodes);
        EXPECT_EQ(BlastSounds(), sounds + (c.explodes ? 1 : 0));
        if (alive) runtime->scene().DestroyImmediate(bomb->gameObject());
        runtime->scene().DestroyImmediate(near);
    }
}

// A bomb set up from a record the catalogue lacks says so and stays harmless.
TEST_F(BoomTest, ABombWithoutARecordIsReportedAndHarmless) {
    Boom* bomb = PlaceBomb("Bomb", From::Player, {0, 0.3f, 0});
    ASSERT_TRUE(bomb);
    // As made, before its first set-up.
    bomb->AtkRange = bomb->TriggerRange = 0;
    bomb->Power = 0;
    engine::LogCapture log;
    bomb->Init(From::Enemy, "Firecracker");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no bomb record 'Firecracker'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, bomb->gameObject()->name()));
    EXPECT_EQ(bomb->from, From::Enemy);
    EXPECT_EQ(bomb->Power, 0);
    People* player = Tough("Soldier", From::Player, 0.3f);
    ASSERT_TRUE(player);
    Set().isFighting = true;
    engine::Ref<Boom> alive(bomb);
    RunSeconds(0.5f);
    EXPECT_TRUE(alive) << "no trigger range";
    bomb->BoomSelf();
    RunFrames(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(player->Life, 100000) << "no blast radius";
}

// Each opponent in the blast loses Power once, through its first limb; every other limb in range
// is hit with power 0, so it is pushed and wounded too.
TEST_F(BoomTest, ABlastCostsEachOpponentPowerOnceAndHitsEveryLimbInRange) {
    const BoomConfig& record = Record("Bomb");
    People* atTheBomb = Tough("Soldier", From::Enemy, 0);
    People* beside = Tough("Knight", From::Enemy, 1.5f);
    People* friendly = Tough("Soldier", From::Player, -1.0f);
    People* outOfRange = Tough("Soldier", From::Enemy, record.AtkRange + 2.0f);
    ASSERT_TRUE(atTheBomb && beside && friendly && outOfRange);
    Boom* bomb = PlaceBomb("Bomb", From::Player, {0.2f, 0.3f, 0});
    ASSERT_TRUE(bomb);
    ASSERT_EQ(bomb->Power, record.Power);
    ASSERT_GT(bomb->Power, 0);
    Steps(10);
    recording->Clear();
    engine::Ref<Boom> alive(bomb);
    // A projectile's contact, before the battle: the plain bomb goes off all the same.
    bomb->BoomSelf();
    EXPECT_TRUE(bomb->isBoom);
    bomb->BoomSelf();  // exploded: ignored
    Steps(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(atTheBomb->Life, 100000 - record.Power);
    EXPECT_EQ(beside->Life, 100000 - record.Power);
    EXPECT_EQ(friendly->Life, 100000);
    EXPECT_EQ(outOfRange->Life, 100000);
    for (People* hit : {atTheBomb, beside}) {
        const int limbs = static_cast<int>(Limbs(hit).size());
        EXPECT_EQ(LimbsHit(hit), limbs) << "every limb of " << hit->gameObject()->name();
        for (Body* limb : Limbs(hit)) EXPECT_EQ(limb->hurtHits, 1) << "hit once";
    }
    EXPECT_EQ(LimbsHit(friendly), 0);
    EXPECT_EQ(LimbsHit(outOfRange), 0);
    EXPECT_EQ(Count(Set().matter->BoomEff_Url), 1u);
    EXPECT_EQ(BlastSounds(), 1u);
}

// A fighter's severed limb lying nearest the blast takes nothing, and does not spare its fighter
// the full hit.
TEST_F(BoomTest, ASeveredLimbNearerTheBlastDoesNotShieldItsFighter) {
    People* enemy = Tough("Soldier", From::Enemy, 1.5f);
    ASSERT_TRUE(enemy);
    Body* arm = nullptr;
    for (Body* limb : Limbs(enemy))
        if (limb->gameObject()->name() == "LowArm_L") arm = limb;
    ASSERT_TRUE(arm && arm->rg);
    arm->CutOff(arm->transform()->position());
    ASSERT_TRUE(arm->isCut);
    ASSERT_FALSE(enemy->isDie);
    Boom* bomb = PlaceBomb("Bomb", From::Player, {0, 0.3f, 0});
    ASSERT_TRUE(bomb);
    Steps(5);
    arm->rg->SetPosition({0.1f, 0.3f});
    bomb->BoomSelf();
    EXPECT_EQ(enemy->Life, 100000 - bomb->Power);
    EXPECT_EQ(arm->hurtHits, 2) << "a severed limb ignores hits";
}

TEST_F(BoomTest, ACreatureIsHitOncePerColliderInTheBlastAndOwnCreaturesAreSpared) {
    const BoomConfig& record = Record("Bomb");
    StandInAnimal* big = Creature(From::Enemy, {1, 0.5f, 0}, {{-0.3f, 0}, {0.3f, 0}});
    StandInAnimal* small = Creature(From::Enemy, {-1, 0.5f, 0});
    StandInAnimal* own = Creature(From::Player, {0.5f, 0.5f, 0});
    StandInAnimal* far = Creature(From::Enemy, {record.AtkRange + 1.5f, 0.5f, 0});
    // Shipped creatures, one collider each.
    ItemPlacer placer(playerNode, enemyNode);
    engine::GameObject* wolf = placer.Place(ChooseKind::Animal, "Wolf", From::Enemy, {2, 0.3f, 0});
    engine::GameObject* horse =
        placer.Place(ChooseKind::Animal, "Horse", From::Player, {-2, 0.3f, 0});
    ASSERT_TRUE(wolf && horse);
    People* enemyWolf = wolf->GetComponent<People>();
    People* ownHorse = horse->GetComponent<People>();
    ASSERT_TRUE(enemyWolf && ownHorse);
    ASSERT_GT(enemyWolf->Life, record.Power);
    const int wolfLife = enemyWolf->Life, horseLife = ownHorse->Life;
    Boom* bomb = PlaceBomb("Bomb", From::Player, {0, 0.3f, 0});
    ASSERT_TRUE(bomb);
    Steps(5);
    bomb->BoomSelf();
    Steps(1);
    EXPECT_EQ(enemyWolf->Life, wolfLife - record.Power);
    EXPECT_EQ(ownHorse->Life, horseLife);
    EXPECT_EQ(big->hits, 2);
    EXPECT_EQ(big->taken, 2 * record.Power);
    EXPECT_EQ(small->hits, 1);
    EXPECT_EQ(small->taken, record.Power);
    EXPECT_EQ(own->hits, 0);
    EXPECT_EQ(far->hits, 0);
}

// Bad content must not stop a blast: a tagged collider whose object lacks what the tag promises
// is passed over.
TEST_F(BoomTest, TaggedCollidersWithoutTheirComponentArePassedOver) {
    People* enemy = Tough("Soldier", From::Enemy, 1);
    ASSERT_TRUE(enemy);
    Block("BareLimb", GameConst::kLimbTag, GameConst::kLimbLayer, {-0.5f, 0.5f, 0}, {0.3f, 0.3f});
    Block("BareCreature", GameConst::kCreatureTag, GameConst::kLimbLayer, {-0.8f, 0.5f, 0},
          {0.3f, 0.3f});
    Block("BareBomb", GameConst::kBombTag, GameConst::kBombLayer, {0.5f, 0.5f, 0}, {0.3f, 0.3f});
    Boom* bomb = PlaceBomb("Bomb", From::Player, {0, 0.3f, 0});
    ASSERT_TRUE(bomb);
    engine::Ref<Boom> alive(bomb);
    const int power = bomb->Power;
    bomb->BoomSelf();
    RunSeconds(1.5f);
    EXPECT_FALSE(alive);
    EXPECT_EQ(enemy->Life, 100000 - power);
    EXPECT_EQ(BlastSounds(), 1u) << "the bomb alone";
}

// The blast pushes every limb and, with each limb, the torso: a fighter standing on a bomb is
// thrown a few metres and stays on the map.
TEST_F(BoomTest, ABlastThrowsAFighterAFewMetresAndKeepsItOnTheMap) {
    struct Case {
        const char* what;
        const char* bomb;
        float offset;  // of the bomb from the fighter
        float minFlight;
    };
    const Case cases[] = {
        {"plain bomb at its feet", "Bomb", 0.0f, 0.5f},
        {"plain bomb beside it", "Bomb", -1.0f, 0.5f},
        {"strap-on bomb at its feet", "BodyBomb", 0.0f, 0.5f},
    };
    ASSERT_TRUE(manager()->nowMap);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        People* enemy = Tough("Soldier", From::Enemy, 0);
        ASSERT_TRUE(enemy);
        RunSeconds(0.5f);  // standing
        Boom* bomb = PlaceBomb(c.bomb, From::Player, {c.offset, 0.2f, 0});
        ASSERT_TRUE(bomb);
        Steps(1);
        bomb->BoomSelf();
        const float flight = FlightOnTheMap(enemy, 240);
        std::printf("[ measured ] %s: flight %.2f m\n", c.what, flight);
        EXPECT_GE(flight, c.minFlight);
        EXPECT_LE(flight, 8.0f);
        runtime->scene().DestroyImmediate(enemy->gameObject());
    }
}

}  // namespace
}  // namespace game::test
