#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/creatures/vehicle_fixture.h"

namespace game::test {
namespace {

class TankTest : public VehicleFixture {
protected:
    // A Player tank with an opponent in range and its cool-down run out; a long cool-down keeps it
    // to one burst. Its firing clip's event comes `eventAt` seconds into the clip.
    Animal_Tank* ReadyTank(int shootNum, float shootCD, float eventAt) {
        auto* tank =
            Spawn<Animal_Tank>(TankJson(shootNum, shootCD), kTankID, From::Player, 0, eventAt);
        if (!tank) return nullptr;
        tank->atkRange = 8;
        tank->atkCD = 100;
        tank->AtkCD = -1;
        Dummy(From::Enemy, 5);
        // The side keeps a member when the tank dies.
        Dummy(From::Player, -6);
        return tank;
    }

    engine::Animation* Clip(Animal_Tank* tank) { return tank->aniS->ani.get(); }
};

TEST_F(TankTest, ABurstPlaysTheFiringClipShootCDApartAndLaunchesOneShellPerClipEvent) {
    Animal_Tank* tank = ReadyTank(3, 0.3f, 0.1f);
    ASSERT_NE(tank, nullptr);
    recording->Clear();
    NewShells();
    StartFighting();
    int decision = -1;
    std::vector<int> starts, launches;
    bool wasPlaying = false;
    for (int frame = 1; frame <= 60; ++frame) {
        Step();
        if (decision < 0 && tank->AtkCD > 0) decision = frame;
        const bool playing = Clip(tank)->isPlaying();
        if (playing && !wasPlaying) starts.push_back(frame);
        wasPlaying = playing;
        for (Shell* shell : NewShells()) {
            launches.push_back(frame);
            EXPECT_EQ(shell->from, From::Player);
            EXPECT_EQ(shell->power, tank->power);
        }
    }
    ASSERT_GT(decision, 0);
    ASSERT_EQ(starts.size(), 3u);
    ASSERT_EQ(launches.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("shot " + std::to_string(i));
        const float started = static_cast<float>(starts[i] - decision) * kFrame;
        EXPECT_NEAR(started, 0.3f * static_cast<float>(i), kFrame + 1e-4f);
        // The shell leaves at the clip's event, 0.1 s into each play.
        EXPECT_NEAR(static_cast<float>(launches[i] - starts[i]) * kFrame, 0.1f, kFrame + 1e-4f);
    }
    EXPECT_GT(starts[0], decision) << "the first play waits for a later frame";
    EXPECT_EQ(Played(kTankSound), 3u);
    EXPECT_TRUE(tank->fireEff->isPlaying());
}

// Each launch hides the node and shows it again 0.5 s later, whatever the other launches did:
// shots at 0, 0.3 and 0.6 s leave it shown from 0.5 to 0.6 s and again from 0.8 s.
TEST_F(TankTest, EveryLaunchShowsTheFireNodeAgainHalfASecondLater) {
    Animal_Tank* tank = ReadyTank(3, 0.3f, 0);
    ASSERT_NE(tank, nullptr);
    NewShells();
    StartFighting();
    std::vector<int> launches;
    std::vector<bool> shown;  // after each frame
    for (int frame = 1; frame <= 90; ++frame) {
        Step();
        shown.push_back(NodeShown(tank->fireNode));
        if (!NewShells().empty()) launches.push_back(frame);
    }
    ASSERT_EQ(launches.size(), 3u);
    const int first = launches[0];
    EXPECT_NEAR(static_cast<float>(launches[1] - first) * kFrame, 0.3f, kFrame + 1e-4f);
    EXPECT_NEAR(static_cast<float>(launches[2] - first) * kFrame, 0.6f, kFrame + 1e-4f);
    const auto shownAt = [&](float seconds) {
        const int frame = first + static_cast<int>(seconds / kFrame + 0.5f);
        return shown[static_cast<size_t>(frame - 1)];
    };
    EXPECT_TRUE(shown[static_cast<size_t>(first - 2)]) << "loaded before the first shot";
    for (float t : {0.0f, 0.1f, 0.26f, 0.4f, 0.46f}) EXPECT_FALSE(shownAt(t)) << t;
    EXPECT_TRUE(shownAt(0.54f));
    for (float t : {0.66f, 0.7f, 0.76f}) EXPECT_FALSE(shownAt(t)) << t;
    for (float t : {0.84f, 1.0f, 1.14f, 1.3f}) EXPECT_TRUE(shownAt(t)) << t;
}

TEST_F(TankTest, TheGunTurnsWithTheFacingFromCreation) {
    auto* player = Spawn<Animal_Tank>(TankJson(), kTankID, From::Player, -4);
    auto* enemy = Spawn<Animal_Tank>(TankJson(), kTankID, From::Enemy, 4);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(enemy, nullptr);
    const engine::Quaternion right = engine::Quaternion::Euler(0, 0, 90);
    const engine::Quaternion left = engine::Quaternion::Euler(0, 180, 90);
    EXPECT_EQ(player->allNode->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_LT(engine::Quaternion::Angle(player->fireNode->localRotation(), right), 0.01f);
    EXPECT_EQ(enemy->allNode->localScale(), engine::Vector3(-1, 1, 1));
    EXPECT_LT(engine::Quaternion::Angle(enemy->fireNode->localRotation(), left), 0.01f);
    player->SetLookFor(LookForword::Left);
    EXPECT_LT(engine::Quaternion::Angle(player->fireNode->localRotation(), left), 0.01f);
    EXPECT_EQ(player->allNode->localScale(), engine::Vector3(-1, 1, 1));
}

TEST_F(TankTest, WheelsAllShowOneAngleThatTurnsOnlyWhileDriving) {
    for (From side : {From::Player, From::Enemy}) {
        SCOPED_TRACE(side == From::Player ? "Player" : "Enemy");
        const float toward = side == From::Player ? 1.0f : -1.0f;
        auto* tank = Spawn<Animal_Tank>(TankJson(), kTankID, side, -toward * 10);
        ASSERT_NE(tank, nullptr);
        tank->atkRange = 3;
        tank->atkCD = 100;
        tank->allRoll[1]->SetEulerAngles(engine::Vector3(0, 0, 33));
        TargetDummy* target = Dummy(side == From::Player ? From::Enemy : From::Player, toward * 2);
        StartFighting();
        Step();
        float expected = 0;
        for (int k = 0; k < 20; ++k) {
            Step();
            // Facing Right the angle falls, facing Left it rises.
            expected -= toward * tank->currentSpeed * 4.0f;
            EXPECT_NEAR(tank->wheelAngles.z, expected, 1e-3f);
            for (const auto& wheel : tank->allRoll)
                EXPECT_LT(AngleBetween(wheel->eulerAngles().z, expected), 1e-2f);
        }
        // Standing in range: the angles stay.
        target->transform()->SetPosition(tank->transform()->position() +
                                         engine::Vector3(toward * 2, 0.6f, 0));
        const engine::Vector3 angles = tank->wheelAngles;
        Step(10);
        EXPECT_EQ(tank->wheelAngles, angles);
        for (const auto& wheel : tank->allRoll)
            EXPECT_LT(AngleBetween(wheel->eulerAngles().z, angles.z), 1e-2f);
        Set().isFighting = false;
        runtime->scene().Destroy(tank->gameObject());
        runtime->scene().Destroy(target->gameObject());
        Step();
    }
}

TEST_F(TankTest, WithNoShotsPerBurstTheCoolDownRestartsAndNothingFires) {
    Animal_Tank* tank = ReadyTank(0, 0.3f, 0);
    ASSERT_NE(tank, nullptr);
    NewShells();
    recording->Clear();
    StartFighting();
    Step(2);  // a search, then the decision
    EXPECT_FLOAT_EQ(tank->AtkCD, tank->atkCD);
    Step(30);
    EXPECT_FALSE(Clip(tank)->isPlaying());
    EXPECT_TRUE(NewShells().empty());
    EXPECT_EQ(Played(kTankSound), 0u);
}

// The burst's shots run on the wreck's own schedule: one due before the wreck is removed still
// fires with the tank's power and side; one due after is dropped with the object.
TEST_F(TankTest, AKilledTankFiresTheShotsDueUntilItsWreckIsRemovedFiveSecondsLater) {
    Animal_Tank* tank = ReadyTank(3, 3.0f, 0);
    ASSERT_NE(tank, nullptr);
    const int power = tank->power;
    engine::Ref<engine::GameObject> wreck(tank->gameObject());
    NewShells();
    StartFighting();
    size_t shells = 0;
    for (int frame = 0; frame < 7 * 50; ++frame) {
        Step();
        for (Shell* shell : NewShells()) {
            ++shells;
            EXPECT_EQ(shell->power, power);
            EXPECT_EQ(shell->from, From::Player);
        }
        if (shells == 1 && wreck && !tank->isDie) tank->HitMe(tank->Life);
    }
    EXPECT_FALSE(wreck);
    EXPECT_EQ(shells, 2u) << "the shot at 3 s fires, the one at 6 s never does";
}

}  // namespace
}  // namespace game::test
