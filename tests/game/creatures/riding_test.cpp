#include <string>

#include "engine/core/time.h"
#include "tests/game/creatures/creature_fixture.h"

namespace game::test {
namespace {

// Fighters from the shipped templates mounting the shipped horse through their own mount step.
class RidingTest : public CreatureFixture {
protected:
    // The world point of a creature's saddle (its seat joint's anchor).
    static engine::Vector2 Saddle(const Animal* mount) {
        const engine::Vector2 anchor = mount->sitJoint->anchor();
        const engine::Vector3 at =
            mount->transform()->TransformPoint(engine::Vector3(anchor.x, anchor.y, 0));
        return {at.x, at.y};
    }
    // A soldier of `side` placed on `mount` as a tap on it places one.
    People* SoldierOn(Animal* mount, From side) {
        return SpawnFighter("Soldier", side, mount->transform()->position().x, 0.2f);
    }
    static float WalkOf(People* people) { return people->ani->GetFloat(GameConst::kAniWalk); }
    // A Player horse with a soldier placed on it, one step later (mounted unless something broke:
    // callers check `rider->riding`). Null when the horse could not be made.
    People* SoldierOnAHorse(Animal*& horse) {
        horse = SpawnCreature("Horse", From::Player, 0);
        if (!horse) return nullptr;
        Settle(0.3f);
        People* rider = SoldierOn(horse, From::Player);
        Steps(1);
        return rider;
    }
};

// Who mounts a horse placed under a fighter, with the battle off.
struct MountCase {
    const char* name;
    const char* creature;
    bool otherSide, dead, ridden, cannotRide;
    bool mounts;
};

class MountTest : public RidingTest, public ::testing::WithParamInterface<MountCase> {};

TEST_P(MountTest, FighterMountsOnlyAFreeLivingRideableCreatureOfItsSide) {
    const MountCase& c = GetParam();
    Animal* mount = SpawnCreature(c.creature, c.otherSide ? From::Enemy : From::Player, 0);
    ASSERT_TRUE(mount);
    Settle(0.3f);
    if (c.cannotRide) mount->CanRide = false;
    if (c.dead) mount->Die();
    People* first = c.ridden ? SoldierOn(mount, From::Player) : nullptr;
    if (c.ridden) {
        Steps(2);
        ASSERT_EQ(first->riding.get(), mount);
    }
    People* fighter = SoldierOn(mount, From::Player);
    ASSERT_TRUE(fighter);
    Steps(3);
    EXPECT_EQ(fighter->riding.get(), c.mounts ? mount : nullptr) << c.name;
    EXPECT_EQ(mount->rideF.get(), c.mounts ? fighter : first) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MountTest,
    ::testing::Values(
        MountCase{"free horse of its side", "Horse", false, false, false, false, true},
        MountCase{"free motorbike of its side", "Motorbike", false, false, false, false, true},
        MountCase{"horse that cannot be ridden", "Horse", false, false, false, true, false},
        MountCase{"horse of the other side", "Horse", true, false, false, false, false},
        MountCase{"dead horse", "Horse", false, true, false, false, false},
        MountCase{"horse with a rider", "Horse", false, false, true, false, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(RidingTest, SeatHoldsTheRidersTorsoAndTheCreatureCarriesIt) {
    Animal* horse = SpawnCreature("Horse", From::Player, -4);
    ASSERT_TRUE(horse);
    Settle(0.3f);
    People* rider = SoldierOn(horse, From::Player);
    ASSERT_TRUE(rider);
    Steps(1);
    ASSERT_EQ(rider->riding.get(), horse) << "mounted with the battle off";
    EXPECT_EQ(horse->rideF.get(), rider);
    EXPECT_TRUE(horse->isRiding());
    EXPECT_TRUE(horse->sitJoint->enabled());
    EXPECT_EQ(horse->sitJoint->connectedBody(), rider->center.get());
    EXPECT_FLOAT_EQ(horse->sitJoint->distance(), 0.1f);
    Settle(0.5f);

    // The horse walks to an opponent far ahead; the rider stays in the saddle and never walks.
    Opponent(From::Enemy, horse->CenterPosition() + engine::Vector2(8, 0));
    Set().isFighting = true;
    const float startX = horse->CenterPosition().x;
    const engine::Vector2 seated = rider->CenterPosition() - Saddle(horse);
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        EXPECT_EQ(WalkOf(rider), 0.0f) << "step " << i;
        const engine::Vector2 now = rider->CenterPosition() - Saddle(horse);
        EXPECT_LT(engine::Vector2::Distance(now, seated), 0.3f) << "step " << i;
    }
    EXPECT_GT(horse->CenterPosition().x - startX, 4.0f) << "the horse walked on at its speed";
}

TEST_F(RidingTest, RiderKeepsFightingFromTheSaddle) {
    Animal* horse = SpawnCreature("Horse", From::Player, -3);
    ASSERT_TRUE(horse);
    Settle(0.3f);
    People* rider = SoldierOn(horse, From::Player);
    ASSERT_TRUE(rider);
    rider->SetWeaponState("T_Gun", true);
    Settle(0.3f);
    ASSERT_EQ(rider->riding.get(), horse);
    People* enemy = Opponent(From::Enemy, horse->CenterPosition() + engine::Vector2(5, 0));
    // The horse's blows are counted at its clip's blow event. The stand-in opponent has no
    // colliders, so the rider's bullets cannot reach it: every point of life it loses is a blow.
    ASSERT_TRUE(horse->aniS);
    int blows = 0;
    horse->aniS->AniCall = [&blows, strike = horse->aniS->AniCall] {
        ++blows;
        strike();
    };
    Set().isFighting = true;
    RunSeconds(4);
    EXPECT_EQ(rider->AtkTarget.get(), enemy);
    EXPECT_GE(Plays("Sfx_Shot"), 2u) << "a riding gunman shoots at once, again and again";
    EXPECT_GE(blows, 1) << "the horse reached the opponent and struck";
    EXPECT_EQ(1000 - enemy->Life, blows * horse->power) << "the horse's blows land too";
}

TEST_F(RidingTest, DeadRiderStaysSeatedUntilItsBodyIsGoneThenTheSeatIsFreeAgain) {
    Animal* horse = SpawnCreature("Horse", From::Player, 0);
    ASSERT_TRUE(horse);
    Settle(0.3f);
    People* rider = SoldierOn(horse, From::Player);
    ASSERT_TRUE(rider);
    Steps(1);
    ASSERT_EQ(rider->riding.get(), horse);
    engine::Ref<engine::GameObject> riderObject(rider->gameObject());
    engine::Ref<engine::Rigidbody2D> torso(rider->center);
    rider->HitMe(rider->Life);
    ASSERT_TRUE(rider->isDie);
    People* next = SoldierOn(horse, From::Player);
    ASSERT_TRUE(next);

    RunSeconds(4.8f);
    ASSERT_TRUE(riderObject) << "the limp body is still there";
    EXPECT_TRUE(horse->isRiding());
    EXPECT_TRUE(horse->sitJoint->isActive());
    EXPECT_EQ(horse->sitJoint->connectedBody(), torso.get()) << "still dragging the limp body";
    EXPECT_EQ(next->riding.get(), nullptr) << "the seat is taken";

    // The body goes 5 s after the death: the joint holds nothing, and the next fighter mounts.
    for (int i = 0; i < 30 && riderObject; ++i) Steps(1);
    ASSERT_FALSE(riderObject);
    EXPECT_FALSE(horse->isRiding());
    Steps(1);
    EXPECT_EQ(next->riding.get(), horse);
    EXPECT_EQ(horse->rideF.get(), next);
    EXPECT_TRUE(horse->sitJoint->isActive());
    EXPECT_EQ(horse->sitJoint->connectedBody(), next->center.get());
}

TEST_F(RidingTest, SeatOfADestroyedRiderHoldsNothingUntilTheNextRider) {
    Animal* horse = nullptr;
    People* rider = SoldierOnAHorse(horse);
    ASSERT_TRUE(horse && rider);
    ASSERT_EQ(rider->riding.get(), horse);
    runtime->scene().Destroy(rider->gameObject());
    RunFrames(1);
    EXPECT_FALSE(horse->isRiding());
    EXPECT_TRUE(horse->sitJoint->enabled());
    EXPECT_FALSE(horse->sitJoint->isActive()) << "not joined to the world instead";
    Steps(10);
    EXPECT_FALSE(horse->sitJoint->isActive());
    People* next = SoldierOn(horse, From::Player);
    Steps(1);
    EXPECT_EQ(next->riding.get(), horse);
    EXPECT_TRUE(horse->sitJoint->isActive());
}

TEST_F(RidingTest, CreaturesDeathUnseatsItsRider) {
    Animal* horse = nullptr;
    People* rider = SoldierOnAHorse(horse);
    ASSERT_TRUE(horse && rider);
    ASSERT_EQ(rider->riding.get(), horse);
    horse->HitMe(horse->Life);
    EXPECT_EQ(rider->riding.get(), nullptr) << "free to mount again";
    EXPECT_EQ(horse->rideF.get(), rider) << "the creature keeps its last rider";
    EXPECT_FALSE(horse->sitJoint->enabled());
    EXPECT_EQ(horse->sitJoint->connectedBody(), nullptr);
    EXPECT_FALSE(horse->sitJoint->isActive());
    EXPECT_FALSE(rider->isDie);

    // A second horse under it takes it up again.
    Animal* second = SpawnCreature("Horse", From::Player, rider->CenterPosition().x, 0.2f);
    ASSERT_TRUE(second);
    Steps(3);
    EXPECT_EQ(rider->riding.get(), second);
}

}  // namespace
}  // namespace game::test
