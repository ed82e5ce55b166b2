#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "game/fighters/boom_fly.h"
#include "game/fighters/boom_gas.h"
#include "tests/game/fighters/bomb_fixture.h"

namespace game::test {
namespace {

using BoomKindsTest = BombFixture;

// Before the fight a gas bomb stays armed whatever hits it; in battle it goes off by itself, and
// its blast sets every limb it hits on fire.
TEST_F(BoomKindsTest, AGasBombHitBeforeTheFightStaysArmedAndLaterBurnsWhatItHits) {
    auto* bomb = PlaceBomb<Boom_Gas>("GasBomb", From::Player, {2, 0.3f, 0});
    ASSERT_TRUE(bomb);
    RunSeconds(0.5f);  // lying on the ground
    engine::Ref<Boom_Gas> alive(bomb);
    const engine::Vector3 at = bomb->transform()->position();
    engine::Ref<Shell> bullet(Fire("Shell_Bullet", {0, at.y, 0}, Toward(1), From::Enemy));
    ASSERT_TRUE(bullet);
    RunSeconds(0.5f);
    EXPECT_FALSE(bullet) << "it struck the bomb";
    ASSERT_TRUE(alive);
    EXPECT_FALSE(bomb->isBoom);
    EXPECT_EQ(BlastSounds(), 0u);

    People* enemy = Tough("Soldier", From::Enemy, 2.8f);
    ASSERT_TRUE(enemy);
    RunSeconds(0.5f);
    EXPECT_TRUE(alive) << "no trigger before the fight either";
    Set().isFighting = true;
    Steps(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(enemy->Life, 100000 - Record("GasBomb").Power);
    EXPECT_EQ(Count(Set().matter->boomGasEff_Url), 1u);
    EXPECT_EQ(Count(Set().matter->BoomEff_Url), 0u);
    const std::vector<Body*> limbs = Limbs(enemy);
    ASSERT_FALSE(limbs.empty());
    for (Body* limb : limbs) {
        SCOPED_TRACE(limb->gameObject()->name());
        ASSERT_TRUE(limb->fireEff);
        EXPECT_TRUE(limb->fireEff->isPlaying()) << "burning";
        EXPECT_EQ(limb->skinSprite->material.GetColor(GameConst::kColorProperty),
                  engine::Color::Black());
    }
}

// While the battle runs a homing bomb floats toward the nearest living opponent, at most 0.1 a
// physics step, and changes target when a nearer one comes or its target dies.
TEST_F(BoomKindsTest, AHomingBombFloatsTowardTheNearestOpponentAndRetargets) {
    auto* bomb = PlaceBomb<Boom_Fly>("FlyBomb", From::Player, {0, 2.5f, 0});
    ASSERT_TRUE(bomb);
    People* far = Tough("Soldier", From::Enemy, 9);
    People* nearer = Tough("Soldier", From::Enemy, 6);
    ASSERT_TRUE(far && nearer);
    Steps(20);
    const engine::Vector3 placed = bomb->transform()->position();
    EXPECT_NEAR(placed.y, 2.5f, 1e-4f) << "it floats; before the battle it stays";
    EXPECT_FALSE(bomb->target);

    Set().isFighting = true;
    Steps(1);
    EXPECT_EQ(bomb->target.get(), nearer);
    EXPECT_NEAR(engine::Vector3::Distance(bomb->transform()->position(), placed), 0, 1e-4f)
        << "the step that finds a target does not move";
    for (int step = 0; step < 5; ++step) {
        const engine::Vector3 from = bomb->transform()->position();
        const engine::Vector2 aim = nearer->CenterPosition();
        Steps(1);
        const engine::Vector3 to = bomb->transform()->position();
        const float moved = engine::Vector3::Distance(from, to);
        EXPECT_NEAR(moved, 0.1f, 1e-3f);
        // Straight toward the target's torso.
        const float ax = aim.x - from.x, ay = aim.y - from.y;
        const float length = std::hypot(ax, ay);
        EXPECT_NEAR((to.x - from.x) / moved, ax / length, 1e-3f);
        EXPECT_NEAR((to.y - from.y) / moved, ay / length, 1e-3f);
    }
    EXPECT_EQ(bomb->target.get(), nearer);

    People* newcomer = Tough("Soldier", From::Enemy, 3);
    ASSERT_TRUE(newcomer);
    Steps(1);
    EXPECT_EQ(bomb->target.get(), newcomer) << "strictly nearer";
    newcomer->Die();
    Steps(1);
    EXPECT_FALSE(bomb->target) << "its target died and nobody living is nearer";
    const engine::Vector3 before = bomb->transform()->position();
    Steps(1);
    EXPECT_EQ(bomb->target.get(), nearer);
    EXPECT_NEAR(engine::Vector3::Distance(bomb->transform()->position(), before), 0, 1e-4f);
    EXPECT_TRUE(engine::Ref<Boom_Fly>(bomb)) << "still out of its trigger range";
}

// A homing bomb that reaches its target goes off there with the plain blast.
TEST_F(BoomKindsTest, AHomingBombThatReachesItsTargetGoesOff) {
    const BoomConfig& record = Record("FlyBomb");
    auto* bomb = PlaceBomb<Boom_Fly>("FlyBomb", From::Player, {0, 2.5f, 0});
    People* enemy = Tough("Soldier", From::Enemy, 5);
    ASSERT_TRUE(bomb && enemy);
    Steps(20);
    const float start = engine::Vector2::Distance(enemy->CenterPosition(), {0, 2.5f});
    ASSERT_GT(start, record.TriggerRange + 2) << "it has a way to go";
    recording->Clear();
    engine::Ref<Boom_Fly> alive(bomb);
    Set().isFighting = true;
    int steps = 0;
    engine::Vector3 last = bomb->transform()->position();
    while (alive && steps < 200) {
        last = alive->transform()->position();
        Steps(1);
        ++steps;
    }
    ASSERT_FALSE(alive) << "it never went off";
    // It flew at most 0.1 a step, so it could not have gone off before it was near.
    EXPECT_GE(steps * 0.1f, start - record.TriggerRange - 1.5f) << steps << " steps";
    EXPECT_LT(engine::Vector2::Distance(enemy->CenterPosition(), {last.x, last.y}),
              record.TriggerRange + 1.0f);
    EXPECT_EQ(enemy->Life, 100000 - record.Power);
    EXPECT_EQ(BlastSounds(), 1u);
    EXPECT_EQ(Count(Set().matter->BoomEff_Url), 1u);
}

}  // namespace
}  // namespace game::test
