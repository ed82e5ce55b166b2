/*
 * Tests the dragon's breath effect against its facing, its attack animation and its death. The
 * breath is a particle system held in Eff: its rotation follows the facing, the animation's blow
 * event starts it and the attack's end event stops it. Some tests let a battle run in fixed steps
 * so that the dragon finds its target and attacks; others call the event receiver directly.
 * Dragon() spawns and settles the creature, and the battle begins only once a test sets
 * isFighting.
 */
#include <string>

#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "tests/game/creatures/creature_fixture.h"

namespace game::test {
namespace {

class AnimalDragonTest : public CreatureFixture {
protected:
    // May return null, so callers check the result first. The inner check is an EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    Animal_Dragon* Dragon(From side = From::Player, float x = 0) {
        Animal_Dragon* dragon = SpawnCreature<Animal_Dragon>(kDrake, side, x);
        if (dragon) {
            EXPECT_TRUE(dragon->Eff) << "the shipped dragon breathes";
        }
        Settle();
        return dragon;
    }
    static float BreathTurn(const Animal_Dragon* dragon) {
        // The turn is read relative to the parent: 180 degrees means breathing right and 0 means
        // left.
        return dragon->Eff->transform()->localEulerAngles().z;
    }
    static bool Breathing(const Animal_Dragon* dragon) { return dragon->Eff->isPlaying(); }
};

TEST_F(AnimalDragonTest, BreathTurnsWithTheFacing) {
    Animal_Dragon* player = Dragon(From::Player, -3);
    Animal_Dragon* enemy = Dragon(From::Enemy, 3);
    ASSERT_TRUE(player && enemy);
    EXPECT_LT(AngleGap(BreathTurn(player), 180), 0.01f) << "facing right";
    EXPECT_LT(AngleGap(BreathTurn(enemy), 0), 0.01f) << "facing left";
    ExpectScale(*player->allNode, {-1.3f, 1.3f, 1.3f}, "the dragon mirrors as a creature does");
    player->SetLookFor(LookForword::Left);
    EXPECT_LT(AngleGap(BreathTurn(player), 0), 0.01f);
    enemy->SetLookFor(LookForword::Right);
    EXPECT_LT(AngleGap(BreathTurn(enemy), 180), 0.01f);

    // In a battle it turns as the dragon turns to its target.
    People* behind = Opponent(From::Enemy, player->CenterPosition() + engine::Vector2(2, 0));
    // The player's dragon was last turned left and the opponent stands 2 units to its right, so it
    // has to turn for the checks below.
    Set().isFighting = true;
    Steps(2);
    ASSERT_EQ(player->AtkTarget.get(), behind);
    EXPECT_EQ(player->lookFor, LookForword::Right);
    EXPECT_LT(AngleGap(BreathTurn(player), 180), 0.01f);
}

// The flames themselves leave toward the side the dragon faces, for either facing.
TEST_F(AnimalDragonTest, BreathFlamesFlyTowardTheFacing) {
    struct FacingCase {
        LookForword facing;
        float sign;  // +1 right, -1 left
    };
    for (const FacingCase& c :
         {FacingCase{LookForword::Right, 1}, FacingCase{LookForword::Left, -1}}) {
        SCOPED_TRACE(c.sign > 0 ? "facing right" : "facing left");
        Animal_Dragon* dragon = Dragon(From::Player, 0);
        ASSERT_TRUE(dragon);
        dragon->SetLookFor(c.facing);
        engine::ParticleSystem* breath = dragon->Eff.get();
        breath->Play();
        RunSeconds(0.2f);
        ASSERT_GT(breath->particleCount(), 0) << "the breath emits";
        float sumX = 0;
        for (const engine::ParticleSystem::Particle& p : breath->particles()) {
            // Particles simulated in local space store local velocities, which must be turned into
            // world directions before their x can be compared with the facing.
            const engine::Vector3 v = breath->worldSpace
                                          ? p.velocity
                                          : breath->transform()->TransformDirection(p.velocity);
            sumX += v.x;
        }
        // The sign makes one check serve both sides: facing left, a sum of -12 times -1 gives 12,
        // which passes.
        EXPECT_GT(sumX * c.sign, 0) << "mean flame velocity x " << sumX / breath->particleCount();
        // Removes this dragon before the next pass spawns another at the same place.
        runtime->scene().Destroy(dragon->gameObject());
        RunSeconds(0.1f);
    }
}

TEST_F(AnimalDragonTest, BreathPlaysAtEveryBlowAndStopsOnlyAtTheEndOfTheAttack) {
    Animal_Dragon* dragon = Dragon();
    ASSERT_TRUE(dragon);
    People* enemy = Opponent(From::Enemy, dragon->CenterPosition() + engine::Vector2(2, 0));
    EXPECT_FALSE(Breathing(dragon));
    Set().isFighting = true;
    const float frame = engine::Time::fixedDeltaTime();

    // Two attacks 2 s apart: the breath starts with each blow and lasts until the attack ends.
    int blows = 0;
    float started = -1;
    for (float t = 0; t < 4.0f; t += frame) {
        // Life and breath are sampled before the step, so a blow and the start or stop of the
        // breath can be seen as changes within that one step.
        const int lifeBefore = enemy->Life;
        const bool was = Breathing(dragon);
        Steps(1);
        const bool hit = enemy->Life < lifeBefore;
        if (hit) {
            ++blows;
            EXPECT_TRUE(Breathing(dragon)) << "breath with blow " << blows;
            EXPECT_FALSE(was) << "the breath had stopped before blow " << blows;
            // Remembers the blow's time, from which the 0.36 s to the end of the breath is
            // measured.
            started = t;
        }
        if (was && !Breathing(dragon)) {
            // The clip's end event comes 0.36 s after its blow.
            EXPECT_NEAR(t - started, 0.36f, 0.03f) << "blow " << blows;
        }
    }
    EXPECT_EQ(blows, 2);
    // The opponent starts with 1000 life, and each of the two blows takes exactly the dragon's
    // power.
    EXPECT_EQ(enemy->Life, 1000 - 2 * dragon->power);
}

TEST_F(AnimalDragonTest, BreathPlaysAtTheEventAlsoWithoutATarget) {
    Animal_Dragon* dragon = Dragon();
    ASSERT_TRUE(dragon);
    Set().isFighting = true;
    Steps(2);
    ASSERT_EQ(dragon->AtkTarget.get(), nullptr);
    // Triggered by hand, because a dragon without a target does not start an attack itself.
    dragon->ani->SetTrigger(GameConst::kAniAttack);
    // 0.45 s falls between the blow's event and the attack's end; the further 0.4 s reaches 0.85
    // s, past that end.
    RunSeconds(0.45f);
    EXPECT_TRUE(Breathing(dragon)) << "the blow's event breathes at nobody";
    RunSeconds(0.4f);
    EXPECT_FALSE(Breathing(dragon)) << "and the attack's end stops it";

    // From here the events are raised directly, Call for the blow and Done for the attack's end,
    // without waiting for the animation.
    dragon->aniS->Call();
    EXPECT_TRUE(Breathing(dragon));
    dragon->aniS->Call();
    EXPECT_TRUE(Breathing(dragon)) << "a second blow keeps breathing";
    dragon->aniS->Done();
    EXPECT_FALSE(Breathing(dragon));
}

TEST_F(AnimalDragonTest, DeadDragonNeitherBitesNorBreathes) {
    Animal_Dragon* dragon = Dragon();
    ASSERT_TRUE(dragon);
    People* enemy = Opponent(From::Enemy, dragon->CenterPosition() + engine::Vector2(2, 0));
    // The target is set by hand because no battle step runs here to find one. The blow's event
    // then arrives after the death and must have no effect.
    dragon->AtkTarget.Reset(enemy);
    dragon->Die();
    dragon->aniS->Call();
    EXPECT_FALSE(Breathing(dragon));
    EXPECT_EQ(enemy->Life, 1000);
}

}  // namespace
}  // namespace game::test
