/*
 * Fires the projectiles that move by physics, arrows, grenades and rocks, and checks their flight,
 * their impact and when they disappear. A test launches one through the fixture, runs simulated
 * time, then reads the fighter's life, the effects in the scene by name and the recorded sounds.
 * Projectiles may be destroyed while time runs, so their survival is watched through a Ref taken
 * right after firing. The audio record accumulates, so tests that count sounds clear it first.
 */
#include <algorithm>
#include <cmath>

#include "game/core/audio_manager.h"
#include "game/fighters/shell_arrow.h"
#include "tests/game/fighters/shell_fixture.h"

namespace game::test {
namespace {

// Physics projectiles launch along their -up axis: Euler(0, 0, 90) sends them along +x.
const engine::Quaternion kTowardEnemy = engine::Quaternion::Euler(0, 0, 90);

class PhysicsShellTest : public ShellFixture {
protected:
    // A physics projectile flying straight along +x at chest height of `target`.
    template <class T = Shell>
    T* FireFlat(const char* name, People* target, float startX) {
        // Fired with power 10, the amount the tests expect the target to lose.
        T* shot =
            Fire<T>(name, {startX, target->CenterPosition().y, 0}, kTowardEnemy, From::Player, 10);
        // Without gravity the shot keeps the height of the target's centre, so where it strikes
        // does not depend on a falling arc.
        if (shot)
            if (auto* body = shot->template GetComponent<engine::Rigidbody2D>())
                body->SetGravityScale(0);
        return shot;
    }
    size_t Plays(const std::string& clip) {
        return static_cast<size_t>(
            std::count_if(recording->records().begin(), recording->records().end(),
                          [&clip](const engine::AudioRecord& r) {
                              return r.kind == engine::AudioRecord::Kind::Play && r.clip == clip;
                          }));
    }
};

TEST_F(PhysicsShellTest, AnArrowSticksInALimbMovesWithItAndGoesWithTheFighter) {
    People* enemy = SpawnFighter("Soldier", From::Enemy, 3);
    ASSERT_TRUE(enemy);
    const int life = enemy->Life;
    auto* arrow = FireFlat<Shell_Arrow>("Shell_Arrow", enemy, 1);
    ASSERT_TRUE(arrow);
    // The raw pointer may be used only while this Ref is still set.
    engine::Ref<Shell_Arrow> alive(arrow);
    RunSeconds(0.5f);
    ASSERT_TRUE(alive);
    EXPECT_FALSE(arrow->isFlying);
    EXPECT_EQ(enemy->Life, life - 10);
    ASSERT_TRUE(arrow->transform()->parent());
    // The parent must be a limb of the struck fighter, not merely some object in the scene.
    Body* limb = arrow->transform()->parent()->gameObject()->GetComponent<Body>();
    ASSERT_TRUE(limb);
    EXPECT_EQ(limb->father.get(), enemy);
    // With its own body gone the arrow is no longer simulated and is carried by the parent
    // transform. The disabled collider keeps it from striking again.
    EXPECT_EQ(arrow->GetComponent<engine::Rigidbody2D>(), nullptr);
    EXPECT_FALSE(arrow->col->enabled());

    // It rides with the limb while the fighter is thrown about, and outlives the 10 s of a miss.
    const engine::Vector3 local = arrow->transform()->localPosition();
    const engine::Vector3 before = arrow->transform()->position();
    enemy->center->AddForce({0, 60}, engine::ForceMode2D::Impulse);
    RunSeconds(0.5f);
    // The world position must move while the local one stays put; together they show that the limb
    // carries the arrow.
    EXPECT_GT(Distance(arrow->transform()->position(), before), 0.3f);
    EXPECT_LT(Distance(arrow->transform()->localPosition(), local), 1e-4f);
    // Adds up to 12 s since firing, well past the 10 s limit.
    RunSeconds(11);
    ASSERT_TRUE(alive);

    // A blow equal to the remaining life kills the fighter, and the arrow, being its child, has to
    // be gone 5.2 s later.
    enemy->HitMe(enemy->Life);
    RunSeconds(5.2f);
    EXPECT_FALSE(alive);
}

TEST_F(PhysicsShellTest, AnArrowTurnsItsPointAlongItsFlight) {
    // At 135 degrees the -up axis is (0.71, 0.71), so the arrow climbs at 45 degrees and has an
    // arc to follow.
    auto* arrow = Fire<Shell_Arrow>("Shell_Arrow", {-6, 2, 0}, engine::Quaternion::Euler(0, 0, 135),
                                    From::Player);
    ASSERT_TRUE(arrow && arrow->rg);
    auto heading = [arrow] {
        const engine::Vector2 v = arrow->rg->velocity();
        return std::atan2(v.y, v.x) * 180 / 3.14159265f;
    };
    RunFrames(1);
    const float firstHeading = heading();
    // Starts at the largest value a cosine can have, so the first frame already replaces it or
    // equals it.
    float lowest = 1;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        const engine::Vector2 v = arrow->rg->velocity();
        const float speed = std::sqrt(v.x * v.x + v.y * v.y);
        const engine::Vector3 down = -arrow->transform()->up();
        // The dot product of the unit pointing axis and the velocity, divided by speed, is the
        // cosine of the angle between them. Keeping the minimum tests the worst frame; 0.9999
        // allows about 0.8 degrees.
        lowest = std::min(lowest, (down.x * v.x + down.y * v.y) / speed);
    }
    EXPECT_GT(lowest, 0.9999f);
    // The flight bends under gravity, so the arrow did turn.
    EXPECT_GT(firstHeading - heading(), 10);
}

TEST_F(PhysicsShellTest, AnArrowInTheGroundStaysFiveSeconds) {
    // The identity rotation launches straight down from a height of 1.
    auto* arrow =
        Fire<Shell_Arrow>("Shell_Arrow", {0, 1, 0}, engine::Quaternion::Identity(), From::Player);
    ASSERT_TRUE(arrow);
    engine::Ref<Shell_Arrow> alive(arrow);
    RunSeconds(0.5f);
    ASSERT_TRUE(alive);
    EXPECT_FALSE(arrow->isFlying);
    EXPECT_NEAR(arrow->transform()->position().y, 0, 0.35f);
    // Brings the total to 4.8 s after firing, and the next run to 5.2 s, so the removal has to
    // fall between the two.
    RunSeconds(4.3f);
    EXPECT_TRUE(alive);
    RunSeconds(0.4f);
    EXPECT_FALSE(alive);
}

TEST_F(PhysicsShellTest, AGrenadeOnAFighterShowsItsBurstAndBlood) {
    People* enemy = SpawnFighter("Soldier", From::Enemy, 3);
    ASSERT_TRUE(enemy);
    const int life = enemy->Life;
    recording->Clear();
    Shell* grenade = FireFlat("Shell_Grenade", enemy, 1.5f);
    ASSERT_TRUE(grenade);
    engine::Ref<Shell> alive(grenade);
    RunSeconds(0.5f);
    EXPECT_FALSE(alive);
    EXPECT_EQ(enemy->Life, life - 10);
    // The burst must appear exactly once, while the amount of blood is left open.
    EXPECT_EQ(Count("Eff_Boom"), 1u);
    EXPECT_GE(Count("Eff_Blood"), 1u);
    EXPECT_EQ(Plays(Set().matter->RPGBoomAudio_Url), 1u);
}

TEST_F(PhysicsShellTest, GrenadesAndRocksBurstOnTheGround) {
    for (const char* name : {"Shell_Grenade", "Shell_Rock"}) {
        SCOPED_TRACE(name);
        // Both projectiles use the same sound, so without clearing, the rock would be counted
        // together with the grenade.
        recording->Clear();
        Shell* shot = Fire(name, {0, 1, 0}, engine::Quaternion::Identity(), From::Player);
        ASSERT_TRUE(shot);
        engine::Ref<Shell> alive(shot);
        RunSeconds(0.5f);
        EXPECT_FALSE(alive);
        EXPECT_EQ(Plays(Set().matter->RPGBoomAudio_Url), 1u);
    }
    // Counted after both shots: the grenade's burst is still in the scene, and a single one shows
    // that the rock brought its own effect instead.
    EXPECT_EQ(Count("Eff_Boom"), 1u);
    EXPECT_EQ(Count("Eff_Rock"), 1u);
}

TEST_F(PhysicsShellTest, DestructionSoundsAreSkippedOnceTheAudioManagerIsGone) {
    // Both start high up and no time is run, so they are still in the air when destroyed and no
    // impact can add a sound.
    Shell* grenade = Fire("Shell_Grenade", {0, 6, 0}, kTowardEnemy, From::Player);
    Shell* rock = Fire("Shell_Rock", {0, 7, 0}, kTowardEnemy, From::Player);
    ASSERT_TRUE(grenade && rock);
    AudioManager* audio = Set().audioManager.get();
    ASSERT_TRUE(audio);
    // The manager has to go first, since the projectiles' destruction is what would ask it for a
    // sound.
    runtime->scene().DestroyImmediate(audio->gameObject());
    ASSERT_FALSE(Set().audioManager);
    recording->Clear();
    runtime->scene().DestroyImmediate(grenade->gameObject());
    runtime->scene().DestroyImmediate(rock->gameObject());
    EXPECT_EQ(Plays(Set().matter->RPGBoomAudio_Url), 0u);
}

}  // namespace
}  // namespace game::test
