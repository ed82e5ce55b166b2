#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/game/creatures/vehicle_fixture.h"

namespace game::test {
namespace {

class ShootMoreTest : public VehicleFixture {
protected:
    // A repeater of `side` with one opponent in range and its cool-down run out, so its first step
    // with a target decides a volley; a long cool-down keeps it to one volley.
    Animal_ArrowCarShootMore* ReadyRepeater(From side, int nodes = 3) {
        const float toward = side == From::Player ? 1.0f : -1.0f;
        auto* car = Spawn<Animal_ArrowCarShootMore>(ShootMoreJson(nodes), kRepeaterID, side, 0);
        if (!car) return nullptr;
        car->atkRange = 8;
        car->atkCD = 100;
        car->AtkCD = -1;
        Dummy(side == From::Player ? From::Enemy : From::Player, toward * 5);
        // The side keeps a member when the repeater dies.
        Dummy(side, -toward * 6);
        return car;
    }
};

struct Launch {
    int frame;
    engine::Ref<Shell> shell;
    engine::Vector3 at;
    engine::Vector3 node;  // the node it came from, at that moment
};

TEST_F(ShootMoreTest, AVolleyLaunchesNodeByNode0_2SecondsApartAndAPlayerOneSoundsOnceMore) {
    for (From side : {From::Player, From::Enemy}) {
        SCOPED_TRACE(side == From::Player ? "Player" : "Enemy");
        Animal_ArrowCarShootMore* car = ReadyRepeater(side);
        ASSERT_NE(car, nullptr);
        recording->Clear();
        NewShells();
        StartFighting();
        int decision = -1;
        std::vector<Launch> launches;
        for (int frame = 1; frame <= 40; ++frame) {
            Step();
            if (decision < 0 && car->AtkCD > 0) decision = frame;
            for (Shell* shell : NewShells()) {
                const size_t node = std::min(launches.size(), car->fireNode.size() - 1);
                launches.push_back({frame, engine::Ref<Shell>(shell),
                                    shell->transform()->position(),
                                    car->fireNode[node]->position()});
                // Each shot takes the loaded projectile off its node.
                EXPECT_FALSE(NodeShown(car->fireNode[node]));
            }
        }
        ASSERT_GT(decision, 0);
        ASSERT_EQ(launches.size(), 3u);
        // The first shot waits for a later frame than the decision's.
        EXPECT_GT(launches[0].frame, decision);
        for (size_t i = 0; i < launches.size(); ++i) {
            SCOPED_TRACE("node " + std::to_string(i));
            const float after = static_cast<float>(launches[i].frame - decision) * kFrame;
            EXPECT_NEAR(after, 0.2f * static_cast<float>(i), kFrame + 1e-4f);
            // From its own node, with the vehicle's power and side.
            EXPECT_LT(Distance(launches[i].at, launches[i].node), 1e-3f);
            if (Shell* shell = launches[i].shell.get()) {
                EXPECT_EQ(shell->power, car->power);
                EXPECT_EQ(shell->from, side);
            }
        }
        EXPECT_EQ(Played(kCartSound), side == From::Player ? 4u : 3u);
        Set().isFighting = false;
        for (auto* dummy : runtime->scene().FindObjectsOfType<TargetDummy>())
            runtime->scene().Destroy(dummy->gameObject());
        runtime->scene().Destroy(car->gameObject());
        Step();
    }
}

TEST_F(ShootMoreTest, WithoutFireNodesTheCoolDownRestartsAndNothingFires) {
    engine::LogCapture log;
    Animal_ArrowCarShootMore* car = ReadyRepeater(From::Player, 0);
    ASSERT_NE(car, nullptr);
    ASSERT_TRUE(car->fireNode.empty());
    recording->Clear();
    NewShells();
    StartFighting();
    Step(2);  // a search, then the decision
    EXPECT_FLOAT_EQ(car->AtkCD, car->atkCD);
    Step(30);
    EXPECT_TRUE(NewShells().empty());
    EXPECT_EQ(Played(kCartSound), 0u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no fire nodes"));
}

TEST_F(ShootMoreTest, AVolleyGoesOnAfterTheVehicleDiesWithItsPowerAndSide) {
    Animal_ArrowCarShootMore* car = ReadyRepeater(From::Enemy);
    ASSERT_NE(car, nullptr);
    const int power = car->power;
    ASSERT_GT(power, 0);
    NewShells();
    StartFighting();
    size_t shells = 0;
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        for (Shell* shell : NewShells()) {
            ++shells;
            EXPECT_EQ(shell->power, power);
            EXPECT_EQ(shell->from, From::Enemy);
        }
        if (shells == 1 && !car->isDie) car->HitMe(car->Life);
    }
    EXPECT_TRUE(car->isDie);
    EXPECT_EQ(shells, 3u) << "the two shots still scheduled at the death are launched";
}

}  // namespace
}  // namespace game::test
