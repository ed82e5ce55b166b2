#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/distance_joint_2d.h"
#include "tests/game/creatures/vehicle_fixture.h"

namespace game::test {
namespace {

class ShootingVehicleTest : public VehicleFixture {};

struct SideCase {
    From side;
    float toward;  // where its opponents stand: +1 right, -1 left
};
const SideCase kSides[] = {{From::Player, 1}, {From::Enemy, -1}};

From Other(From side) {
    return side == From::Player ? From::Enemy : From::Player;
}

TEST_F(ShootingVehicleTest, SpeedRampsToMoveSpeedInHalfItsValueInSecondsAndNeverLeavesIt) {
    for (const SideCase& c : kSides) {
        SCOPED_TRACE(c.side == From::Player ? "Player" : "Enemy");
        const float startX = -c.toward * 11.0f;
        auto* car = Spawn<Animal_ArrowCar>(ArrowCarJson(), kArrowCartID, c.side, startX);
        ASSERT_NE(car, nullptr);
        car->moveSpeed = 1.2f;
        car->atkRange = 2.0f;
        Dummy(Other(c.side), c.toward * 4.0f);
        StartFighting();
        Step();  // finds its target
        ASSERT_TRUE(car->AtkTarget);
        EXPECT_EQ(car->currentSpeed, 0);
        // 1.2 units per second are reached after 0.6 s: 30 steps of 0.02 s.
        for (int k = 1; k <= 45; ++k) {
            const float before = car->transform()->position().x;
            Step();
            const float speed = car->currentSpeed;
            EXPECT_LE(std::fabs(speed), car->moveSpeed + 1e-5f) << "step " << k;
            EXPECT_NEAR(speed, std::min(0.04f * static_cast<float>(k), 1.2f), 1e-4f)
                << "step " << k;
            // The vehicle moves by the new speed toward its facing, every step.
            EXPECT_NEAR(car->transform()->position().x - before, c.toward * speed * kFrame, 1e-3f)
                << "step " << k;
        }
        EXPECT_FLOAT_EQ(car->currentSpeed, car->moveSpeed);
        Set().isFighting = false;
        runtime->scene().Destroy(car->gameObject());
        for (auto* dummy : runtime->scene().FindObjectsOfType<TargetDummy>())
            runtime->scene().Destroy(dummy->gameObject());
        Step();
    }
}

TEST_F(ShootingVehicleTest, StandingKeepsTheSpeedAndAStepWithoutTargetResetsIt) {
    auto* car = Spawn<Animal_ArrowCar>(ArrowCarJson(), kArrowCartID, From::Player, -10);
    ASSERT_NE(car, nullptr);
    car->atkRange = 3.0f;
    car->atkCD = 100.0f;  // one shot at most: the test watches the drive
    TargetDummy* target = Dummy(From::Enemy, 5);
    StartFighting();
    Step(16);  // a search, then 15 steps of driving
    EXPECT_NEAR(car->currentSpeed, 0.6f, 1e-4f);

    // In range: it stands, the cool-down runs, the speed stays.
    const float stored = car->currentSpeed;
    target->transform()->SetPosition(car->transform()->position() + engine::Vector3(2, 0.6f, 0));
    const float x = car->transform()->position().x;
    Step(10);
    EXPECT_FLOAT_EQ(car->currentSpeed, stored);
    EXPECT_NEAR(car->transform()->position().x, x, 1e-3f);

    // Out of range again: it drives off at the stored speed, without a new ramp.
    target->transform()->SetPosition(car->transform()->position() + engine::Vector3(8, 0.6f, 0));
    Step();
    EXPECT_NEAR(car->currentSpeed, stored + 0.04f, 1e-5f);

    // The target dies: the step drops it, the next step has none and stops the drive.
    target->isDie = true;
    Step();
    EXPECT_FALSE(car->AtkTarget);
    EXPECT_GT(car->currentSpeed, 0);
    Step();
    EXPECT_EQ(car->currentSpeed, 0);
    EXPECT_FALSE(car->AtkTarget);
}

TEST_F(ShootingVehicleTest, CartWheelsTurnAgainstTheDriveOnlyWhileDriving) {
    for (const SideCase& c : kSides) {
        SCOPED_TRACE(c.side == From::Player ? "Player" : "Enemy");
        const float startX = -c.toward * 11.0f;
        auto* car = Spawn<Animal_ArrowCar>(ArrowCarJson(), kArrowCartID, c.side, startX);
        ASSERT_NE(car, nullptr);
        car->atkRange = 3.0f;
        car->atkCD = 100.0f;
        TargetDummy* target = Dummy(Other(c.side), startX + c.toward * 10.0f);
        car->roll_2->SetEulerAngles(engine::Vector3(0, 0, 40));
        StartFighting();
        Step(5);
        for (int k = 0; k < 10; ++k) {
            const float z1 = car->roll_1->eulerAngles().z;
            const float z2 = car->roll_2->eulerAngles().z;
            Step();
            // Facing Right the wheels turn clockwise (z falls), facing Left the other way.
            const float turn = -c.toward * car->currentSpeed * 4.0f;
            EXPECT_NEAR(engine::Mathf::DeltaAngle(z1, car->roll_1->eulerAngles().z), turn, 1e-2f);
            EXPECT_NEAR(engine::Mathf::DeltaAngle(z2, car->roll_2->eulerAngles().z), turn, 1e-2f);
        }
        // Standing in range: the wheels keep their angles.
        target->transform()->SetPosition(car->transform()->position() +
                                         engine::Vector3(c.toward * 2, 0.6f, 0));
        const engine::Quaternion r1 = car->roll_1->rotation();
        const engine::Quaternion r2 = car->roll_2->rotation();
        Step(10);
        EXPECT_LT(engine::Quaternion::Angle(r1, car->roll_1->rotation()), 1e-3f);
        EXPECT_LT(engine::Quaternion::Angle(r2, car->roll_2->rotation()), 1e-3f);
        EndCase({car, target});
    }
}

// The step's range test and shot concern the new, nearer target at once for a Player vehicle; an
// Enemy vehicle drives on toward the old one in that step and shoots the new one a step later.
TEST_F(ShootingVehicleTest, PlayerShootsANewNearerTargetInTheSwitchingStepEnemyOneStepLater) {
    for (const SideCase& c : kSides) {
        SCOPED_TRACE(c.side == From::Player ? "Player" : "Enemy");
        auto* car = Spawn<Animal_ArrowCar>(ArrowCarJson(), kArrowCartID, c.side, 0);
        ASSERT_NE(car, nullptr);
        car->atkRange = 3.0f;
        car->atkCD = 5.0f;
        TargetDummy* far = Dummy(Other(c.side), c.toward * 9.0f);
        StartFighting();
        Step(3);
        ASSERT_EQ(car->AtkTarget.get(), far);
        ASSERT_GT(car->currentSpeed, 0);

        TargetDummy* near = Dummy(Other(c.side), car->transform()->position().x + c.toward * 2);
        car->AtkCD = -1;
        NewShells();
        const float x = car->transform()->position().x;
        Step();
        EXPECT_EQ(car->AtkTarget.get(), near);
        if (c.side == From::Player) {
            EXPECT_FLOAT_EQ(car->AtkCD, car->atkCD) << "fires in the switching step";
            EXPECT_NEAR(car->transform()->position().x, x, 1e-3f) << "and does not drive";
            EXPECT_EQ(NewShells().size(), 1u);
        } else {
            EXPECT_FLOAT_EQ(car->AtkCD, -1) << "drives in the switching step";
            EXPECT_NE(car->transform()->position().x, x);
            EXPECT_TRUE(NewShells().empty());
            Step();
            EXPECT_FLOAT_EQ(car->AtkCD, car->atkCD) << "fires a step later";
            EXPECT_EQ(NewShells().size(), 1u);
        }
        EndCase({car, far, near});
    }
}

TEST_F(ShootingVehicleTest, InitPlacesTheHullAndFacesTheSide) {
    auto* player = Spawn<Animal_ArrowCar>(ArrowCarJson(), kArrowCartID, From::Player, -4);
    auto* enemy = Spawn<Animal_ArrowCar>(ArrowCarJson(), kArrowCartID, From::Enemy, 4);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(player->lookFor, LookForword::Right);
    EXPECT_EQ(player->allNode->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(enemy->lookFor, LookForword::Left);
    EXPECT_EQ(enemy->allNode->localScale(), engine::Vector3(-1, 1, 1));
    EXPECT_EQ(player->body->localPosition(), engine::Vector3(0, 0.6f, 0));
    // The record's stats, life and the creature's set-up.
    const AnimalConfig* record = Set().matter->GetAnimal(kArrowCartID);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(player->Life, record->life);
    EXPECT_FLOAT_EQ(player->atkRange, record->atkRange);
    EXPECT_FALSE(player->canUseWeapon);
    EXPECT_EQ(player->rg->bodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_EQ(manager()->PlayerCount(), 1);
    EXPECT_EQ(manager()->EnemyCount(), 1);
    EXPECT_EQ(player->currentSpeed, 0);
}

TEST_F(ShootingVehicleTest, AHitEqualToLifeKillsAndHitsPlayNoSound) {
    auto* car = Spawn<Animal_ArrowCar>(ArrowCarJson(), kArrowCartID, From::Enemy, 4);
    ASSERT_NE(car, nullptr);
    ASSERT_EQ(car->Life, 200);
    recording->Clear();
    car->HitMe(50);
    EXPECT_EQ(car->Life, 150);
    EXPECT_FALSE(car->isDie);
    Step(15);  // past the shared hit sound's spacing
    car->HitMe(149);
    EXPECT_EQ(car->Life, 1);
    Step(15);
    car->HitMe(1);
    EXPECT_EQ(car->Life, 0);
    EXPECT_TRUE(car->isDie);
    car->HitMe(40);  // a wreck takes nothing more
    EXPECT_EQ(car->Life, 0);
    Step();
    EXPECT_EQ(Played(Set().matter->hitOnAudio_Url), 0u);
    EXPECT_EQ(Played(Set().matter->RPGBoomAudio_Url), 1u) << "only the death explodes";
}

TEST_F(ShootingVehicleTest, DeathExplodesSinksTheHullLeavesTheRiderAndRemovesTheWreckAfterFive) {
    nlohmann::json json = ArrowCarJson();
    json["components"][0]["CanRide"] = true;
    json["components"][0]["sitJoint"] = ".";
    json["components"].push_back({{"type", "DistanceJoint2D"}, {"enabled", false}});
    auto* car = Spawn<Animal_ArrowCar>(json, kArrowCartID, From::Player, -3);
    ASSERT_NE(car, nullptr);
    Dummy(From::Player, -6);  // the side stays in the match
    People* rider = SpawnFighter("Soldier", From::Player, -3);
    ASSERT_NE(rider, nullptr);
    rider->riding.Reset(car->RideMe(rider));
    Step(30);
    ASSERT_EQ(car->body->localPosition().y, 0.6f);
    const engine::Vector3 hull = car->body->position();
    recording->Clear();

    car->HitMe(car->Life);
    EXPECT_TRUE(car->isDie);
    EXPECT_EQ(manager()->PlayerCount(), 2) << "the dummy and the rider stay";
    for (const auto& collider : car->allCol) EXPECT_FALSE(collider->enabled());
    EXPECT_EQ(car->rg->bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_EQ(Played(Set().matter->RPGBoomAudio_Url), 1u);
    const auto effects = runtime->scene().FindAllByName(Set().matter->BoomEff_Url);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_LT(Distance(effects.front()->transform()->position(), hull), 1e-3f);

    Step(12);  // the hull sinks over 0.2 s
    EXPECT_FLOAT_EQ(car->body->localPosition().y, car->bottomY);
    // Neither the seat nor the rider is touched.
    EXPECT_TRUE(car->sitJoint->enabled());
    EXPECT_EQ(car->sitJoint->connectedBody(), rider->center.get());
    EXPECT_EQ(rider->riding.get(), car);

    engine::Ref<engine::GameObject> wreck(car->gameObject());
    Step(230);  // 4.84 s after the death
    EXPECT_TRUE(wreck);
    Step(10);
    EXPECT_FALSE(wreck);
}

// Both facings of every kind shoot toward the side they face, whatever the projectile's flight
// axis: a vehicle facing Left mirrors its fire nodes' launch.
TEST_F(ShootingVehicleTest, ShotsFlyTowardTheFacingOfEveryKind) {
    struct Case {
        const char* name;
        std::function<ShootingVehicle*(From, float)> make;
    };
    auto* self = this;
    const Case cases[] = {
        {"ArrowCar arrow",
         [self](From side, float x) -> ShootingVehicle* {
             return self->Spawn<Animal_ArrowCar>(self->ArrowCarJson(), kArrowCartID, side, x);
         }},
        {"ArrowCar bullet",
         [self](From side, float x) -> ShootingVehicle* {
             return self->Spawn<Animal_ArrowCar>(self->ArrowCarJson("Shell_Bullet", Straight()),
                                                 kArrowCartID, side, x);
         }},
        {"ShootMore",
         [self](From side, float x) -> ShootingVehicle* {
             return self->Spawn<Animal_ArrowCarShootMore>(self->ShootMoreJson(1), kRepeaterID, side,
                                                          x);
         }},
        {"RockCar",
         [self](From side, float x) -> ShootingVehicle* {
             return self->Spawn<Animal_RockCar>(self->RockCarJson(), kCatapultID, side, x);
         }},
        {"Tank",
         [self](From side, float x) -> ShootingVehicle* {
             return self->Spawn<Animal_Tank>(self->TankJson(1), kTankID, side, x);
         }},
    };
    for (const Case& k : cases) {
        for (const SideCase& c : kSides) {
            SCOPED_TRACE(std::string(k.name) + (c.side == From::Player ? " Player" : " Enemy"));
            ShootingVehicle* vehicle = k.make(c.side, 0);
            ASSERT_NE(vehicle, nullptr);
            vehicle->atkRange = 30;
            vehicle->AtkCD = -1;
            TargetDummy* target = Dummy(Other(c.side), c.toward * 10.0f);
            NewShells();
            StartFighting();
            Shell* shot = nullptr;
            for (int frame = 0; frame < 30 && !shot; ++frame) {
                Step();
                const auto fresh = NewShells();
                if (!fresh.empty()) shot = fresh.front();
            }
            ASSERT_NE(shot, nullptr);
            engine::Ref<Shell> held(shot);
            const float startX = shot->transform()->position().x;
            // Made at the mirrored node, in front of the vehicle.
            EXPECT_GT(startX * c.toward, 0.3f);
            EXPECT_EQ(shot->from, c.side);
            EXPECT_EQ(shot->power, vehicle->power);
            Step(5);
            ASSERT_TRUE(held);
            EXPECT_GT((held->transform()->position().x - startX) * c.toward, 0.05f);
            EndCase({vehicle, target, held.get()});
        }
    }
}

// A vehicle whose template lacks a part it fires with skips that shot with a line naming the part
// (the cool-down has restarted), instead of using what is not there.
TEST_F(ShootingVehicleTest, AMissingFiringPartSkipsTheShotWithALogLine) {
    struct Case {
        const char* name;
        std::string expected;
        int shells;  // still launched
    };
    for (const Case& k :
         {Case{"fire node", "no fire node", 0},
          Case{"shell template", "no projectile template 'Shell_Missing'", 0},
          Case{"firing clip", "no firing clip", 0}, Case{"relay", "no animation relay", 0},
          Case{"tank effect", "no muzzle effect", 1}}) {
        SCOPED_TRACE(k.name);
        const std::string name = k.name;
        engine::LogCapture log;
        ShootingVehicle* vehicle = nullptr;
        if (name == "fire node") {
            nlohmann::json json = ArrowCarJson();
            json["components"][0].erase("fireNode");
            vehicle = Spawn<Animal_ArrowCar>(json, kArrowCartID, From::Player, 0);
        } else if (name == "shell template") {
            vehicle = Spawn<Animal_ArrowCar>(ArrowCarJson("Shell_Missing"), kArrowCartID,
                                             From::Player, 0);
        } else if (name == "firing clip") {
            vehicle = Spawn<Animal_RockCar>(RockCarJson(), kCatapultID, From::Player, 0);
            vehicle->aniS->ani->clip = nullptr;
        } else if (name == "relay") {
            nlohmann::json json = RockCarJson();
            json["components"][0].erase("aniS");
            vehicle = Spawn<Animal_RockCar>(json, kCatapultID, From::Player, 0);
        } else {
            nlohmann::json json = TankJson(1);
            json["components"][0].erase("fireEff");
            vehicle = Spawn<Animal_Tank>(json, kTankID, From::Player, 0);
        }
        ASSERT_NE(vehicle, nullptr);
        vehicle->atkRange = 30;
        vehicle->AtkCD = -1;
        TargetDummy* target = Dummy(From::Enemy, 10);
        NewShells();
        StartFighting();
        size_t shells = 0;
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            shells += NewShells().size();
        }
        // Found its target in the first step, fired in the second.
        EXPECT_NEAR(vehicle->AtkCD, vehicle->atkCD - 28 * kFrame, 1e-4f)
            << "the cool-down restarted";
        EXPECT_EQ(shells, static_cast<size_t>(k.shells));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, k.expected));
        EXPECT_TRUE(log.Contains(vehicle->gameObject()->name())) << "the line names the vehicle";
        EndCase({vehicle, target});
    }
}

size_t LinesWith(const engine::LogCapture& log, const std::string& text) {
    size_t lines = 0;
    for (const engine::LogRecord& record : log.Records())
        if (record.level == engine::LogLevel::Error &&
            record.message.find(text) != std::string::npos)
            ++lines;
    return lines;
}

// A vehicle set up with a record the catalogue lacks takes no part in the battle: it counts as
// dead, its colliders are off, no roster holds it, and it neither drives, fires nor takes hits.
TEST_F(ShootingVehicleTest, UnknownRecordLeavesTheVehicleOutOfTheBattle) {
    for (bool tank : {false, true}) {
        SCOPED_TRACE(tank ? "tank" : "cart");
        engine::LogCapture log;
        ShootingVehicle* vehicle =
            tank ? static_cast<ShootingVehicle*>(
                       Spawn<Animal_Tank>(TankJson(1), "NoSuchVehicle", From::Player, 0))
                 : Spawn<Animal_ArrowCar>(ArrowCarJson(), "NoSuchVehicle", From::Player, 0);
        ASSERT_NE(vehicle, nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchVehicle"));
        EXPECT_TRUE(vehicle->isDie);
        ASSERT_FALSE(vehicle->allCol.empty());
        for (const auto& collider : vehicle->allCol) EXPECT_FALSE(collider->enabled());
        const GameManager* m = manager();
        for (const auto* roster : {&m->allPlayer, &m->allEnemy})
            for (const engine::Ref<ISideMember>& entry : *roster)
                EXPECT_NE(entry.get(), static_cast<ISideMember*>(vehicle));

        vehicle->atkRange = 30;
        vehicle->AtkCD = -1;
        TargetDummy* target = Dummy(From::Enemy, 5);
        NewShells();
        StartFighting();
        const float x = vehicle->transform()->position().x;
        const int life = vehicle->Life;
        Step(30);
        EXPECT_EQ(vehicle->AtkTarget.get(), nullptr);
        EXPECT_NEAR(vehicle->transform()->position().x, x, 1e-3f) << "it does not drive";
        EXPECT_TRUE(NewShells().empty()) << "it does not fire";
        vehicle->HitMe(5);
        EXPECT_EQ(vehicle->Life, life) << "it takes no hits";
        EXPECT_TRUE(target->hits.empty());
        EndCase({vehicle, target});
    }
}

// A projectile template that loads but has no Shell on its root: what each shot made is removed
// at once, nothing is started, and the problem is one log line for the whole battle, as is a
// template that does not load at all.
TEST_F(ShootingVehicleTest, ABrokenProjectileTemplateIsReportedOnceAndLeavesNothingBehind) {
    const std::string notShell = "Test_NotAProjectile";
    nlohmann::json root = {
        {"name", notShell},
        {"components", {{{"type", "SpriteRenderer"}, {"sprite", "Sprite_Arrow"}}}}};
    auto tpl = engine::Template::FromJson(notShell, root);
    ASSERT_TRUE(tpl);
    Set().assetPackage->Cache().Store(notShell, typeid(engine::Template),
                                      std::shared_ptr<void>(tpl));
    // What it makes is found by its name while it exists.
    engine::Ref<engine::GameObject> probe = runtime->scene().Instantiate(*tpl);
    ASSERT_EQ(runtime->scene().FindAllByName(notShell, true).size(), 1u);
    runtime->scene().Destroy(probe.get());
    Step();
    struct Case {
        std::string shell;
        std::string expected;
    };
    for (const Case& k : {Case{notShell, "has no Shell on its root"},
                          Case{"Shell_Missing", "no projectile template 'Shell_Missing'"}}) {
        SCOPED_TRACE(k.shell);
        engine::LogCapture log;
        auto* car = Spawn<Animal_ArrowCar>(ArrowCarJson(k.shell), kArrowCartID, From::Player, 0);
        ASSERT_NE(car, nullptr);
        car->atkRange = 30;
        car->atkCD = 0.1f;
        car->AtkCD = -1;
        TargetDummy* target = Dummy(From::Enemy, 10);
        NewShells();
        StartFighting();
        size_t leftOver = 0;
        int shots = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const float coolDown = car->AtkCD;
            Step();
            if (car->AtkCD > coolDown) ++shots;  // the cool-down restarts at each shot
            leftOver += runtime->scene().FindAllByName(notShell, true).size();
        }
        EXPECT_GE(shots, 5) << "several shots were tried";
        EXPECT_TRUE(NewShells().empty());
        EXPECT_EQ(leftOver, 0u) << "each thing made is gone before the next step";
        EXPECT_EQ(LinesWith(log, k.expected), 1u) << "one line, not one per shot";
        EXPECT_TRUE(NodeShown(car->fireNode)) << "the node stays loaded";
        EndCase({car, target});
    }
}

}  // namespace
}  // namespace game::test
