#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "game/fighters/item_placer.h"
#include "tests/game/creatures/vehicle_fixture.h"
#include "tests/ragdoll/offscreen.h"

namespace game::test {
namespace {

// What stands in front of a vehicle: a shipped fighter, a creature (the bear, whose back is at
// 1.3 m) and a motorbike, left without a rider so that it stands idle.
struct Opponent {
    const char* id;
    bool fighter;
};
const Opponent kOpponents[] = {{"Soldier", true}, {"Bear", false}, {"Motorbike", false}};

struct ReachCase {
    const char* vehicle;
    From side;
};

void PrintTo(const ReachCase& c, std::ostream* os) {
    *os << c.vehicle << (c.side == From::Player ? " for the Player" : " for the Enemy");
}

// The shipped shooting vehicles, placed as a tap places them, and shipped opponents on the field's
// ground in front of them.
class VehicleReachTest : public VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        placer = std::make_unique<ItemPlacer>(playerNode, enemyNode);
    }

    ShootingVehicle* PlaceVehicle(const std::string& id, From side, float x) {
        engine::GameObject* made =
            placer->Place(ChooseKind::Animal, id, side, engine::Vector3(x, 0.5f, 0));
        EXPECT_NE(made, nullptr) << id;
        auto* vehicle = made ? made->GetComponent<ShootingVehicle>() : nullptr;
        EXPECT_NE(vehicle, nullptr) << id;
        return vehicle;
    }

    People* PlaceOpponent(const Opponent& opponent, From side, float x) {
        if (opponent.fighter) return SpawnFighter(opponent.id, side, x);
        engine::GameObject* made =
            placer->Place(ChooseKind::Animal, opponent.id, side, engine::Vector3(x, 0.5f, 0));
        EXPECT_NE(made, nullptr) << opponent.id;
        People* people = made ? made->GetComponent<People>() : nullptr;
        EXPECT_NE(people, nullptr) << opponent.id;
        return people;
    }

    void ClearField() {
        Set().isFighting = false;
        for (engine::Transform* holder : {playerNode, enemyNode})
            for (engine::Transform* child : holder->children())
                runtime->scene().Destroy(child->gameObject());
        for (auto* shell : runtime->scene().FindObjectsOfType<Shell>())
            runtime->scene().Destroy(shell->gameObject());
        Step();
    }

    static From Other(From side) { return side == From::Player ? From::Enemy : From::Player; }

    std::unique_ptr<ItemPlacer> placer;
};

class VehicleReachTableTest : public VehicleReachTest,
                              public ::testing::WithParamInterface<ReachCase> {};

// Standing still with its cool-down run out, a vehicle strikes an opponent standing anywhere from
// close in front of it out to its attack range with its first or second shot (a volley or a burst
// is one shot). Distances are between the vehicle's centre and the opponent's, along the ground.
TEST_P(VehicleReachTableTest, StrikesWhatStandsAnywhereUpToItsRange) {
    const ReachCase& c = GetParam();
    const float toward = c.side == From::Player ? 1.0f : -1.0f;
    const AnimalConfig* record = Set().matter->GetAnimal(c.vehicle);
    ASSERT_NE(record, nullptr) << c.vehicle;
    for (float distance : {2.0f, 4.0f, 6.0f, record->atkRange - 0.2f}) {
        for (const Opponent& opponent : kOpponents) {
            SCOPED_TRACE(std::string(opponent.id) + " " + std::to_string(distance) + " m ahead");
            ShootingVehicle* vehicle = PlaceVehicle(c.vehicle, c.side, -toward * 5);
            ASSERT_NE(vehicle, nullptr);
            Step(30);  // settles on the ground
            const float x0 = vehicle->CenterPosition().x;
            People* target = PlaceOpponent(opponent, Other(c.side), x0 + toward * distance);
            ASSERT_NE(target, nullptr);
            Step(30);
            // The opponent holds still, so the distance stays the one under test; it can still be
            // hit.
            target->SetEnabled(false);
            if (opponent.fighter) {
                ASSERT_GT(target->CenterPosition().y, 1.2f) << "the fighter stands upright";
            }
            ASSERT_LE(
                engine::Vector2::Distance(vehicle->CenterPosition(), target->CenterPosition()),
                vehicle->atkRange)
                << "in range: the vehicle stands and shoots";
            const int life = target->Life;
            vehicle->AtkCD = -1;
            StartFighting();
            // A shot is a restart of the cool-down; the loop ends as the third one starts.
            int shots = 0;
            float cooldown = vehicle->AtkCD;
            for (int frame = 0; frame < 20 * 50 && target->Life == life && shots <= 2; ++frame) {
                Step();
                if (vehicle->AtkCD > cooldown) ++shots;
                cooldown = vehicle->AtkCD;
            }
            EXPECT_LT(target->Life, life) << "untouched after " << shots << " shots";
            EXPECT_GE(shots, 1);
            EXPECT_LE(shots, 2);
            EXPECT_EQ(vehicle->lookFor,
                      c.side == From::Player ? LookForword::Right : LookForword::Left);
            EXPECT_NEAR(vehicle->CenterPosition().x, x0, 0.05f) << "it stood to shoot";
            ClearField();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Vehicles, VehicleReachTableTest,
    ::testing::Values(ReachCase{"ArrowCart", From::Player}, ReachCase{"ArrowCart", From::Enemy},
                      ReachCase{"Ballista", From::Player}, ReachCase{"Ballista", From::Enemy},
                      ReachCase{"RepeaterCart", From::Player},
                      ReachCase{"RepeaterCart", From::Enemy}, ReachCase{"Catapult", From::Player},
                      ReachCase{"Catapult", From::Enemy}, ReachCase{"Tank", From::Player},
                      ReachCase{"Tank", From::Enemy}, ReachCase{"HeavyTank", From::Player},
                      ReachCase{"HeavyTank", From::Enemy}),
    [](const auto& info) {
        return std::string(info.param.vehicle) +
               (info.param.side == From::Player ? "_FacingRight" : "_FacingLeft");
    });

// A picture at 1280x720 for a look, written to the test output folder: the three carts of the
// Player and the catapult and the tanks of the Enemy fire at each other, their shots in the air.
TEST_F(VehicleReachTest, VolleyInFlightScreenshot) {
    std::string error;
    ASSERT_TRUE(ragdoll::test::OpenOffscreen(runtime->scene(), 1280, 720, &error)) << error;
    ragdoll::test::DrawOnlyForScreenshots(runtime->scene());
    // The field alone: the screens' canvas (the main page the game opens with) is put away.
    engine::GameObject* canvas = runtime->scene().Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    canvas->SetActive(false);
    struct Slot {
        const char* id;
        From side;
        float x;
    };
    // Each of them has an opponent in range.
    const Slot slots[] = {{"Ballista", From::Player, -6.3f},     {"ArrowCart", From::Player, -4.3f},
                          {"RepeaterCart", From::Player, -2.3f}, {"Tank", From::Enemy, 2.6f},
                          {"HeavyTank", From::Enemy, 5.2f},      {"Catapult", From::Enemy, 7.6f}};
    std::vector<ShootingVehicle*> vehicles;
    for (const Slot& slot : slots) vehicles.push_back(PlaceVehicle(slot.id, slot.side, slot.x));
    Step(30);
    for (ShootingVehicle* vehicle : vehicles) {
        ASSERT_NE(vehicle, nullptr);
        vehicle->AtkCD = -1;
    }
    NewShells();
    StartFighting();
    Step(16);
    EXPECT_GE(NewShells().size(), vehicles.size()) << "every vehicle has fired";
    engine::Camera* camera = manager()->mainCam.get();
    ASSERT_NE(camera, nullptr);
    camera->orthographicSize = 5;
    camera->transform()->SetPosition(engine::Vector3(0.6f, 5 - 1.9f, -10));
    const std::filesystem::path folder =
        std::filesystem::path(BRAWLSAND_BINARY_DIR) / "test-output" / "creatures";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "vehicle_volley.png").string();
    ASSERT_TRUE(ragdoll::test::Screenshot(runtime->scene(), path, &error)) << error;
    Step();
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

}  // namespace
}  // namespace game::test
