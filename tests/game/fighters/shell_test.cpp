/*
 * Fires projectiles made from the Shell templates into small staged scenes and checks their
 * direction, hits, lifetimes and launch speed. A shot comes from the fixture's Fire, the scene
 * runs for some frames or seconds, and the outcome is read from an owner's Life, a limb's hurtHits
 * and whether the shot still exists. A hit on a limb reaches its owner through father and lowers
 * the owner's Life by the shot's power. Loops reuse one scene, so what a round placed must be gone
 * before the next begins.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "tests/game/fighters/shell_fixture.h"

namespace game::test {
namespace {

// Owner comes before Limb, because the limb keeps a reference to it. The two are separate objects
// in the scene, so a test that repeats has to destroy both.
class ShellTest : public ShellFixture {
protected:
    // A stand-in fighter of `side` that owns thin limbs made with Limb.
    People* Owner(From side) {
        engine::GameObject* go = runtime->scene().CreateGameObject("Owner");
        auto* people = go->AddComponent<People>();
        people->from = side;
        // Far above the powers fired here, so the owner outlives its hits and the loss can be read
        // exactly: 7 lost after one hit of 7, 14 after two.
        people->Life = 100000;
        return people;
    }
    // A static limb of `owner`, `width` wide and 0.4 m tall, at `at`.
    Body* Limb(People* owner, const engine::Vector3& at, float width = 0.08f) {
        engine::GameObject* go =
            Block("Limb", GameConst::kLimbTag, GameConst::kLimbLayer, at, {width, 0.4f});
        auto* body = go->AddComponent<Body>();
        body->kind = BodyKind::Body;
        body->father.Reset(owner);
        return body;
    }
    // Reads Speed from the first component entry of the template, without making an object. A
    // missing template or key gives 0, which the caller's check for a speed above 0 turns into a
    // failure.
    float Speed(const std::string& name) {
        auto tpl = ResourceManager::Instance()->LoadRes<engine::Template>(name);
        return tpl ? tpl->root()["components"][0].value("Speed", 0.0f) : 0.0f;
    }
};

// The straight projectiles the guns fire.
const std::vector<std::string> kStraight = {"Shell_Bullet", "Shell_Rocket"};

// A bullet flies along -right of its rotation. Unturned that is -x, the enemy's direction; turned
// by 180 about y it is +x. A tilt of -15 about z sends the enemy's bullet along (-0.97, 0.26), so
// upward.
TEST_F(ShellTest, BulletsFlyAlongTheirMuzzleTowardTheOtherSide) {
    struct Case {
        const char* what;
        From side;
        engine::Vector3 muzzleEuler;  // the world rotation a muzzle gives the bullet
        float towardX;                // the other side's direction
    };
    // A fighter facing right holds its gun unturned, facing left turned by (0, 180, 0); the muzzle
    // itself is turned by (0, 180, tilt).
    const Case cases[] = {
        {"Player, level", From::Player, {0, 180, 0}, 1},
        {"Enemy, level", From::Enemy, {0, 0, 0}, -1},
        {"Player, muzzle tilted up", From::Player, {0, 180, -15}, 1},
        {"Enemy, muzzle tilted up", From::Enemy, {0, 0, -15}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::Quaternion rotation = engine::Quaternion::Euler(c.muzzleEuler);
        const engine::Vector3 start(0, 5, 0);
        Shell* bullet = Fire("Shell_Bullet", start, rotation, c.side);
        ASSERT_TRUE(bullet);
        RunFrames(6);
        const engine::Vector3 moved = bullet->transform()->position() - start;
        const engine::Vector3 expected = -(rotation * engine::Vector3::Right());
        // The factor makes forward positive for both sides: an enemy bullet that moved by -2
        // counts as 2.
        EXPECT_GT(moved.x * c.towardX, 0.5f);
        const float length = std::sqrt(moved.x * moved.x + moved.y * moved.y);
        // Along the muzzle's -right axis, within a tenth of a degree.
        EXPECT_GT((moved.x * expected.x + moved.y * expected.y) / length, 0.999998f);
        runtime->scene().DestroyImmediate(bullet->gameObject());
    }
}

TEST_F(ShellTest, StraightShotsHitAThinLimbTheyCrossAtEveryShippedSpeed) {
    for (const std::string& name : kStraight) {
        const float speed = Speed(name);
        ASSERT_GT(speed, 0) << name;
        // At 60 frames a second, a speed of 30 would move the shot 0.5 per frame. That is more
        // than the limb's width of 0.08, so looking only at the frame positions could miss the
        // limb. A move smaller than the limb would prove nothing, so the test stops there.
        const float frameMove = speed / 60.0f;
        ASSERT_GT(frameMove, 0.08f) << name << " would not need the sweep";
        // Start phases across one frame's move, so every way a limb can fall between two
        // positions is tried.
        for (int phase = 0; phase < 8; ++phase) {
            SCOPED_TRACE(name + " phase " + std::to_string(phase));
            People* owner = Owner(From::Enemy);
            Body* limb = Limb(owner, {3, 5, 0});
            // With a frame's move of 0.5, phase 0 starts at x = 1 and phase 4 at 0.75, which
            // shifts the later positions around the limb by half a move.
            const float startX = 3 - 2 - frameMove * phase / 8.0f;
            Shell* shot = Fire(name, {startX, 5, 0}, Toward(1), From::Player, 7);
            ASSERT_TRUE(shot);
            // The shot is destroyed when it hits, which leaves the raw pointer dangling. The
            // reference turns empty instead, so it can still be asked afterwards.
            engine::Ref<Shell> alive(shot);
            RunSeconds(0.5f);
            EXPECT_EQ(owner->Life, 100000 - 7);
            // hurtHits goes down with a hit: limbs left alone in these tests are expected at 2, a
            // limb hit once at 1.
            EXPECT_EQ(limb->hurtHits, 1);
            EXPECT_FALSE(alive) << "spent on the limb";
            runtime->scene().DestroyImmediate(owner->gameObject());
            runtime->scene().DestroyImmediate(limb->gameObject());
        }
    }
}

// A physics projectile that crosses a thin limb and reaches the ground within one physics step
// hits the limb: the ground's contact arrives before the next step's sweep, so the path is swept
// first.
TEST_F(ShellTest, APhysicsShotThroughAThinLimbIntoTheGroundHitsTheLimb) {
    for (const char* name : {"Shell_Grenade", "Shell_Rock", "Shell_Arrow"}) {
        SCOPED_TRACE(name);
        People* owner = Owner(From::Enemy);
        // The limb reaches from y = 0 to 0.4. The shot starts above it at 0.5, and one step of 0.7
        // would put it at -0.2, already below the limb.
        Body* limb = Limb(owner, {4, 0.2f, 0});
        Shell* shot = Fire(name, {4, 0.5f, 0}, engine::Quaternion::Identity(), From::Player, 6);
        ASSERT_TRUE(shot);
        auto* body = shot->GetComponent<engine::Rigidbody2D>();
        ASSERT_TRUE(body);
        // Replaces the launch velocity that Fire has already given, so the three kinds cross the
        // limb at one speed whatever their own Speed and mass.
        body->SetVelocity({0, -35});  // 0.7 m a step: from above the limb into the ground
        RunSeconds(0.2f);
        EXPECT_EQ(owner->Life, 100000 - 6);
        EXPECT_EQ(limb->hurtHits, 1);
        runtime->scene().DestroyImmediate(owner->gameObject());
        runtime->scene().DestroyImmediate(limb->gameObject());
        RunFrames(1);
    }
}

// The limbs cover x from 2.96 to 3.04 and from 3.08 to 3.16. They share one owner, so a second hit
// would show as 18 lost instead of 9, and hurtHits tells which limb was struck.
TEST_F(ShellTest, ABulletCrossingTwoLimbsInOneMoveHitsTheNearerOnly) {
    People* owner = Owner(From::Enemy);
    Body* near = Limb(owner, {3, 5, 0});
    Body* far = Limb(owner, {3.12f, 5, 0});
    Shell* bullet = Fire("Shell_Bullet", {2.8f, 5, 0}, Toward(1), From::Player, 9);
    ASSERT_TRUE(bullet);
    RunSeconds(0.3f);
    EXPECT_EQ(owner->Life, 100000 - 9);
    EXPECT_EQ(near->hurtHits, 1);
    EXPECT_EQ(far->hurtHits, 2);
}

// The things to pass stand at x = 1, 1.5 and 2, in line before the foe's limb at 3. The hit on the
// foe is therefore the proof that none of them stopped the bullet.
TEST_F(ShellTest, BulletsPassThroughTheirOwnSideUntaggedCollidersAndTheGround) {
    People* friendOwner = Owner(From::Player);
    Body* friendLimb = Limb(friendOwner, {1, 5, 0});
    Block("Crate", "Untagged", 0, {1.5f, 5, 0}, {0.3f, 0.3f});
    Block("Ledge", GameConst::kGroundTag, GameConst::kGroundLayer, {2, 5, 0}, {0.3f, 0.3f});
    People* foe = Owner(From::Enemy);
    Body* foeLimb = Limb(foe, {3, 5, 0});
    Fire("Shell_Bullet", {0, 5, 0}, Toward(1), From::Player, 5);
    RunSeconds(0.5f);
    EXPECT_EQ(friendOwner->Life, 100000);
    EXPECT_EQ(friendLimb->hurtHits, 2);
    EXPECT_EQ(foe->Life, 100000 - 5);
    EXPECT_EQ(foeLimb->hurtHits, 1);
}

TEST_F(ShellTest, ARealFighterShotFromEitherSideLosesThePower) {
    People* player = SpawnFighter("Soldier", From::Player, -3);
    People* enemy = SpawnFighter("Soldier", From::Enemy, 3);
    ASSERT_TRUE(player && enemy);
    const int playerLife = player->Life, enemyLife = enemy->Life;
    const float chest = enemy->CenterPosition().y;
    // The bullets start between the fighters and cross on their way. Their powers differ, so a
    // loss of 11 where 12 is due would show that the wrong bullet hit.
    Fire("Shell_Bullet", {-1, chest, 0}, Toward(1), From::Player, 12);
    Fire("Shell_Bullet", {1, chest, 0}, Toward(-1), From::Enemy, 11);
    RunSeconds(0.5f);
    EXPECT_EQ(enemy->Life, enemyLife - 12);
    EXPECT_EQ(player->Life, playerLife - 11);
    EXPECT_GE(Count("Eff_Blood"), 2u);
}

TEST_F(ShellTest, CollidersWithATagButWithoutItsComponentAreSkipped) {
    // tags[i] and layers[i] describe the same collider, so both arrays must keep the same order,
    // and the loop's bound of 4 must follow their length.
    const std::string_view tags[] = {GameConst::kLimbTag, GameConst::kShieldTag,
                                     GameConst::kCreatureTag, GameConst::kBombTag};
    const int layers[] = {GameConst::kLimbLayer, GameConst::kHeldLayer, GameConst::kLimbLayer,
                          GameConst::kBombLayer};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(std::string(tags[i]));
        engine::GameObject* bare =
            Block("Bare", tags[i], layers[i], {1, 5, 0}, {0.3f, 0.3f}, layers[i] != 8);
        for (const char* name : {"Shell_Bullet", "Shell_Rocket", "Shell_Arrow"}) {
            Shell* shot =
                Fire(name, {0, 5, 0}, engine::Quaternion::Euler(0, 180, 90), From::Player);
            ASSERT_TRUE(shot);
            // Straight shots fly along -right, physics ones along -up: both +x here.
            if (auto* body = shot->GetComponent<engine::Rigidbody2D>()) body->SetGravityScale(0);
            shot->transform()->SetRotation(std::string(name) == "Shell_Arrow"
                                               ? engine::Quaternion::Euler(0, 0, 90)
                                               : Toward(1));
            engine::Ref<Shell> alive(shot);
            RunSeconds(0.4f);
            EXPECT_TRUE(alive) << name << " flew on";
            // The reference is tested first because a shot that is gone must not be read; its loss
            // is already reported by the check above.
            EXPECT_FALSE(alive && alive->spent) << name;
            if (alive) runtime->scene().DestroyImmediate(alive->gameObject());
        }
        runtime->scene().DestroyImmediate(bare);
    }
}

TEST_F(ShellTest, EveryProjectileButTheRocketSetsOffABombOfEitherSide) {
    struct Case {
        const char* shell;
        bool setsOff;
    };
    const Case cases[] = {{"Shell_Bullet", true},
                          {"Shell_Arrow", true},
                          {"Shell_Grenade", true},
                          {"Shell_Rock", true},
                          {"Shell_Rocket", false}};
    for (const Case& c : cases)
        for (From bombSide : {From::Player, From::Enemy}) {
            SCOPED_TRACE(std::string(c.shell) + (bombSide == From::Player ? " own" : " other"));
            engine::GameObject* go =
                Block("Bomb", GameConst::kBombTag, GameConst::kBombLayer, {2, 5, 0}, {0.3f, 0.3f});
            // A strap-on bomb rides kinematic: the projectile's own body makes the contact.
            go->AddComponent<engine::Rigidbody2D>()->SetBodyType(
                engine::RigidbodyType2D::Kinematic);
            auto* bomb = go->AddComponent<CountingBoom>();
            bomb->from = bombSide;
            // The two groups need different rotations to head for +x. Straight shots leave along
            // -right, physics ones along -up, and a turn of 90 about z points up to -x and so -up
            // to +x.
            const bool physics =
                std::string(c.shell) != "Shell_Bullet" && std::string(c.shell) != "Shell_Rocket";
            Shell* shot =
                Fire(c.shell, {0, 5, 0}, physics ? engine::Quaternion::Euler(0, 0, 90) : Toward(1),
                     From::Player);
            ASSERT_TRUE(shot);
            if (auto* body = shot->GetComponent<engine::Rigidbody2D>()) body->SetGravityScale(0);
            engine::Ref<Shell> alive(shot);
            // Shorter than the straight shots' lifetime of 3 s, the shortest there is, so a shot
            // that is gone was spent on the bomb and did not just expire.
            RunSeconds(1.0f);
            EXPECT_EQ(bomb->booms, c.setsOff ? 1 : 0);
            EXPECT_EQ(static_cast<bool>(alive), !c.setsOff);
            if (alive) runtime->scene().DestroyImmediate(alive->gameObject());
            runtime->scene().DestroyImmediate(go);
        }
}

TEST_F(ShellTest, StraightShotsLiveThreeSecondsAndPhysicsOnesTenUnlessTheyFallOffTheMap) {
    struct Case {
        const char* shell;
        float lifetime;
    };
    const Case cases[] = {{"Shell_Bullet", 3},
                          {"Shell_Rocket", 3},
                          {"Shell_Arrow", 10},
                          {"Shell_Grenade", 10},
                          {"Shell_Rock", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shell);
        // Up into the empty sky, hanging there for the physics kinds.
        Shell* shot = Fire(c.shell, {0, 6, 0}, engine::Quaternion::Euler(0, 0, -90), From::Player);
        ASSERT_TRUE(shot);
        if (auto* body = shot->GetComponent<engine::Rigidbody2D>()) {
            // The shot is already launched, so without gravity it would still coast away; its
            // velocity has to be cleared as well.
            body->SetGravityScale(0);
            body->SetVelocity({});
        }
        shot->Speed = std::min(shot->Speed, 1.0f);
        engine::Ref<Shell> alive(shot);
        // The lifetime is closed in from both sides: a bullet must exist at 2.9 s and be gone at
        // 3.1 s, an arrow at 9.9 s and 10.1 s.
        RunSeconds(c.lifetime - 0.1f);
        EXPECT_TRUE(alive);
        RunSeconds(0.2f);
        EXPECT_FALSE(alive);
    }
    ASSERT_TRUE(manager()->nowMap);
    const float bottom = manager()->nowMap->bottom->position().y;
    for (const char* name : {"Shell_Arrow", "Shell_Grenade", "Shell_Rock"}) {
        SCOPED_TRACE(name);
        // Past the edge of the map: it falls with nothing under it.
        Shell* shot =
            Fire(name, {30, bottom + 0.5f, 0}, engine::Quaternion::Identity(), From::Player);
        ASSERT_TRUE(shot);
        engine::Ref<Shell> alive(shot);
        // Far below the lifetime of 10 s, so a shot that is gone was removed for falling off the
        // map and not by its timer.
        RunSeconds(1.0f);
        EXPECT_FALSE(alive);
    }
}

// The launch speed must be Speed / 60 / mass: a Speed of 600 and a mass of 0.5 give 20. If it were
// scaled by the current frame's time, it would be 4.8 times as large at 30 frames a second as at
// 144.
TEST_F(ShellTest, TheLaunchDoesNotDependOnTheFrameRate) {
    for (const char* name : {"Shell_Arrow", "Shell_Grenade", "Shell_Rock"}) {
        std::vector<float> speeds;
        for (float frame : {1.0f / 30.0f, 1.0f / 144.0f}) {
            // These frames run before Fire, so the launch happens while this frame time is the
            // current one.
            runtime->RunFrames(2, frame);
            Shell* shot = Fire(name, {0, 6, 0}, engine::Quaternion::Euler(0, 0, 90), From::Player);
            ASSERT_TRUE(shot);
            auto* body = shot->GetComponent<engine::Rigidbody2D>();
            ASSERT_TRUE(body);
            // Read straight after Fire, before a physics step can change the velocity through
            // gravity.
            const engine::Vector2 v = body->velocity();
            speeds.push_back(std::sqrt(v.x * v.x + v.y * v.y));
            EXPECT_NEAR(speeds.back(), shot->Speed / 60.0f / body->mass(), 1e-3f) << name;
            runtime->scene().DestroyImmediate(shot->gameObject());
        }
        EXPECT_NEAR(speeds[0], speeds[1], 1e-4f) << name;
    }
}

}  // namespace
}  // namespace game::test
