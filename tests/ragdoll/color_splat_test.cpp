/*
 * Checks the path from a weapon's contact with a limb to the paint left on the ground. The contact
 * makes ColorSplatSystem place, colour and play its effect; each particle that lands makes
 * ColorSplatParticles leave a splat in the effect's colour; ColorSplat then picks the splat's
 * sprite, size and turn. Effects and splats are built from JSON templates looked up by name. The
 * system subscribes to a creature when a frame runs, so the tests create both and run a frame
 * before the first hit, and the order of the listeners decides some of the results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "ragdoll/color_splat.h"
#include "ragdoll/color_splat_particles.h"
#include "ragdoll/color_splat_system.h"
#include "ragdoll/health_system.h"
#include "ragdoll/ragdoll_components.h"
#include "tests/ragdoll/health_scene.h"
#include "tests/ragdoll/offscreen.h"

using namespace engine;
using namespace ragdoll;
using ragdoll::test::HealthScene;
using ragdoll::test::TestWeapon;

namespace {

// A splat effect that sprays a burst downwards; its particles fall and stick.
constexpr const char* kSplatFx = R"({"name": "SplatFx", "components": [
    {"type": "ParticleSystem", "playOnAwake": false, "looping": false, "duration": 0.5,
     "emissionRate": 0, "bursts": [{"time": 0, "count": 8}], "startSpeed": 5,
     "startLifetime": 1, "direction": [0, -1, 0], "spreadAngle": 30, "collision": true,
     "randomSeed": 7},
    {"type": "ColorSplatParticles", "colorSplatPrefab": "Splat"}]})";
// A hit effect that sprays along its forward axis.
constexpr const char* kHitFx = R"({"name": "HitFx", "components": [
    {"type": "ParticleSystem", "playOnAwake": false, "looping": false, "duration": 0.3,
     "emissionRate": 0, "bursts": [{"time": 0, "count": 4}], "direction": [0, 0, 1]}]})";
// The z scale of 1 lets a test read the random size factor directly, while x and y show that the
// factor multiplies the template's 0.2 and does not replace it.
constexpr const char* kSplat = R"({"name": "Splat", "transform": {"scale": [0.2, 0.2, 1]},
    "components": [{"type": "SpriteRenderer", "sprite": "SplatA"},
                   {"type": "ColorSplat", "sprites": ["SplatA", "SplatB", "SplatC"]}]})";

// Adds sprites, effect templates and a record of contacts to the scene helpers that the ragdoll
// tests share.
class ColorSplatTest : public ::testing::Test, protected HealthScene {
protected:
    void SetUp() override {
        for (const char* name : {"SplatA", "SplatB", "SplatC"}) {
            auto sprite = Sprite::Create(Texture::Solid(8, 8, Color::White()));
            sprite->SetName(name);
            sprites[name] = sprite;
        }
        // Templates refer to sprites by name, and this lookup gives null for a name it does not
        // know. It captures the fixture, so TearDown has to take it away before the fixture is
        // gone.
        Sprite::SetResolver([this](const std::string& name) -> std::shared_ptr<Sprite> {
            auto it = sprites.find(name);
            return it == sprites.end() ? nullptr : it->second;
        });
        AddTemplate("SplatFx", kSplatFx);
        AddTemplate("HitFx", kHitFx);
        AddTemplate("Splat", kSplat);
    }
    void TearDown() override { Sprite::SetResolver(nullptr); }

    // Makes a splat system that knows its templates only by name. Neither effect exists yet:
    // splatParticles() and hitParticles() give null until a hit has needed them.
    ColorSplatSystem* Splats(const std::string& splatFx = "SplatFx") {
        auto* system =
            scene().CreateGameObject("ColorSplatSystem")->AddComponent<ColorSplatSystem>();
        system->colorSplatParticleSystemPrefab = splatFx;
        system->hitParticleSystemPrefab = "HitFx";
        return system;
    }

    // Keeps the report of every limb contact the dummy hears.
    void Record(const Dummy& d) {
        d.creature->OnRagdollLimbCollisionEnter2D.AddListener(
            [this](RagdollLimb*, const Collision2D& report) {
                // A failed ASSERT leaves only this listener, not the test, which is why the tests
                // check the size of `points` before they use it.
                ASSERT_FALSE(report.contacts.empty());
                points.push_back(report.contacts[0]);
                // The rotation is copied during the contact, because the weapon may turn or be
                // destroyed right after it.
                touchedRotations.push_back(report.gameObject->transform()->rotation());
            });
    }
    // The effect is placed from a 2D point: x and y may differ by rounding, but z has to be
    // exactly 0.
    static void ExpectAt(const ParticleSystem& fx, const Vector2& point) {
        const Vector3 p = fx.transform()->position();
        EXPECT_NEAR(p.x, point.x, 1e-5f);
        EXPECT_NEAR(p.y, point.y, 1e-5f);
        EXPECT_EQ(p.z, 0);
    }
    int CountNamed(const std::string& name) {
        return static_cast<int>(scene().FindAllByName(name).size());
    }

    std::map<std::string, std::shared_ptr<Sprite>> sprites;
    std::vector<ContactPoint2D> points;
    std::vector<Quaternion> touchedRotations;
};

TEST_F(ColorSplatTest, ABladeHitSpraysTheLimbsColourWhereItTouched) {
    ColorSplatSystem* system = Splats();
    Dummy d = MakeDummy();
    Frames(1);
    Record(d);
    TestWeapon* blade = Projectile(WeaponType::Meele, 10);
    // A turn of 30 degrees cannot be mistaken for no turn at all. The check against 20 degrees
    // below makes sure that the weapon still had most of it at the contact; otherwise an effect
    // that was not rotated could pass.
    blade->transform()->SetRotation(Quaternion::Euler(0, 0, 30));
    Hit(blade, d.arm);
    ASSERT_EQ(points.size(), 1u);
    ParticleSystem* fx = system->splatParticles();
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(fx->startColor, d.arm->GetComponent<SpriteRenderer>()->color);
    ExpectAt(*fx, points[0].point);
    EXPECT_LT(Quaternion::Angle(fx->transform()->rotation(), touchedRotations[0]), 0.5f)
        << "turned as the weapon was";
    EXPECT_GT(Quaternion::Angle(touchedRotations[0], Quaternion::Identity()), 20.0f);
    EXPECT_EQ(system->hitParticles(), nullptr) << "blades make no bullet-hit effect";
}

TEST_F(ColorSplatTest, ABulletAlsoPlaysTheHitEffectAlongItsPath) {
    ColorSplatSystem* system = Splats();
    Dummy d = MakeDummy();
    Frames(1);
    Record(d);
    Hit(d.chest, WeaponType::Bullet, 10);
    ASSERT_EQ(points.size(), 1u);
    ParticleSystem* splat = system->splatParticles();
    ParticleSystem* hit = system->hitParticles();
    ASSERT_NE(splat, nullptr);
    ASSERT_NE(hit, nullptr);
    EXPECT_NE(splat, hit);
    const Color red = d.chest->GetComponent<SpriteRenderer>()->color;
    EXPECT_EQ(splat->startColor, red);
    EXPECT_EQ(hit->startColor, red);
    EXPECT_TRUE(hit->isPlaying());
    ExpectAt(*hit, points[0].point);
    const Vector2 v = points[0].relativeVelocity;
    // This settles the sign before the direction is compared. `along` is derived from the same
    // velocity, so with the sign reversed a spray turned backwards would pass the checks below.
    ASSERT_GT(v.x, 1) << "the bullet flew to the right";
    // The HitFx template sprays along its local z axis, so the rotated z axis is the direction of
    // the spray. It has to match the unit vector of the velocity and stay in the plane.
    const Vector3 forward = hit->transform()->rotation() * Vector3(0, 0, 1);
    const Vector3 along = Vector3(v.x, v.y, 0).Normalized();
    EXPECT_NEAR(forward.x, along.x, 1e-4f);
    EXPECT_NEAR(forward.y, along.y, 1e-4f);
    EXPECT_NEAR(forward.z, 0, 1e-4f);
}

TEST_F(ColorSplatTest, OneEffectIsRecolouredByEachHitAndRemadeWhenDestroyed) {
    ColorSplatSystem* system = Splats();
    Dummy d = MakeDummy();
    Frames(1);
    Hit(d.arm, WeaponType::Meele, 1);
    ParticleSystem* first = system->splatParticles();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->startColor, d.arm->GetComponent<SpriteRenderer>()->color);
    Hit(d.leg, WeaponType::Meele, 1);
    EXPECT_EQ(system->splatParticles(), first) << "the same instance";
    EXPECT_EQ(first->startColor, d.leg->GetComponent<SpriteRenderer>()->color);
    EXPECT_EQ(CountNamed("SplatFx"), 1);

    // The effect is destroyed from outside, without telling the system. After the frame the
    // accessor has to give null and not a pointer to the old object, and the next hit has to build
    // a new effect.
    scene().Destroy(first->gameObject());
    Frames(1);
    EXPECT_EQ(system->splatParticles(), nullptr);
    Hit(d.chest, WeaponType::Meele, 1);
    ASSERT_NE(system->splatParticles(), nullptr) << "made again";
    EXPECT_EQ(system->splatParticles()->startColor, d.chest->GetComponent<SpriteRenderer>()->color);
    EXPECT_EQ(CountNamed("SplatFx"), 1);
}

TEST_F(ColorSplatTest, AnEffectRemovedDuringTheHitIsMadeAgainForIt) {
    ColorSplatSystem* system = Splats();
    Dummy d = MakeDummy();
    // Heard before the splat system (which subscribes at the next frame): the effect is removed
    // in the very contact that needs it.
    Ref<ParticleSystem> removed;
    d.creature->OnRagdollLimbCollisionEnter2D.AddListener([&](RagdollLimb*, const Collision2D&) {
        if (ParticleSystem* fx = system->splatParticles()) {
            removed = fx;
            scene().Destroy(fx->gameObject());
        }
    });
    Frames(1);
    // At this first hit there is no effect yet, so the listener above finds nothing to remove and
    // the system makes one.
    Hit(d.arm, WeaponType::Meele, 1);
    ASSERT_NE(system->splatParticles(), nullptr);
    // Here the listener has the first effect destroyed before the system hears of the same
    // contact. The system must not reuse an instance that is about to go: it would play for this
    // hit and then vanish with it.
    Hit(d.leg, WeaponType::Meele, 1);
    // A Ref turns false once the object it refers to has been destroyed.
    EXPECT_FALSE(removed) << "the first effect is gone";
    ASSERT_NE(system->splatParticles(), nullptr) << "the second hit made its own";
    EXPECT_TRUE(system->splatParticles()->isPlaying());
    EXPECT_EQ(system->splatParticles()->startColor, d.leg->GetComponent<SpriteRenderer>()->color);
}

TEST_F(ColorSplatTest, NoSplatWithoutAHarmfulWeaponALivingTargetOrAColouredLimb) {
    struct Case {
        const char* name;
        WeaponType type;
        bool weapon;
        bool dead;
        bool renderer;
    };
    // Each case takes away one condition for a splat and leaves the others as they are, so a splat
    // in one of them points to the rule that failed.
    const Case cases[] = {
        {"harmless", WeaponType::Harmless, true, false, true},
        {"no weapon", WeaponType::Bullet, false, false, true},
        {"dead target", WeaponType::Bullet, true, true, true},
        {"limb without a sprite", WeaponType::Bullet, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColorSplatSystem* system = Splats();
        Dummy d = MakeDummy();
        Record(d);
        Frames(1);
        // Set after the frame in which the system subscribes, so what is tested is the rule at the
        // contact and not whether a dead creature is subscribed to at all.
        d.creature->isDead = c.dead;
        if (!c.renderer) scene().DestroyImmediate(d.chest->GetComponent<SpriteRenderer>());
        TestWeapon* projectile = Projectile(c.type, 10);
        // The contact may destroy the projectile, so the cleanup below asks this Ref whether there
        // is anything left to remove.
        Ref<GameObject> thrown(projectile->gameObject());
        if (!c.weapon) {
            projectile->destroyOnContact = false;
            // Launch needs the weapon component, so the component is taken off only afterwards and
            // before any frame runs. The bare object flies on and touches the chest without being
            // a weapon.
            Launch(projectile, d.chest);
            scene().DestroyImmediate(projectile);
            Frames(20);
        } else {
            Hit(projectile, d.chest);
        }
        // Without this check a projectile that missed would pass the test, since a miss makes no
        // effects either.
        EXPECT_EQ(points.size(), 1u) << "the contact happened";
        EXPECT_EQ(system->splatParticles(), nullptr);
        EXPECT_EQ(system->hitParticles(), nullptr);
        // The recorded contacts belong to the fixture and outlast the round, so they are cleared
        // for the next case to count from zero.
        points.clear();
        if (thrown) scene().DestroyImmediate(thrown.get());
        scene().DestroyImmediate(d.root);
        scene().DestroyImmediate(system->gameObject());
    }
}

TEST_F(ColorSplatTest, AKillingHitSplatsOnlyWhenTheSplatsSubscribedFirst) {
    for (bool damageFirst : {true, false}) {
        SCOPED_TRACE(damageFirst ? "damage first" : "splats first");
        GameObject* systems = scene().CreateGameObject("Systems");
        // The order in which the two systems are made decides which of them hears a contact first.
        // With damage first, the hit of 25 against 10 health has already killed the dummy when the
        // splat system is told, so it makes no effect. With splats first the dummy is still alive
        // at that moment.
        if (damageFirst) systems->AddComponent<HealthSystem>();
        ColorSplatSystem* splats = Splats();
        if (!damageFirst) systems->AddComponent<HealthSystem>();
        Dummy d = MakeDummy({0, 0}, 10);
        Frames(1);
        Hit(d.chest, WeaponType::Bullet, 25);
        ASSERT_TRUE(d.creature->isDead);
        EXPECT_EQ(splats->splatParticles() != nullptr, !damageFirst);
        // The dead get no more splats.
        if (ParticleSystem* fx = splats->splatParticles()) fx->startColor = Color::Black();
        // Black serves as a marker: a splat for this second hit would replace it with the leg's
        // colour.
        Hit(d.leg, WeaponType::Bullet, 25);
        if (ParticleSystem* fx = splats->splatParticles()) {
            EXPECT_EQ(fx->startColor, Color::Black());
        }
        EXPECT_EQ(CountNamed("SplatFx"), damageFirst ? 0 : 1);
        // Effects are removed by name, so that the count in the next round starts from zero.
        for (GameObject* go : scene().FindAllByName("SplatFx")) scene().DestroyImmediate(go);
        scene().DestroyImmediate(d.root);
        scene().DestroyImmediate(splats->gameObject());
        scene().DestroyImmediate(systems);
    }
}

TEST_F(ColorSplatTest, AMissingEffectTemplateIsReportedOnceAndSkipped) {
    LogCapture log;
    ColorSplatSystem* system = Splats("NoSuchFx");
    Dummy d = MakeDummy();
    Frames(1);
    Hit(d.chest, WeaponType::Meele, 1);
    // The second hit needs the same missing template. The failure has to be remembered, or every
    // hit would add another report.
    Hit(d.leg, WeaponType::Meele, 1);
    EXPECT_EQ(system->splatParticles(), nullptr);
    int reports = 0;
    for (const LogRecord& r : log.Records())
        if (r.message.find("NoSuchFx") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
}

// Counts the objects built with it: shows how often a template is made.
class BuildCounter : public Component {
public:
    // Static, because the instances themselves do not last. The test sets it to 0 before use, so a
    // run repeated in the same process starts counting afresh.
    static inline int awakes = 0;
    void Awake() override { ++awakes; }
};

TEST_F(ColorSplatTest, AnEffectTemplateWithoutParticlesIsBuiltOnceNotOnEveryHit) {
    RegisterComponent<BuildCounter>("BuildCounter");
    BuildCounter::awakes = 0;
    // This template builds without trouble but has no ParticleSystem, so there is an object and
    // yet nothing to play.
    AddTemplate("CountedFx", R"({"name": "CountedFx", "components": [{"type": "BuildCounter"}]})");
    ColorSplatSystem* system = Splats("CountedFx");
    Dummy d = MakeDummy();
    Frames(1);
    // One hit for each limb gives the system several chances to build the template again, and the
    // counter has to stay at 1.
    for (RagdollLimb* limb : d.limbs()) Hit(limb, WeaponType::Meele, 1);
    EXPECT_EQ(system->splatParticles(), nullptr);
    EXPECT_EQ(BuildCounter::awakes, 1);
    EXPECT_TRUE(scene().FindAllByName("CountedFx").empty()) << "the useless instance went";
}

TEST_F(ColorSplatTest, ABrokenSplatSetupSaysSoOnceAndLeavesNoSplats) {
    AddTemplate("NoParticlesFx", R"({"name": "NoParticlesFx", "components": []})");
    // The sprayer sits on the root, its particles on a child it cannot hear.
    AddTemplate("ChildFx", R"({"name": "ChildFx",
        "components": [{"type": "ColorSplatParticles", "colorSplatPrefab": "Splat"}],
        "children": [{"name": "Spray", "components": [
            {"type": "ParticleSystem", "playOnAwake": false, "looping": false, "duration": 0.5,
             "emissionRate": 0, "bursts": [{"time": 0, "count": 8}], "startSpeed": 5,
             "startLifetime": 1, "direction": [0, -1, 0], "spreadAngle": 30, "collision": true}]}]})");
    AddTemplate("LostSplatFx", R"({"name": "LostSplatFx", "components": [
        {"type": "ParticleSystem", "playOnAwake": false, "looping": false, "duration": 0.5,
         "emissionRate": 0, "bursts": [{"time": 0, "count": 8}], "startSpeed": 5,
         "startLifetime": 1, "direction": [0, -1, 0], "spreadAngle": 30, "collision": true},
        {"type": "ColorSplatParticles", "colorSplatPrefab": "NoSuchSplat"}]})");
    struct Case {
        const char* name;
        const char* effect;
        const char* named;  // what the one report names; null: no report, and splats
    };
    // The first case is the control: the same steps with a working effect do leave splats. That
    // shows the zeros in the other cases to come from their setups and not from hits that missed
    // or sprays that had no time to land.
    const Case cases[] = {
        {"sound effect", "SplatFx", nullptr},
        {"effect without a ParticleSystem", "NoParticlesFx", "NoParticlesFx"},
        {"sprayer without a ParticleSystem", "ChildFx", "ChildFx"},
        {"missing splat template", "LostSplatFx", "NoSuchSplat"},
    };
    Ground({0, -2});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        ColorSplatSystem* system = Splats(c.effect);
        Dummy d = MakeDummy();
        Frames(1);
        Hit(d.chest, WeaponType::Meele, 1);
        // Gives the first spray time to land before the second hit plays the same effect again.
        Frames(30);
        Hit(d.arm, WeaponType::Meele, 1);
        Frames(60);
        const size_t splats = scene().FindObjectsOfType<ColorSplat>().size();
        const std::vector<LogRecord> records = log.Records();
        if (!c.named) {
            // A burst has 8 particles and each leaves at most one splat, so more than 8 splats
            // need both sprays.
            EXPECT_GT(splats, 8u) << "both sprays left splats";
            EXPECT_TRUE(records.empty());
        } else {
            EXPECT_EQ(splats, 0u);
            // Exactly one record in all, whatever its text: two hits and a whole burst of
            // particles must neither repeat the report nor add one of another kind.
            ASSERT_EQ(records.size(), 1u);
            EXPECT_EQ(records[0].level, LogLevel::Error);
            EXPECT_NE(records[0].message.find(c.named), std::string::npos) << records[0].message;
        }
        // The next case counts every splat in the scene, so none may be left over from this one.
        for (ColorSplat* splat : scene().FindObjectsOfType<ColorSplat>())
            scene().DestroyImmediate(splat->gameObject());
        for (GameObject* go : scene().FindAllByName(c.effect)) scene().DestroyImmediate(go);
        scene().DestroyImmediate(d.root);
        scene().DestroyImmediate(system->gameObject());
    }
}

// --- Splat sprites ----------------------------------------------------------------------------

class SplatParticlesTest : public ColorSplatTest {
protected:
    // The splat effect 1 unit above a ground whose top is at y = 0, sprayed once.
    ParticleSystem* Spray(Transform* parent) {
        Ground({0, -0.5f});
        Ref<GameObject> fx =
            scene().Instantiate(*templates["SplatFx"], Vector3(0, 1, 0), Quaternion::Identity());
        // The template does not play on its own, so the parent, the colour and the listener are
        // all in place before Play sends out the first particle.
        fx->GetComponent<ColorSplatParticles>()->colorSplatParent = parent;
        auto* particles = fx->GetComponent<ParticleSystem>();
        particles->startColor = Color(0.2f, 0.4f, 0.6f, 1);
        particles->onParticleCollision.AddListener(
            [this](const ParticleCollision& c) { collisions.push_back(c); });
        particles->Play();
        return particles;
    }
    std::vector<ParticleCollision> collisions;
};

TEST_F(SplatParticlesTest, EachParticleThatLandsLeavesOneSplatWhereItLanded) {
    GameObject* holder = scene().CreateGameObject("Splats");
    // The holder is moved and turned so that world and local positions differ. A splat that took
    // its landing point as a position local to the holder would end up somewhere else.
    holder->transform()->SetPosition({3, 2, 0});
    holder->transform()->SetRotation(Quaternion::Euler(0, 0, 20));
    // The cast gives both entries of the list the same type, without which the loop would not
    // compile.
    for (Transform* parent : {static_cast<Transform*>(nullptr), holder->transform()}) {
        SCOPED_TRACE(parent ? "parented" : "at the root");
        collisions.clear();
        ParticleSystem* fx = Spray(parent);
        Frames(50);
        std::vector<ColorSplat*> splats = scene().FindObjectsOfType<ColorSplat>();
        ASSERT_EQ(collisions.size(), 8u) << "every particle of the burst lands";
        ASSERT_EQ(splats.size(), collisions.size());
        // Splats and collisions are compared by index, which relies on the search listing the
        // splats in the order in which they were made.
        for (size_t i = 0; i < splats.size(); ++i) {
            const Vector3 at = splats[i]->transform()->position();
            EXPECT_NEAR(at.x, collisions[i].intersection.x, 1e-4f);
            EXPECT_NEAR(at.y, collisions[i].intersection.y, 1e-4f);
            EXPECT_NEAR(at.y, 0, 1e-3f) << "on the ground's top";
            EXPECT_EQ(splats[i]->transform()->parent(), parent);
            EXPECT_EQ(splats[i]->GetComponent<SpriteRenderer>()->color, fx->startColor);
        }
        for (ColorSplat* s : splats) scene().DestroyImmediate(s->gameObject());
        scene().DestroyImmediate(fx->gameObject());
    }
}

TEST_F(SplatParticlesTest, SplatsLandingAfterARecolourTakeTheNewColour) {
    ParticleSystem* fx = Spray(nullptr);
    Frames(1);
    ASSERT_GT(fx->particleCount(), 0);
    ASSERT_TRUE(collisions.empty()) << "still in the air";
    // The particles in the air were sprayed in the old colour. Their splats still take the new
    // one, so the colour is read from the effect at the landing and not carried by the particle.
    fx->startColor = Color(1, 1, 0, 1);
    Frames(50);
    std::vector<ColorSplat*> splats = scene().FindObjectsOfType<ColorSplat>();
    ASSERT_FALSE(splats.empty());
    for (ColorSplat* s : splats)
        EXPECT_EQ(s->GetComponent<SpriteRenderer>()->color, Color(1, 1, 0, 1));
}

TEST_F(SplatParticlesTest, ParticlesStopAtThePhysicsWorldsCollidersOnceTheKitIsRegistered) {
    // The probe is shared by all particle systems and may already be set. Clearing it makes sure
    // that the collisions below come from the one that RegisterRagdollComponents installs.
    ParticleSystem::SetCollisionProbe(nullptr);
    RegisterRagdollComponents();
    GameObject* ground = Ground({0, -0.5f})->gameObject();
    Ref<GameObject> fx =
        scene().Instantiate(*templates["HitFx"], Vector3(0, 1, 0), Quaternion::Identity());
    auto* particles = fx->GetComponent<ParticleSystem>();
    // HitFx sprays along z and does not collide, so this instance is turned downwards and given
    // collision before it plays.
    particles->direction = Vector3(0, -1, 0);
    particles->collision = true;
    particles->onParticleCollision.AddListener(
        [this](const ParticleCollision& c) { collisions.push_back(c); });
    particles->Play();
    Frames(50);
    ASSERT_EQ(collisions.size(), 4u) << "a plain effect, no splat sprayer on it";
    for (const ParticleCollision& c : collisions) {
        EXPECT_NEAR(c.intersection.y, 0, 1e-3f) << "on the ground's top";
        EXPECT_EQ(c.other, ground);
    }
}

TEST_F(SplatParticlesTest, ASplatPicksOneOfItsSpritesASizeAndATurn) {
    std::set<std::string> shown;
    std::set<int> turns;
    // If the three sprites are equally likely, the chance that 60 draws miss one of them is about
    // 3 * (2/3)^60, less than one in a billion, so the check of the full set below does not fail
    // by bad luck.
    for (int i = 0; i < 60; ++i) {
        Ref<GameObject> go = scene().Instantiate(*templates["Splat"]);
        Frames(1);
        auto* renderer = go->GetComponent<SpriteRenderer>();
        ASSERT_NE(renderer->sprite, nullptr);
        shown.insert(renderer->sprite->name());
        EXPECT_EQ(renderer->sortingOrder, 5);
        EXPECT_EQ(renderer->maskInteraction, SpriteMaskInteraction::VisibleInsideMask);
        const Vector3 scale = go->transform()->localScale();
        const float factor = scale.z;  // the template's z scale is 1
        EXPECT_GE(factor, 0.5f);
        EXPECT_LE(factor, 1.5f);
        // One factor applies to all three axes: at 1.5, for example, z is 1.5 and x and y are 0.3.
        EXPECT_NEAR(scale.x, 0.2f * factor, 1e-5f);
        EXPECT_NEAR(scale.y, 0.2f * factor, 1e-5f);
        const Vector3 euler = go->transform()->eulerAngles();
        EXPECT_NEAR(euler.x, 0, 1e-3f);
        EXPECT_NEAR(euler.y, 0, 1e-3f);
        // The integer division sorts the turns into steps of 45 degrees: 100 falls into step 2 and
        // 350 into step 7.
        turns.insert(static_cast<int>(std::lround(euler.z)) / 45);
    }
    EXPECT_EQ(shown, (std::set<std::string>{"SplatA", "SplatB", "SplatC"}));
    EXPECT_GE(turns.size(), 6u) << "turned every which way";
}

TEST_F(SplatParticlesTest, ASplatWithoutSpritesKeepsItsOwnAndSaysSoOncePerScene) {
    AddTemplate("BareSplat", R"({"name": "BareSplat", "components": [
        {"type": "SpriteRenderer", "sprite": "SplatB"}, {"type": "ColorSplat", "sprites": []}]})");
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        Ref<GameObject> go = scene().Instantiate(*templates["BareSplat"]);
        Frames(1);
        EXPECT_EQ(go->GetComponent<SpriteRenderer>()->sprite, sprites["SplatB"]);
        // The sorting order is set even though there was no sprite to pick, so an empty list skips
        // the choice and not the rest of the setup.
        EXPECT_EQ(go->GetComponent<SpriteRenderer>()->sortingOrder, 5);
    }
    // Counts from the log afresh on each call, so it can be asked both before and after the second
    // scene has run.
    auto reports = [&log] {
        int count = 0;
        for (const LogRecord& r : log.Records())
            if (r.message.find("BareSplat") != std::string::npos) ++count;
        return count;
    };
    EXPECT_EQ(reports(), 1);
    {
        // Another scene has not heard it yet.
        Runtime other;
        // Two splats in the other scene add one report between them, which takes the count from 1
        // to 2 and not to 3.
        for (int i = 0; i < 2; ++i) other.scene().Instantiate(*templates["BareSplat"]);
        other.RunFrames(1);
    }
    // Makes the fixture's scene the current one again after the other runtime has come and gone.
    scene().MakeCurrent();
    EXPECT_EQ(reports(), 2);
}

// --- Drawn -------------------------------------------------------------------------------------

TEST_F(SplatParticlesTest, SplatsAreDrawnOverTheGroundInTheColoursOfTheLimbsHit) {
    std::string error;
    ASSERT_TRUE(ragdoll::test::OpenOffscreen(scene(), 640, 360, &error)) << error;
    GameObject* cam = scene().CreateGameObject("Camera");
    cam->transform()->SetPosition({0, -0.3f, -10});
    auto* camera = cam->AddComponent<Camera>();
    // Shows 1.2 units above and below y = -0.3, that is from -1.5 to 0.9, which takes in the
    // ground's top at -1. The picture is 360 pixels high, so one unit is 150 pixels.
    camera->orthographicSize = 1.2f;
    camera->backgroundColor = Color(0.85f, 0.9f, 0.95f, 1);
    // Splats big enough to see, from an effect that sprays them onto the ground.
    AddTemplate("BigSplat", R"({"name": "BigSplat", "components": [{"type": "SpriteRenderer"},
        {"type": "ColorSplat", "sprites": ["SplatA", "SplatB", "SplatC"]}]})");
    AddTemplate("ShotFx", R"({"name": "ShotFx", "components": [
        {"type": "ParticleSystem", "playOnAwake": false, "looping": false, "duration": 0.5,
         "emissionRate": 0, "bursts": [{"time": 0, "count": 12}], "startSpeed": 3,
         "startLifetime": 2, "startSize": 0.05, "direction": [0, -1, 0], "spreadAngle": 60,
         "gravityModifier": 1, "collision": true},
        {"type": "ColorSplatParticles", "colorSplatPrefab": "BigSplat"}]})");
    // The box is 1 high and centred at -1.5, so its top lies at -1, the height used below to pick
    // out the splats on the ground.
    BoxCollider2D* ground = Ground({0, -1.5f}, {6, 1});
    auto* groundLook = ground->gameObject()->AddComponent<SpriteRenderer>();
    // At 100 pixels a unit, 600 x 100 pixels cover the 6 x 1 box exactly. The limbs below get
    // their sprites by the same rule, in white so that the renderer's colour shows unchanged.
    groundLook->sprite = Sprite::Create(Texture::Solid(600, 100, Color(0.4f, 0.4f, 0.4f, 1)));
    Splats("ShotFx");
    scene().CreateGameObject("Damage")->AddComponent<HealthSystem>();
    Dummy d = MakeDummy({0, 0}, 100);
    for (RagdollLimb* limb : d.limbs()) {
        auto* look = limb->GetComponent<SpriteRenderer>();
        const Vector2 size = limb->GetComponent<BoxCollider2D>()->size();
        look->sprite =
            Sprite::Create(Texture::Solid(int(size.x * 100), int(size.y * 100), Color::White()));
    }
    Frames(1);
    Hit(d.chest, WeaponType::Bullet, 10);
    Frames(30);
    Hit(d.arm, WeaponType::Meele, 10);
    Frames(30);
    Hit(d.leg, WeaponType::Bullet, 10);
    Frames(60);
    // Three hits of 10 from 100 leave 70, which confirms that every shot landed and that the dummy
    // was alive for each of them.
    EXPECT_EQ(d.health->health, 70);

    const std::string dir = std::string(BRAWLSAND_BINARY_DIR) + "/test-output";
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/splats.png";
    ASSERT_TRUE(ragdoll::test::Screenshot(scene(), path, &error)) << error;
    Frames(1);
    EXPECT_TRUE(std::filesystem::exists(path));

    // Every splat on the ground shows its colour, drawn over the ground (later splats may cover
    // earlier ones, so count those that show).
    std::set<std::string> colours;
    int onGround = 0, shown = 0;
    for (ColorSplat* splat : scene().FindObjectsOfType<ColorSplat>()) {
        const Vector3 at = splat->transform()->position();
        // Only splats lying on the ground's top are judged; one that stuck elsewhere is not drawn
        // over the ground and would blur the count.
        if (std::fabs(at.y + 1) > 0.01f) continue;
        ++onGround;
        const Color want = splat->GetComponent<SpriteRenderer>()->color;
        const Vector3 px = camera->WorldToScreenPoint(at);
        const Color got = ragdoll::test::ReadPixel(scene(), int(px.x), int(px.y));
        // The colour read back is rounded to the steps of the picture, so each channel may be off
        // by a little, but by far less than the difference between two limbs' colours.
        if (std::fabs(got.r - want.r) < 0.05f && std::fabs(got.g - want.g) < 0.05f &&
            std::fabs(got.b - want.b) < 0.05f) {
            ++shown;
            // Truncation keeps a channel of 1 and turns anything below it into 0, so pure red
            // gives the key "100" and pure green "010".
            colours.insert(std::to_string(int(want.r)) + std::to_string(int(want.g)) +
                           std::to_string(int(want.b)));
        }
    }
    // Three sprays of 12 particles make at most 36 splats, and at least a third of that number has
    // to reach the ground.
    EXPECT_GE(onGround, 12);
    // At least half of them have to show their own colour: of 36 on the ground, 18. The rest may
    // lie under later splats of another colour.
    EXPECT_GE(shown * 2, onGround);
    EXPECT_EQ(colours.size(), 3u) << "red, green and blue splats";
}

}  // namespace
