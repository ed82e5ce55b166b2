#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/fighters/item_placer.h"
#include "tests/game/creatures/vehicle_fixture.h"

namespace game::test {
namespace {

// The shipped vehicle templates, placed as a tap places them.
class ShippedVehicleTest : public VehicleFixture {
protected:
    ShootingVehicle* Place(const std::string& id, From side, float x) {
        ItemPlacer placer(playerNode, enemyNode);
        engine::GameObject* made =
            placer.Place(ChooseKind::Animal, id, side, engine::Vector3(x, 0.5f, 0));
        EXPECT_NE(made, nullptr) << id;
        auto* vehicle = made ? made->GetComponent<ShootingVehicle>() : nullptr;
        EXPECT_NE(vehicle, nullptr) << id;
        return vehicle;
    }

    // A fighter-sized stationary target standing on the ground at `x`.
    TargetDummy* StandingDummy(From side, float x) {
        TargetDummy* dummy = Dummy(side, x);
        dummy->transform()->SetPosition(engine::Vector3(x, 0.9f, 0));
        dummy->GetComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(0.6f, 1.8f));
        return dummy;
    }

    void ClearField() {
        Set().isFighting = false;
        for (engine::Transform* holder : {playerNode, enemyNode})
            for (engine::Transform* child : holder->children())
                runtime->scene().Destroy(child->gameObject());
        for (auto* dummy : runtime->scene().FindObjectsOfType<TargetDummy>())
            runtime->scene().Destroy(dummy->gameObject());
        for (auto* shell : runtime->scene().FindObjectsOfType<Shell>())
            runtime->scene().Destroy(shell->gameObject());
        Step();
    }
};

const char* const kShootingVehicles[] = {"ArrowCart", "Ballista",  "Catapult",
                                         "Tank",      "HeavyTank", "RepeaterCart"};

// Facing either way, every shooting vehicle drives up to its range of an opponent and its shots
// fly toward it and strike it there.
TEST_F(ShippedVehicleTest, EveryShootingVehicleDrivesToItsRangeAndHitsTheOpponentFacingEitherWay) {
    for (const char* id : kShootingVehicles) {
        for (From side : {From::Player, From::Enemy}) {
            SCOPED_TRACE(std::string(id) + (side == From::Player ? " Player" : " Enemy"));
            const float toward = side == From::Player ? 1.0f : -1.0f;
            ShootingVehicle* vehicle = Place(id, side, -toward * 5);
            ASSERT_NE(vehicle, nullptr);
            Step(30);  // settles on the ground
            const float startX = vehicle->transform()->position().x;
            TargetDummy* target = StandingDummy(side == From::Player ? From::Enemy : From::Player,
                                                startX + toward * (vehicle->atkRange + 1.5f));
            NewShells();
            StartFighting();
            struct Flight {
                engine::Ref<Shell> shell;
                float startX;
                int age = 0;
            };
            std::vector<Flight> flights;
            int shots = 0, checked = 0;
            float rangeAtHit = -1;
            for (int frame = 0; frame < 8 * 50 && target->hits.empty(); ++frame) {
                Step();
                for (Flight& f : flights) {
                    // A few frames after its launch every shot has moved toward the target.
                    if (++f.age != 5 || !f.shell) continue;
                    ++checked;
                    EXPECT_GT((f.shell->transform()->position().x - f.startX) * toward, 0.05f);
                }
                for (Shell* shell : NewShells()) {
                    ++shots;
                    flights.push_back(
                        {engine::Ref<Shell>(shell), shell->transform()->position().x});
                }
                if (!target->hits.empty())
                    rangeAtHit = engine::Vector2::Distance(vehicle->CenterPosition(),
                                                           target->CenterPosition());
            }
            ASSERT_FALSE(target->hits.empty()) << shots << " shots, none struck";
            EXPECT_GT(checked, 0);
            EXPECT_EQ(target->hits.front(), vehicle->power);
            EXPECT_EQ(vehicle->lookFor,
                      side == From::Player ? LookForword::Right : LookForword::Left);
            // It drove up to its range and stood there to shoot.
            EXPECT_GT((vehicle->transform()->position().x - startX) * toward, 1.0f);
            EXPECT_LE(rangeAtHit, vehicle->atkRange + 0.05f);
            EXPECT_GT(rangeAtHit, vehicle->atkRange - 0.5f);
            ClearField();
        }
    }
}

// A vehicle and a fighter of the other side fight until one of them is down and its side empty.
TEST_F(ShippedVehicleTest, EachShootingVehicleFightsAFighterToTheEnd) {
    int index = 0;
    for (const char* id : kShootingVehicles) {
        const From side = index++ % 2 == 0 ? From::Player : From::Enemy;
        SCOPED_TRACE(std::string(id) + (side == From::Player ? " Player" : " Enemy"));
        const float toward = side == From::Player ? 1.0f : -1.0f;
        ShootingVehicle* vehicle = Place(id, side, -toward * 9);
        ASSERT_NE(vehicle, nullptr);
        People* fighter =
            SpawnFighter("Soldier", side == From::Player ? From::Enemy : From::Player, toward * 9);
        ASSERT_NE(fighter, nullptr);
        const int fighterLife = fighter->Life;
        Step(30);
        StartFighting();
        const int vehicleLife = vehicle->Life;
        for (int frame = 0; frame < 60 * 50 && !vehicle->isDie && !fighter->isDie; ++frame) Step();
        ASSERT_TRUE(vehicle->isDie || fighter->isDie) << "still fighting after 60 s";
        // The loser's side is empty and the winner took part: its blows or shots struck.
        if (fighter->isDie) {
            // A fighter may also fall to a severed leg with life left.
            EXPECT_EQ(side == From::Player ? manager()->EnemyCount() : manager()->PlayerCount(), 0);
        } else {
            EXPECT_EQ(side == From::Player ? manager()->PlayerCount() : manager()->EnemyCount(), 0);
            EXPECT_EQ(vehicle->Life, 0);
        }
        EXPECT_TRUE(fighter->Life < fighterLife || vehicle->Life < vehicleLife);
        ClearField();
    }
}

}  // namespace
}  // namespace game::test
