/*
 * Takes a rock-throwing vehicle through its hull heights and through one attack per side. Both
 * tests spawn the car from test JSON and advance the fixture's scene frame by frame. The attack
 * test notes the frame where the cool-down restarts and the frame where a shell appears, then
 * compares the gap with the event time handed to the spawn. Sounds and shells already recorded are
 * cleared first, so the counts belong to the current side.
 */
#include <gtest/gtest.h>

#include "tests/game/creatures/vehicle_fixture.h"

namespace game::test {
namespace {

class RockCarTest : public VehicleFixture {};

TEST_F(RockCarTest, TheHullStandsAt1_14AndSinksTo0_8AtDeath) {
    auto* car = Spawn<Animal_RockCar>(RockCarJson(), kCatapultID, From::Player, 0);
    ASSERT_NE(car, nullptr);
    Dummy(From::Player, -6);
    EXPECT_EQ(car->body->localPosition(), engine::Vector3(0, 1.14f, 0));
    car->HitMe(car->Life);
    Step(12);
    EXPECT_FLOAT_EQ(car->body->localPosition().y, 0.8f);
}

// The catapult starts its firing clip when it decides to shoot; the rock leaves, with the firing
// sound, at the clip's event, from the side the catapult was set up for.
TEST_F(RockCarTest, TheRockIsThrownAtTheFiringClipsEventWithoutAMuzzleEffect) {
    for (From side : {From::Player, From::Enemy}) {
        SCOPED_TRACE(side == From::Player ? "Player" : "Enemy");
        const float toward = side == From::Player ? 1.0f : -1.0f;
        auto* car = Spawn<Animal_RockCar>(RockCarJson(), kCatapultID, side, 0, 0.2f);
        ASSERT_NE(car, nullptr);
        // The dummy 5 units away is inside this range of 8, and a cool-down of -1 has already run
        // out, so the car can attack at once. The restart at 100 keeps a second attack out of the
        // 30 frames.
        car->atkRange = 8;
        car->atkCD = 100;
        car->AtkCD = -1;
        TargetDummy* target = Dummy(side == From::Player ? From::Enemy : From::Player, toward * 5);
        recording->Clear();
        NewShells();
        StartFighting();
        int decision = -1, thrown = -1;
        for (int frame = 1; frame <= 30; ++frame) {
            Step();
            if (decision < 0 && car->AtkCD > 0) {
                decision = frame;
                EXPECT_TRUE(car->aniS->ani->isPlaying()) << "the clip starts at the decision";
                EXPECT_EQ(Played(kCartSound), 0u);
            }
            const auto fresh = NewShells();
            if (fresh.empty()) continue;
            ASSERT_EQ(fresh.size(), 1u);
            ASSERT_LT(thrown, 0) << "one rock per attack";
            thrown = frame;
            EXPECT_EQ(fresh.front()->from, side);
            EXPECT_EQ(fresh.front()->power, car->power);
            EXPECT_EQ(Played(kCartSound), 1u);
        }
        ASSERT_GT(decision, 0);
        ASSERT_GT(thrown, 0);
        EXPECT_NEAR(static_cast<float>(thrown - decision) * kFrame, 0.2f, kFrame + 1e-4f);
        EXPECT_FALSE(car->fireEff->isPlaying());
        Set().isFighting = false;
        runtime->scene().Destroy(car->gameObject());
        runtime->scene().Destroy(target->gameObject());
        Step();
    }
}

}  // namespace
}  // namespace game::test
