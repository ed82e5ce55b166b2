/*
 * Tests the two held weapons, Sword and Sniper, by calling interact with a carrier directly,
 * without any pick-up. Both go by the game clock, so the tests step it to chosen times with
 * RunUntil before they strike or shoot. A push on the carrier is a force, so it shows in the
 * velocity only after the next frame. SniperTest adds a rifle and bullet templates to the same
 * carrier, and its last test follows a bullet up to the limb it hits.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "ragdoll/sniper.h"
#include "ragdoll/sniper_bullet.h"
#include "ragdoll/sword.h"
#include "tests/ragdoll/hold_scene.h"

using namespace engine;
using namespace ragdoll;

namespace {

class KitWeaponsTest : public ragdoll::test::HoldScene {
protected:
    void SetUp() override {
        HoldScene::SetUp();
        Weightless();
        carrier = Body("Carrier", {-3, 0}, {0.4f, 0.6f});
        carrierBody = carrier->GetComponent<Rigidbody2D>();
        carrierBody->SetAngularDrag(0);
    }
    // Runs frames until the game clock reads `seconds`.
    void RunUntil(float seconds) {
        // Rounded, not truncated: a quotient such as 98.9999 would otherwise lose a frame. The
        // clock cannot run back, so a time already past runs no frames and fails the check below.
        // That check leaves only this function; the calling test goes on.
        const int frames =
            static_cast<int>(std::lround((seconds - Time::time()) / ragdoll::test::kStep));
        if (frames > 0) Frames(frames);
        ASSERT_NEAR(Time::time(), seconds, 1e-4f);
    }

    GameObject* carrier = nullptr;
    Rigidbody2D* carrierBody = nullptr;
};

TEST_F(KitWeaponsTest, ASwingIsAMeleeWeaponForAFifthOfASecond) {
    auto* sword = scene().CreateGameObject("Sword")->AddComponent<Sword>();
    EXPECT_EQ(sword->GetWeaponType(), WeaponType::Harmless);
    EXPECT_EQ(sword->GetDamage(), 10);
    RunUntil(2);
    sword->interact(carrier);
    EXPECT_EQ(sword->GetWeaponType(), WeaponType::Meele);
    // The checks at 0.18 s and 0.22 s lie on either side of 0.2 s, so rounding of the clock at the
    // limit itself cannot decide them.
    Frames(9);  // 0.18 s
    EXPECT_EQ(sword->GetWeaponType(), WeaponType::Meele);
    Frames(2);  // 0.22 s
    EXPECT_EQ(sword->GetWeaponType(), WeaponType::Harmless);
}

TEST_F(KitWeaponsTest, TheSwordSwingsAtMostOncePerHitDelay) {
    auto* sword = scene().CreateGameObject("Sword")->AddComponent<Sword>();
    struct Case {
        float at;
        bool swings;
    };
    // After the swing at 2 the next is due at 4: 3.98 is one frame too early. The refusal at 1
    // shows that even a sword that has never swung waits for the delay.
    for (const Case& c :
         {Case{1, false}, Case{2, true}, Case{3, false}, Case{3.98f, false}, Case{4, true}}) {
        SCOPED_TRACE(c.at);
        RunUntil(c.at);
        const float last = sword->lastHitTime();
        // Speed left over from an earlier swing would otherwise pass for a new push in a case that
        // must not swing.
        carrierBody->SetVelocity({0, 0});
        sword->interact(carrier);
        EXPECT_EQ(sword->lastHitTime() != last, c.swings);
        Frames(1);
        EXPECT_EQ(carrierBody->velocity().Magnitude() > 0.5f, c.swings) << "pushed by a swing";
        if (c.swings) {
            EXPECT_FLOAT_EQ(sword->lastHitTime(), c.at);
        }
    }
}

// The push runs along the carrier's own downward axis whatever way its angle is written.
TEST_F(KitWeaponsTest, ASwingPushesTheCarrierAlongItsDownwardAxis) {
    auto* sword = scene().CreateGameObject("Sword")->AddComponent<Sword>();
    // Lets every angle below swing, though the swings are only two frames apart.
    sword->hitDelay = 0;
    // With a mass of 1, a push that forgot to divide by the mass would look right.
    carrierBody->SetMass(2);
    // 190, -170 and 550 are the same direction written three ways, and -190 is 170.
    for (float angle : {0.0f, 90.0f, 190.0f, -170.0f, 550.0f, -190.0f}) {
        SCOPED_TRACE(angle);
        carrierBody->SetVelocity({0, 0});
        carrierBody->SetAngularVelocity(0);
        carrierBody->SetRotation(angle);
        // After this frame the transform shows the body's new angle, and the expected direction is
        // read from the transform.
        Frames(1);
        // A force for one step: the velocity changes by F / m * dt, along the carrier's down.
        const Vector3 down = -carrier->transform()->up();
        // With a step of 0.02 s and a mass of 2, the speed is a hundredth of hitForce.
        const Vector2 expected = Vector2(down.x, down.y) *
                                 (sword->hitForce * ragdoll::test::kStep / carrierBody->mass());
        sword->interact(carrier);
        Frames(1);
        EXPECT_LT(Vector2::Distance(carrierBody->velocity(), expected), 1e-3f)
            << carrierBody->velocity().x << ", " << carrierBody->velocity().y;
    }
}

TEST_F(KitWeaponsTest, ASwingWithoutACarrierBodyStillHurts) {
    auto* sword = scene().CreateGameObject("Sword")->AddComponent<Sword>();
    RunUntil(2);
    sword->interact(scene().CreateGameObject("NoBody"));
    EXPECT_EQ(sword->GetWeaponType(), WeaponType::Meele);
    // The clock still reads 2, inside the hit delay, so the null carrier must cause neither a
    // crash nor a new swing.
    sword->interact(nullptr);
    EXPECT_FLOAT_EQ(sword->lastHitTime(), 2);
}

class SniperTest : public KitWeaponsTest {
protected:
    void SetUp() override {
        KitWeaponsTest::SetUp();
        AddTemplate("Bullet", R"({"name": "Bullet", "components": [
            {"type": "Rigidbody2D", "gravityScale": 0},
            {"type": "BoxCollider2D", "size": [0.05, 0.05]},
            {"type": "SniperBullet"}]})");
        // Has no Rigidbody2D on purpose, to serve as the template that cannot be fired.
        AddTemplate("Husk", R"({"name": "Husk", "components": [{"type": "SniperBullet"}]})");
        GameObject* go = scene().CreateGameObject("Rifle");
        go->transform()->SetEulerAngles({0, 0, 30});
        muzzle = scene().CreateGameObject("Muzzle", go->transform());
        // One unit along a barrel raised by 30 degrees puts the muzzle at about (0.87, 0.5) in the
        // world.
        muzzle->transform()->SetLocalPosition({1, 0, 0});
        rifle = go->AddComponent<Sniper>();
        rifle->startPosition = muzzle;
        rifle->bulletPrefab = "Bullet";
        rifle->damage = 40;
        rifle->recoil = 50;
    }
    std::vector<SniperBullet*> Bullets() { return scene().FindObjectsOfType<SniperBullet>(); }

    GameObject* muzzle = nullptr;
    Sniper* rifle = nullptr;
};

TEST_F(SniperTest, AShotFiresABulletAlongTheBarrelAndKicksTheCarrierBack) {
    RunUntil(2);
    rifle->interact(carrier);
    ASSERT_EQ(Bullets().size(), 1u);
    SniperBullet* bullet = Bullets()[0];
    EXPECT_EQ(bullet->GetDamage(), 40);
    EXPECT_EQ(bullet->GetWeaponType(), WeaponType::Bullet);
    // Checked before any frame runs, while the bullet is still where it was created; its velocity
    // is already set by then.
    EXPECT_LT(Vector3::Distance(bullet->transform()->position(), muzzle->transform()->position()),
              1e-4f);
    EXPECT_NEAR(Mathf::DeltaAngle(bullet->transform()->eulerAngles().z, 30), 0, 0.01f);
    const Vector2 dir(std::cos(30 * Mathf::Deg2Rad), std::sin(30 * Mathf::Deg2Rad));
    auto* body = bullet->GetComponent<Rigidbody2D>();
    EXPECT_LT(Vector2::Distance(body->velocity(), dir * rifle->bulletSpeed), 1e-3f);
    // The recoil of 50 acts for 0.02 s, which gives the carrier a speed of 1 against the barrel's
    // direction.
    Frames(1);
    // The recoil is a force for one step: v = -dir * recoil / m * dt.
    EXPECT_LT(Vector2::Distance(carrierBody->velocity(), -dir * (50 * ragdoll::test::kStep)),
              1e-3f);
    EXPECT_LT(Vector3::Distance(body->transform()->position(),
                                muzzle->transform()->position() +
                                    Vector3(dir * (rifle->bulletSpeed * ragdoll::test::kStep))),
              1e-3f);
}

TEST_F(SniperTest, TheRifleFiresAtMostOncePerShootDelay) {
    struct Case {
        float at;
        size_t bullets;
    };
    // The counts are running totals: the bullet fired at 2 still exists at 4. Each time is tried
    // twice, and the second call must add nothing, even where the first one fired.
    for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{3.5f, 1}, Case{4, 2}}) {
        SCOPED_TRACE(c.at);
        RunUntil(c.at);
        rifle->interact(carrier);
        rifle->interact(carrier);
        EXPECT_EQ(Bullets().size(), c.bullets);
    }
    EXPECT_FLOAT_EQ(rifle->lastShotTime(), 4);
}

TEST_F(SniperTest, ABulletTemplateWithoutABodyIsSkipped) {
    LogCapture log;
    rifle->bulletPrefab = "Husk";
    RunUntil(2);
    rifle->interact(carrier);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Husk' has no Rigidbody2D"));
    // The useless bullet may last until the end of the frame, so the search for leftovers comes
    // after it.
    Frames(1);
    EXPECT_TRUE(Bullets().empty()) << "no body, no bullet left lying at the muzzle";
    EXPECT_EQ(carrierBody->velocity(), Vector2(0, 0)) << "no shot, no recoil";
    rifle->bulletPrefab = "Missing";
    // Only 0.02 s have passed since the last attempt, yet an answer is expected: a shot that
    // failed must not hold back the next one.
    rifle->interact(carrier);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bullet template 'Missing' not found"));
    rifle->startPosition = nullptr;
    rifle->interact(carrier);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no muzzle"));
}

// The bullet is gone at its first contact, yet the limb it hit sees it, with its damage, on that
// same contact.
TEST_F(SniperTest, ABulletThatDestroysItselfStillReachesTheLimbItHit) {
    RagdollLimb* limb = Limb("Target", {3, 0}, nullptr, 0, {0.1f, 0.1f});
    // A round limb: Box2D puts the box (the bullet) first in a box-circle contact, so the bullet's
    // own handler runs before the limb's.
    scene().DestroyImmediate(limb->GetComponent<BoxCollider2D>());
    limb->gameObject()->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    // Filled in during the contact, because the bullet is already being destroyed and cannot be
    // asked after the frame.
    struct Hit {
        bool weapon = false;
        WeaponType type = WeaponType::Harmless;
        int damage = 0;
        bool bulletGoing = false;
    };
    std::vector<Hit> hits;
    limb->OnRagdollLimbCollisionEnter2D.AddListener([&](RagdollLimb*, const Collision2D& report) {
        Hit hit;
        GameObject* other = report.gameObject.get();
        if (IWeapon* weapon = other ? other->GetComponent<IWeapon>() : nullptr) {
            hit.weapon = true;
            hit.type = weapon->GetWeaponType();
            hit.damage = weapon->GetDamage();
            hit.bulletGoing = other->IsBeingDestroyed();
        }
        hits.push_back(hit);
    });
    // The muzzle's parent is the rifle. Levelled, it has its muzzle at (1, 0) and points straight
    // at the limb at (3, 0).
    muzzle->transform()->parent()->SetEulerAngles({0, 0, 0});
    rifle->bulletSpeed = 10;  // slow enough not to pass through in one step
    RunUntil(2);
    rifle->interact(carrier);
    // A plain pointer would dangle once the bullet is gone; the Ref turns false instead, which the
    // last check relies on.
    Ref<GameObject> bullet(Bullets().at(0)->gameObject());
    // The bullet covers 0.2 per frame and has about 1.7 to go, so it hits after some 9 frames; the
    // limit of 20 only ends the loop if it misses.
    for (int i = 0; i < 20 && hits.empty(); ++i) Frames(1);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_TRUE(hits[0].weapon);
    EXPECT_EQ(hits[0].type, WeaponType::Bullet);
    EXPECT_EQ(hits[0].damage, 40);
    EXPECT_TRUE(hits[0].bulletGoing) << "the bullet's own handler ran first";
    EXPECT_FALSE(bullet) << "gone by the end of that frame";
}

}  // namespace
