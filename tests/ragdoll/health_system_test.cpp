/*
 * Drives the health system with real contacts in a physics scene and checks what each hit leaves
 * behind: the creature's health, its death flag, its muscles and joints, and the splat effects. A
 * typical test adds the system, builds a dummy, steps at least one frame so that the system
 * subscribes to the creature, and only then hits a limb. The limb's contact travels through the
 * creature's collision event to the system, which lowers the health and, at zero, raises OnDeath.
 * The order of those steps matters, since a dummy hit before its first frame has no listener yet.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/joint_2d.h"
#include "ragdoll/color_splat_system.h"
#include "ragdoll/health_system.h"
#include "ragdoll/sniper.h"
#include "tests/ragdoll/health_scene.h"

using namespace engine;
using namespace ragdoll;
using ragdoll::test::HealthScene;
using ragdoll::test::kStep;
using ragdoll::test::TestWeapon;

namespace {

class HealthSystemTest : public ::testing::Test, protected HealthScene {
protected:
    // Adds a health system whose deaths are recorded in the fixture. The listener captures the
    // fixture itself, so a second call within one test feeds the same list.
    HealthSystem* System() {
        auto* system = scene().CreateGameObject("HealthSystem")->AddComponent<HealthSystem>();
        system->OnDeath.AddListener([this](GameObject* root) { deaths.push_back(root); });
        return system;
    }
    // Roots handed to OnDeath, in order of death. Tests that loop over several cases clear it at
    // the start of each case, or earlier deaths would be counted again.
    std::vector<GameObject*> deaths;
};

// One system serves all the rows, and the dummies stay in the scene, dead or alive, until the end.
// Each row reads the result after its whole list of hits.
TEST_F(HealthSystemTest, DamageTable) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        const char* name;
        int health;
        std::vector<int> hits;
        int expected;
        bool dead;
    };
    // The rows sit on both sides of the limit of 1 and at the ends of int. Two hits of 25 on 30 go
    // 30, 5, then -20, which is stored as 0. Subtracting the most negative damage from 30 would
    // overflow an int, so the expected result is the largest int instead; a heal of 1 at that top
    // likewise changes nothing.
    const Case cases[] = {
        {"30 - 25 leaves 5", 30, {25}, 5, false},
        {"5 - 25 is below 1: death", 30, {25, 25}, 0, true},
        {"26 - 25 leaves 1 alive", 26, {25}, 1, false},
        {"25 - 25 dies", 25, {25}, 0, true},
        {"the largest damage kills", 30, {kMax}, 0, true},
        {"the most negative damage heals up to the top", 30, {kMin}, kMax, false},
        {"a heal at the top stays there", kMax, {-1}, kMax, false},
        {"the top less the largest damage dies", kMax, {kMax}, 0, true},
    };
    HealthSystem* system = System();
    // Dummies stand 10 units apart so that a weapon meant for one does not touch its neighbours.
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deaths.clear();
        Dummy d = MakeDummy({x, 0}, c.health);
        x += 10;
        Frames(1);  // the system subscribes the new dummy
        for (int damage : c.hits) Hit(d.chest, WeaponType::Bullet, damage);
        EXPECT_EQ(d.health->GetHealth(), c.expected);
        EXPECT_EQ(d.creature->isDead, c.dead);
        EXPECT_EQ(deaths.size(), c.dead ? 1u : 0u);
    }
    // Eight rows leave eight entries: a creature that died keeps its place in the list.
    EXPECT_EQ(system->subscribedCreatures().size(), std::size(cases));
}

// The second dummy is made with health -1, so its checks read the creature and the muscles and not
// a health value. The 100 damage would kill the 30 health of the first dummy, yet here it must
// cause neither a death nor limp muscles.
TEST_F(HealthSystemTest, HarmlessWeaponsAndCreaturesWithoutHealthTakeNothing) {
    System();
    Dummy armoured = MakeDummy({0, 0}, 30);
    Dummy unhurt = MakeDummy({10, 0}, -1);
    Frames(1);
    Hit(armoured.chest, WeaponType::Harmless, 25);
    Hit(unhurt.chest, WeaponType::Meele, 100);
    EXPECT_EQ(armoured.health->health, 30);
    EXPECT_FALSE(armoured.creature->isDead);
    EXPECT_FALSE(unhurt.creature->isDead);
    EXPECT_TRUE(deaths.empty());
    EXPECT_TRUE(unhurt.chest->isMuscleActive);
}

// Three limbs draw on one health: 100 - 10 at the leg, - 20 at the arm, - 5 at the chest leaves
// 65. The first bullet destroys itself on contact, so the damage has to be read from a weapon that
// is already on its way out.
TEST_F(HealthSystemTest, AnyLimbCountsAndAWeaponThatRemovedItselfStillHits) {
    System();
    TestWeapon* bullet =
        Projectile(WeaponType::Bullet, 10, /*destroyOnContact=*/true, /*box=*/true);
    Dummy d = MakeDummy({0, 0}, 100);
    Frames(1);
    std::vector<bool> weaponGoing;
    // Records, at the moment the limb reports the contact, whether the weapon is already marked
    // for destruction. Without this the test could pass with the weapon still intact and prove
    // nothing about the case in its name.
    d.creature->OnRagdollLimbCollisionEnter2D.AddListener(
        [&](RagdollLimb*, const Collision2D& report) {
            weaponGoing.push_back(report.gameObject && report.gameObject->IsBeingDestroyed());
        });
    Hit(bullet, d.leg);
    // Guards the index below and also shows that the hit was reported once.
    ASSERT_EQ(weaponGoing.size(), 1u);
    EXPECT_TRUE(weaponGoing[0])
        << "the bullet had removed itself before the limb heard the contact";
    EXPECT_EQ(d.health->health, 90);
    Hit(d.arm, WeaponType::Meele, 20, /*destroyOnContact=*/false);
    EXPECT_EQ(d.health->health, 70);
    Hit(d.chest, WeaponType::Bullet, 5);
    EXPECT_EQ(d.health->health, 65);
}

// Pins the point in the death sequence at which OnDeath runs: after the flag, the zeroed health
// and the limp muscles, but before the joints are released. The checks have to sit inside the
// listener, because by the time Hit returns the joints are already off.
TEST_F(HealthSystemTest, DeathOrder) {
    HealthSystem* system = scene().CreateGameObject("HealthSystem")->AddComponent<HealthSystem>();
    Dummy d = MakeDummy({0, 0}, 10);
    Frames(1);
    int runs = 0;
    system->OnDeath.AddListener([&](GameObject* root) {
        ++runs;
        EXPECT_EQ(root, d.root);
        EXPECT_TRUE(d.creature->isDead);
        EXPECT_EQ(d.health->health, 0);
        for (RagdollLimb* limb : d.limbs()) EXPECT_FALSE(limb->isMuscleActive);
        for (RagdollLimb* limb : {d.arm, d.leg})
            EXPECT_TRUE(limb->GetComponent<Joint2D>()->enabled()) << "not yet let go";
    });
    Hit(d.chest, WeaponType::Meele, 25);
    // Shows that the listener ran at all; otherwise the expectations inside it would be skipped
    // without a failure.
    EXPECT_EQ(runs, 1);
    for (RagdollLimb* limb : {d.arm, d.leg}) {
        EXPECT_FALSE(limb->GetComponent<Joint2D>()->enabled());
        EXPECT_FALSE(limb->GetComponent<Joint2D>()->isActive());
    }
    for (RagdollLimb* limb : d.limbs()) EXPECT_FALSE(limb->isMuscleActive);
}

// Replays the random numbers of a death with a second generator and compares them with the change
// in each limb's speed. It relies on the death drawing an x and a y per limb in the order chest,
// arm, leg.
TEST_F(HealthSystemTest, DeathPushesEachLimbByItsOwnRandomForce) {
    System();
    Dummy d = MakeDummy({0, 0}, 10);
    // Past the new limbs' stand-up damping of their vertical motion.
    Frames(25);
    TestWeapon* bullet = Projectile(WeaponType::Bullet, 25);
    // The bullet can vanish at its contact, so the loop below tests this reference before it reads
    // the contact count.
    Ref<TestWeapon> flying(bullet);
    Launch(bullet, d.chest);
    const uint32_t seed = 1234;
    // Seeded after the dummy and the bullet exist, so that numbers drawn while making them cannot
    // shift the sequence. Nothing else may draw from the global generator between here and the
    // death.
    Random::Global().SetSeed(seed);
    for (int i = 0; i < 50 && flying && flying->contacts == 0; ++i) Frames(1);
    ASSERT_TRUE(d.creature->isDead);
    // The forces act in the next step on limbs that nothing holds or touches any more.
    const std::vector<RagdollLimb*> free = {d.arm, d.leg};
    std::vector<Vector2> before;
    // Taken after the death but before the step that applies the forces, so the difference holds
    // that one step alone.
    for (RagdollLimb* limb : free) before.push_back(limb->rigidbody->velocity());
    Frames(1);
    Random draws(seed);
    draws.Range(-300, 300);  // the chest's pair: the projectile's contact pushes it as well
    draws.Range(-300, 300);
    for (size_t i = 0; i < free.size(); ++i) {
        SCOPED_TRACE(free[i]->gameObject()->name());
        // Two separate statements fix the order of the draws, x before y; as arguments of one call
        // their order would be unspecified.
        const float x = float(draws.Range(-300, 300));
        const float y = float(draws.Range(-300, 300));
        const Vector2 dv = free[i]->rigidbody->velocity() - before[i];
        // A force F over one step changes the speed by F * kStep / mass, so a draw of 150 on a
        // limb of mass 2 gives 75 * kStep.
        const float perStep = kStep / free[i]->rigidbody->mass();
        EXPECT_NEAR(dv.x, x * perStep, 1e-3f);
        EXPECT_NEAR(dv.y, y * perStep, 1e-3f);
    }
}

// Follows the whole path from a rifle's trigger to the death. The rifle's damage is left at its
// default, and 30 falling to 5 shows it to be 25; the second shot takes the remaining 5.
TEST_F(HealthSystemTest, TheKitRifleWoundsThenKillsAndItsBulletsSplat) {
    // The round is tiny and fast, so continuous detection keeps it from skipping past the chest
    // between two steps. Without gravity it flies level from the muzzle to the dummy.
    AddTemplate("Round", R"({"name": "Round", "components": [
        {"type": "Rigidbody2D", "gravityScale": 0, "collisionDetectionMode": "Continuous"},
        {"type": "CircleCollider2D", "radius": 0.03}, {"type": "SniperBullet"}]})");
    AddTemplate("Fx", R"({"name": "Fx", "components": [{"type": "ParticleSystem",
        "playOnAwake": false}]})");
    System();
    auto* splats = scene().CreateGameObject("Splats")->AddComponent<ColorSplatSystem>();
    splats->colorSplatParticleSystemPrefab = "Fx";
    splats->hitParticleSystemPrefab = "Fx";
    Dummy d = MakeDummy({0, 0}, 30);
    GameObject* gun = scene().CreateGameObject("Rifle");
    gun->transform()->SetPosition({-3, 0, 0});
    GameObject* muzzle = scene().CreateGameObject("Muzzle", gun->transform());
    muzzle->transform()->SetPosition({-2.7f, 0, 0});
    auto* rifle = gun->AddComponent<Sniper>();
    rifle->startPosition = muzzle;
    rifle->bulletPrefab = "Round";
    rifle->shootDelay = 0.1f;
    // Gives both systems time to subscribe to the dummy and lets the rifle's shoot delay run out
    // before the first shot.
    Frames(10);
    rifle->interact(nullptr);
    Frames(10);
    EXPECT_EQ(d.health->health, 5) << "one bullet of the rifle's damage";
    ASSERT_NE(splats->splatParticles(), nullptr);
    // The splat takes its colour from the sprite of the limb that was hit.
    EXPECT_EQ(splats->splatParticles()->startColor, d.chest->GetComponent<SpriteRenderer>()->color);
    EXPECT_NE(splats->hitParticles(), nullptr);
    EXPECT_TRUE(scene().FindAllByName("Round").empty()) << "the bullet went at its contact";
    rifle->interact(nullptr);
    Frames(10);
    EXPECT_EQ(d.health->health, 0);
    EXPECT_TRUE(d.creature->isDead);
    EXPECT_EQ(deaths.size(), 1u);
}

// The death flag, not the health value, stops further damage: with 50 health put back, a hit of 25
// would otherwise leave 25.
TEST_F(HealthSystemTest, TheDeadTakeNoMoreDamage) {
    System();
    Dummy d = MakeDummy({0, 0}, 10);
    Frames(1);
    Hit(d.chest, WeaponType::Bullet, 25);
    ASSERT_TRUE(d.creature->isDead);
    d.health->health = 50;  // even a restored health is not touched again
    Hit(d.leg, WeaponType::Bullet, 25);
    EXPECT_EQ(d.health->health, 50);
    EXPECT_EQ(deaths.size(), 1u) << "one death";
}

TEST_F(HealthSystemTest, EachCreatureIsSubscribedOnceAndOnlyWhileActive) {
    HealthSystem* system = System();
    Dummy shown = MakeDummy({0, 0}, 30);
    Dummy hidden = MakeDummy({10, 0}, 30);
    // Hidden before the first frame, so the system has had no chance to subscribe it.
    hidden.root->SetActive(false);
    // Several frames, so that a system that subscribed anew on each one would show more than one
    // entry.
    Frames(3);
    ASSERT_EQ(system->subscribedCreatures().size(), 1u);
    EXPECT_EQ(system->subscribedCreatures()[0], shown.creature);
    hidden.root->SetActive(true);
    Frames(3);
    EXPECT_EQ(system->subscribedCreatures().size(), 2u);
    // A second subscription would take the 10 twice and leave 10 instead of 20.
    Hit(shown.chest, WeaponType::Bullet, 10);
    EXPECT_EQ(shown.health->health, 20) << "hit once, not once per frame subscribed";
}

TEST_F(HealthSystemTest, ARemovedSystemStopsListening) {
    HealthSystem* system = System();
    Dummy d = MakeDummy({0, 0}, 30);
    Frames(1);
    // Destruction takes effect with the next frame, hence the step before the hit.
    scene().Destroy(system->gameObject());
    Frames(1);
    Hit(d.chest, WeaponType::Bullet, 10);
    EXPECT_EQ(d.health->health, 30);
    // The system has taken its own listener off the creature, so no call to a destroyed component
    // is left behind.
    EXPECT_EQ(d.creature->OnRagdollLimbCollisionEnter2D.RuntimeListenerCount(), 0u);
}

// A death listener removes one of the systems; the other dummy's hit, heard later in the same
// frame, reaches only the system that is left.
TEST_F(HealthSystemTest, ASystemRemovedByADeathIgnoresTheNextHitOfTheSameFrame) {
    AddTemplate("Fx", R"({"name": "Fx", "components": [{"type": "ParticleSystem",
        "playOnAwake": false}]})");
    // One contact as the test's own listener heard it; the frame number is what proves that both
    // hits fell together.
    struct Heard {
        RagdollCreature* creature;
        Vector2 point;
        int64_t frame;
    };
    float x = 0;
    for (bool removeHealth : {true, false}) {
        SCOPED_TRACE(removeHealth ? "health system removed" : "splat system removed");
        deaths.clear();
        // The splats subscribe first, so they hear each contact before the damage does.
        auto* splats = scene().CreateGameObject("Splats")->AddComponent<ColorSplatSystem>();
        splats->colorSplatParticleSystemPrefab = "Fx";
        splats->hitParticleSystemPrefab = "Fx";
        HealthSystem* health = System();
        // A reference that turns empty once the object is destroyed, which the check after the
        // next frame relies on.
        Ref<GameObject> removed(removeHealth ? health->gameObject() : splats->gameObject());
        Ref<ParticleSystem> fx;  // the splat effect outlives a removed splat system
        // The effect is fetched before the removal, while the splat system can still be asked for
        // it. It exists by then because the splats heard the same contact first.
        health->OnDeath.AddListener([&](GameObject*) {
            if (!fx) fx = splats->splatParticles();
            if (removed) scene().Destroy(removed.get());
        });
        // Both dummies share one x, 3 units apart in height, so two equal bullets launched
        // together arrive in the same frame.
        const Dummy dummies[] = {MakeDummy({x, 0}, 10), MakeDummy({x, 3}, 10)};
        x += 20;
        std::vector<Heard> heard;
        for (const Dummy& d : dummies) {
            RagdollCreature* creature = d.creature;
            creature->OnRagdollLimbCollisionEnter2D.AddListener(
                [&heard, creature](RagdollLimb*, const Collision2D& report) {
                    heard.push_back({creature, report.contacts[0].point, Time::frameCount()});
                });
        }
        Frames(1);
        for (const Dummy& d : dummies) Launch(Projectile(WeaponType::Bullet, 25), d.chest);
        for (int i = 0; i < 50 && heard.size() < 2; ++i) Frames(1);
        ASSERT_EQ(heard.size(), 2u);
        // If the hits fell in different frames, the removed system would be gone before the second
        // one and the case under test would not arise.
        ASSERT_EQ(heard[0].frame, heard[1].frame) << "both hits in one frame";
        ASSERT_NE(heard[0].creature, heard[1].creature);
        // Which dummy is hit first is not assumed; the roles follow the order in which the
        // contacts were heard.
        RagdollCreature* first = heard[0].creature;
        RagdollCreature* second = heard[1].creature;
        Frames(1);
        EXPECT_FALSE(removed) << "gone at the end of that frame";

        ASSERT_TRUE(fx);
        const Vector3 at = fx->transform()->position();
        // The splats stop where the first hit was when they went; otherwise they follow the second.
        const Vector2 want = removeHealth ? heard[1].point : heard[0].point;
        // The two contact points lie about 3 units apart in y, so this small tolerance tells
        // clearly which hit the effect followed.
        EXPECT_NEAR(at.x, want.x, 1e-5f);
        EXPECT_NEAR(at.y, want.y, 1e-5f);
        EXPECT_TRUE(first->isDead);
        // With the health system gone the second dummy keeps its 10; with only the splats gone its
        // hit of 25 still kills.
        if (removeHealth) {
            EXPECT_EQ(deaths, std::vector<GameObject*>{first->gameObject()});
            EXPECT_FALSE(second->isDead);
            EXPECT_EQ(second->GetComponent<Health>()->health, 10) << "no damage";
        } else {
            EXPECT_EQ(deaths.size(), 2u);
            EXPECT_TRUE(second->isDead);
        }
        // Clears the run by hand so the next one finds only its own effects, and so the surviving
        // health system goes before the locals its listener captured by reference.
        for (GameObject* go : scene().FindAllByName("Fx")) scene().DestroyImmediate(go);
        for (const Dummy& d : dummies) scene().DestroyImmediate(d.root);
        if (removeHealth)
            scene().DestroyImmediate(splats->gameObject());
        else
            scene().DestroyImmediate(health->gameObject());
    }
}

}  // namespace
