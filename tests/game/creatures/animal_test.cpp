/*
 * Checks how a creature picks targets, walks, attacks, takes hits and dies, using a wolf set
 * against opponents of life 1000. The tests place both sides, switch on the shared isFighting
 * flag, then advance physics steps and read the creature's public state after them. The order of
 * work in a step is what many checks pin down: a step without a target only picks one, while a
 * step with a target acts on it first and searches again afterwards. Blows arrive later, through
 * the attack clip's event, which some tests also raise by hand with aniS->Call().
 */
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "game/fighters/item_placer.h"
#include "tests/game/creatures/creature_fixture.h"

namespace game::test {
namespace {

class AnimalTest : public CreatureFixture {
protected:
    // A wolf of the test record on the ground at `x`, settled, for `side`.
    Animal* Beast(From side = From::Player, float x = 0) {
        // SpawnCreature's result goes back unchecked, so each test asserts it before use.
        Animal* beast = SpawnCreature(kBeast, side, x);
        Settle();
        return beast;
    }

    // An opponent `dx` ahead of `creature` on the line of its centre.
    People* OpponentAt(Animal* creature, float dx, const std::string& name = "Opponent") {
        // The offset is measured from the creature's centre as it is now, so the creature has to
        // be settled first. A positive dx lies to the right whatever the creature's side, so an
        // Enemy creature needs a negative one for an opponent in front of it.
        const engine::Vector2 c = creature->CenterPosition();
        return Opponent(creature->from == From::Player ? From::Enemy : From::Player,
                        {c.x + dx, c.y}, 1000, name);
    }

    static float WalkOf(Animal* creature) { return creature->ani->GetFloat(GameConst::kAniWalk); }
    static bool Attacking(Animal* creature) {
        // While the animator blends into the clip, "Attack" is still the next state and not the
        // current one, so both are looked at.
        return creature->ani->GetCurrentStateInfo(0).name == "Attack" ||
               creature->ani->GetNextStateInfo(0).name == "Attack";
    }

    // Steps until the creature decides to attack (its cool-down restarts); false after `limit`.
    bool StepUntilAttack(Animal* creature, int limit = 20) {
        // The exact float comparison works because a decision assigns atkCD itself to AtkCD, and
        // later steps in range only take time off it. Do not call this while a full cool-down
        // stands frozen out of range: it would report an attack at the first step.
        for (int i = 0; i < limit; ++i) {
            Steps(1);
            if (creature->AtkCD == creature->atkCD) return true;
        }
        return false;
    }
};

TEST_F(AnimalTest, SetUpTakesTheRecordAndFacesTheSide) {
    for (From side : {From::Player, From::Enemy}) {
        Animal* wolf = SpawnCreature(kBeast, side, side == From::Player ? -3.0f : 3.0f);
        ASSERT_TRUE(wolf);
        const bool player = side == From::Player;
        EXPECT_EQ(wolf->lookFor, player ? LookForword::Right : LookForword::Left);
        // A negative x scale goes with facing Right and a positive one with facing Left; the size
        // of 1.3 is the same for both.
        ExpectScale(*wolf->allNode,
                    player ? engine::Vector3(-1.3f, 1.3f, 1.3f) : engine::Vector3(1.3f, 1.3f, 1.3f),
                    "art mirrored for the facing");
        EXPECT_EQ(wolf->Life, 100);
        EXPECT_FLOAT_EQ(wolf->moveSpeed, 2.0f);
        EXPECT_FLOAT_EQ(wolf->atkRange, 1.5f);
        EXPECT_EQ(wolf->power, 9);
        EXPECT_FLOAT_EQ(wolf->atkCD, 0.1f);
        EXPECT_FALSE(wolf->canUseWeapon);
        EXPECT_FALSE(wolf->canUseShield);
        EXPECT_TRUE(OnRoster(wolf));
        ASSERT_EQ(wolf->allCol.size(), 1u);
        EXPECT_TRUE(wolf->allCol.front()->enabled());
        EXPECT_EQ(wolf->rg->bodyType(), engine::RigidbodyType2D::Dynamic);
    }
    Animal* horse = SpawnCreature("Horse", From::Player, 0);
    ASSERT_TRUE(horse && horse->sitJoint);
    EXPECT_TRUE(horse->CanRide);
    EXPECT_FALSE(horse->sitJoint->enabled()) << "the seat waits for a rider";
}

// Life is the record's life times pr, rounded down.
struct LifeCase {
    int life;
    float pr;
    int expected;
};

class AnimalLifeTest : public AnimalTest, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(AnimalLifeTest, LifeIsTheRecordsLifeScaledAndRoundedDown) {
    const LifeCase& c = GetParam();
    AddCreature("T_Life", "Creature_Wolf", c.life, 1, 1, 1, 1);
    Animal* wolf = SpawnCreature("T_Life", From::Enemy, 0, 0.2f, c.pr);
    ASSERT_TRUE(wolf);
    EXPECT_EQ(wolf->Life, c.expected);
}

// The unrounded products are 2.5, 5, 2.1 and 118.8. The last case tells rounding down from
// rounding to the nearest, which would give 119.
INSTANTIATE_TEST_SUITE_P(Cases, AnimalLifeTest,
                         ::testing::Values(LifeCase{5, 0.5f, 2}, LifeCase{5, 1.0f, 5},
                                           LifeCase{7, 0.3f, 2}, LifeCase{120, 0.99f, 118}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(AnimalTest, UnknownRecordLeavesTheCreatureOutOfTheBattle) {
    Animal* wolf = MakeCreature(kBeast, From::Player, 0);
    ASSERT_TRUE(wolf);
    wolf->Init(From::Player, "NoSuchCreature", 1.0f);
    EXPECT_FALSE(OnRoster(wolf));
    EXPECT_EQ(wolf->from, From::Player) << "it still takes its side";
    ASSERT_FALSE(wolf->allCol.empty());
    for (const auto& collider : wolf->allCol) EXPECT_FALSE(collider->enabled());
    EXPECT_TRUE(wolf->rg->isKinematic()) << "it stays where it was put";
    People* enemy = OpponentAt(wolf, 1);
    // Bombs of either side right beside it: its own side's spares it, and the other side's does
    // not find it either, its colliders being off.
    const engine::Vector2 c = wolf->CenterPosition();
    ItemPlacer placer(playerNode, enemyNode);
    // A Ref turns false once its object is destroyed, so the two bombs still being there at the
    // end shows that neither went off.
    engine::Ref<engine::GameObject> ownBomb(
        placer.Place(ChooseKind::Boom, "Bomb", From::Player, {c.x - 0.4f, c.y, 0}));
    engine::Ref<engine::GameObject> otherBomb(
        placer.Place(ChooseKind::Boom, "Bomb", From::Enemy, {c.x + 0.4f, c.y, 0}));
    ASSERT_TRUE(ownBomb && otherBomb);
    Set().isFighting = true;
    Steps(5);
    EXPECT_EQ(wolf->AtkTarget.get(), nullptr) << "a creature without a record does nothing";
    // Raises the attack event by hand: even then the creature has no target to strike, and the
    // enemy one unit away keeps its full life.
    wolf->aniS->Call();
    EXPECT_EQ(enemy->Life, 1000);
    EXPECT_FALSE(wolf->OffersMount());
    EXPECT_TRUE(ownBomb) << "its own side's bomb went off beside it";
    EXPECT_TRUE(otherBomb) << "the other side's bomb found it";
}

TEST_F(AnimalTest, CoolDownTriggersOnTheSecondStepInRangeThenEveryCoolDownAndFreezesOutOfRange) {
    Animal* wolf = Beast();
    ASSERT_TRUE(wolf);
    ASSERT_EQ(wolf->AtkCD, 0) << "the template leaves the cool-down at 0";
    People* enemy = OpponentAt(wolf, 1.0f);
    Set().isFighting = true;
    const float step = engine::Time::fixedDeltaTime();

    // A step in range attacks if the cool-down is below 0 and otherwise takes one step's time off
    // it. From 0, the first step picks the target, the second brings the cool-down to -0.02, and
    // the third attacks and restarts it at 0.1.
    Steps(1);
    ASSERT_EQ(wolf->AtkTarget.get(), enemy) << "the first step only picks the target";
    EXPECT_EQ(wolf->AtkCD, 0);
    Steps(1);
    EXPECT_FLOAT_EQ(wolf->AtkCD, -step) << "0 is not below 0";
    EXPECT_FALSE(Attacking(wolf));
    Steps(1);
    EXPECT_FLOAT_EQ(wolf->AtkCD, wolf->atkCD) << "attacks on the second step in range";
    EXPECT_TRUE(Attacking(wolf));
    EXPECT_EQ(WalkOf(wolf), 0.0f);

    // Then every atkCD and one or two steps.
    std::vector<int> attacks;
    // From 0.1, five steps of 0.02 bring the cool-down to about 0. If rounding leaves it just
    // below 0, the sixth step attacks; if not, the sixth takes it to about -0.02 and the seventh
    // attacks. Hence both gaps are accepted.
    for (int i = 1; i <= 40; ++i) {
        Steps(1);
        if (wolf->AtkCD == wolf->atkCD) attacks.push_back(i);
    }
    ASSERT_GE(attacks.size(), 4u);
    int last = 0;
    for (int at : attacks) {
        const int gap = at - last;
        EXPECT_TRUE(gap == 6 || gap == 7) << "gap " << gap << " steps";
        last = at;
    }

    // Out of range the cool-down stands still and the wolf walks; back in range it goes on. The
    // target leaves right after an attack, with the whole cool-down to run.
    for (int i = 0; i < 10 && wolf->AtkCD != wolf->atkCD; ++i) Steps(1);
    // Holds the full 0.1 here, so the two steps back in range leave about 0.06 and no attack can
    // restart the cool-down in between.
    const float frozen = wolf->AtkCD;
    const engine::Vector2 c = wolf->CenterPosition();
    enemy->center->SetPosition({c.x + 6, c.y});
    Steps(5);
    EXPECT_EQ(wolf->AtkCD, frozen);
    EXPECT_EQ(WalkOf(wolf), 1.0f);
    // The wolf has walked during the five steps, so its centre is read again before the target is
    // put back one unit from it.
    const engine::Vector2 now = wolf->CenterPosition();
    enemy->center->SetPosition({now.x + 1, now.y});
    Steps(2);
    EXPECT_EQ(WalkOf(wolf), 0.0f);
    ASSERT_GE(frozen, 2 * step) << "the cool-down was still running when the target left";
    EXPECT_NEAR(wolf->AtkCD, frozen - 2 * step, 1e-5f);
}

TEST_F(AnimalTest, WalksUpToItsRangeAtItsSpeedAlongItsFacing) {
    for (From side : {From::Player, From::Enemy}) {
        Animal* wolf = Beast(side, side == From::Player ? -4.0f : 4.0f);
        ASSERT_TRUE(wolf);
        const float ahead = side == From::Player ? 5.0f : -5.0f;
        OpponentAt(wolf, ahead);
        Set().isFighting = true;
        Steps(1);
        // Measured after the first step, because that one only picks the target and does not move
        // the wolf.
        const float start = wolf->CenterPosition().x;
        Steps(10);
        const float walked = wolf->CenterPosition().x - start;
        // 2 units a second for ten steps of 0.02 s, toward the opponent.
        EXPECT_NEAR(walked, (ahead > 0 ? 1 : -1) * 0.4f, 0.02f);
        EXPECT_EQ(WalkOf(wolf), 1.0f);
        // The wolf has 5 - 1.5 = 3.5 units to cover at 2 units a second, about 1.75 s, so 3 s is
        // enough to arrive. One step covers 0.04, so it cannot overshoot its range by as much as
        // the 0.1 allowed below.
        RunSeconds(3);
        const float gap = std::fabs(wolf->CenterPosition().x - (start + ahead));
        EXPECT_LE(gap, wolf->atkRange);
        EXPECT_GT(gap, wolf->atkRange - 0.1f) << "it stops at its range";
        EXPECT_EQ(WalkOf(wolf), 0.0f);
        Set().isFighting = false;
        // Both sides are emptied before the next pass; otherwise the creature and opponent of this
        // one would still be there as targets.
        manager()->CleanNode(playerNode);
        manager()->CleanNode(enemyNode);
        RunFrames(1);
    }
}

TEST_F(AnimalTest, StoppedBattleLeavesAWalkingCreatureStandingWithItsWalkOn) {
    Animal* wolf = Beast();
    ASSERT_TRUE(wolf);
    OpponentAt(wolf, 6);
    Set().isFighting = true;
    Steps(5);
    ASSERT_EQ(WalkOf(wolf), 1.0f);
    Set().isFighting = false;
    const float x = wolf->CenterPosition().x;
    // Ten more steps of walking would add 0.4 units, far beyond the 0.01 allowed, so any walking
    // on would show.
    Steps(10);
    EXPECT_NEAR(wolf->CenterPosition().x, x, 0.01f);
    EXPECT_EQ(WalkOf(wolf), 1.0f) << "the animator keeps its last values";
}

// Targets of a creature that stands in range of all of them, so every distance stays exact.
struct TargetCase {
    const char* name;
    std::vector<float> enemyDX;  // roster order
    int initialTarget;           // index into enemyDX, -1 for none
    int expected;
};

class AnimalTargetTest : public AnimalTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(AnimalTargetTest, NearestLivingOpponentKeepsTheCurrentOneOnTies) {
    const TargetCase& c = GetParam();
    Animal* wolf = Beast();
    ASSERT_TRUE(wolf);
    std::vector<People*> enemies;
    for (float dx : c.enemyDX) enemies.push_back(OpponentAt(wolf, dx));
    // With a target already set, the step walks before it searches. Those cases therefore keep
    // each offset within the wolf's range of 1.5, where it stands still; the cases without a
    // target can use 3 or 4, as their step only picks.
    if (c.initialTarget >= 0) wolf->AtkTarget.Reset(enemies[c.initialTarget]);
    Set().isFighting = true;
    Steps(1);
    EXPECT_EQ(wolf->AtkTarget.get(), enemies[c.expected]) << c.name;
}

// A current target yields only to a strictly nearer opponent: 1.0 replaces 1.4, but 1 against -1
// changes nothing. The same strict comparison gives a tie without a target to the earlier roster
// entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimalTargetTest,
    ::testing::Values(TargetCase{"no target: nearest", {3, 2, 4}, -1, 1},
                      TargetCase{"no target, tie: earlier in roster", {-2, 2}, -1, 0},
                      TargetCase{"no target, tie other order", {2, -2}, -1, 0},
                      TargetCase{"strictly nearer replaces", {1.4f, 1.0f}, 0, 1},
                      TargetCase{"tie keeps current (right)", {-1, 1}, 1, 1},
                      TargetCase{"tie keeps current (left)", {-1, 1}, 0, 0},
                      TargetCase{"farther never replaces", {1, -1.4f}, 0, 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(AnimalTest, DeadTargetIsKeptThroughTheWalkThenDroppedAndTheNextStepOnlyPicks) {
    Animal* wolf = Beast();
    ASSERT_TRUE(wolf);
    People* near = OpponentAt(wolf, 1.0f, "Near");
    People* far = OpponentAt(wolf, -3.0f, "Far");
    Set().isFighting = true;
    Steps(2);
    ASSERT_EQ(wolf->AtkTarget.get(), near);
    ASSERT_EQ(wolf->lookFor, LookForword::Right);
    near->Die();
    // The cool-down is at -0.02 after two steps, so this step attacks the dead target first. The
    // search that follows finds the other opponent at 3 units, which is not nearer than the dead
    // one at 1, and so the target becomes null instead of passing straight to it.
    Steps(1);
    EXPECT_EQ(wolf->AtkTarget.get(), nullptr) << "no living opponent is strictly nearer";
    EXPECT_FLOAT_EQ(wolf->AtkCD, wolf->atkCD) << "this step still acts on the dead target";
    const float x = wolf->CenterPosition().x;
    const float cd = wolf->AtkCD;
    Steps(1);
    EXPECT_EQ(wolf->AtkTarget.get(), far);
    EXPECT_EQ(wolf->lookFor, LookForword::Right) << "picking does not turn";
    EXPECT_EQ(wolf->AtkCD, cd) << "picking does not run the cool-down";
    EXPECT_NEAR(wolf->CenterPosition().x, x, 1e-3f) << "picking does not move";
    EXPECT_EQ(WalkOf(wolf), 0.0f);
    Steps(1);
    EXPECT_EQ(wolf->lookFor, LookForword::Left);
    EXPECT_EQ(WalkOf(wolf), 1.0f);
}

TEST_F(AnimalTest, DeadTargetGivesWayToAStrictlyNearerLivingOne) {
    Animal* wolf = Beast();
    ASSERT_TRUE(wolf);
    People* target = OpponentAt(wolf, 1.2f);
    Set().isFighting = true;
    Steps(1);
    ASSERT_EQ(wolf->AtkTarget.get(), target);
    // At 0.8 units against the dead target's 1.2 this opponent is strictly nearer, so the same
    // step that drops the dead one takes it over, with no step spent without a target.
    People* nearer = OpponentAt(wolf, -0.8f);
    target->Die();
    Steps(1);
    EXPECT_EQ(wolf->AtkTarget.get(), nearer);
}

TEST_F(AnimalTest, BlowAtTheClipEventLandsOnTheCurrentTargetWhereverItIs) {
    Animal* wolf = Beast();
    ASSERT_TRUE(wolf);
    People* first = OpponentAt(wolf, 1.0f, "First");
    Set().isFighting = true;
    ASSERT_TRUE(StepUntilAttack(wolf));
    // After the decision the first target leaves for far away and another one is chosen.
    first->center->SetPosition(first->CenterPosition() + engine::Vector2(20, 0));
    People* second = OpponentAt(wolf, -10.0f, "Second");
    // The first opponent had to be moved away beforehand: left at 1 unit, it would win the next
    // search over this one at 10. At that distance the cool-down also stands still, so the single
    // blow already under way accounts for all the life lost.
    wolf->AtkTarget.Reset(second);
    RunSeconds(0.15f);
    EXPECT_EQ(second->Life, 1000) << "the blow comes with the clip's event";
    RunSeconds(0.35f);
    EXPECT_EQ(second->Life, 1000 - wolf->power) << "out of range, and chosen after the decision";
    EXPECT_EQ(first->Life, 1000);
}

TEST_F(AnimalTest, DeadCreatureDealsNoBlow) {
    Animal* wolf = Beast();
    ASSERT_TRUE(wolf);
    People* enemy = OpponentAt(wolf, 1.0f);
    Set().isFighting = true;
    ASSERT_TRUE(StepUntilAttack(wolf));
    // The attack has been decided but its event has not come yet, so death falls between the two.
    // The second that follows is long enough for the event to have landed a blow on a live wolf's
    // target.
    wolf->HitMe(wolf->Life);
    ASSERT_TRUE(wolf->isDie);
    RunSeconds(1);
    EXPECT_EQ(enemy->Life, 1000);
    wolf->aniS->Call();
    EXPECT_EQ(enemy->Life, 1000) << "a late attack event does nothing either";
}

TEST_F(AnimalTest, AttackEventWithoutATargetHitsNothing) {
    Animal* wolf = Beast();
    ASSERT_TRUE(wolf);
    People* enemy = OpponentAt(wolf, 1.0f);
    ASSERT_EQ(wolf->AtkTarget.get(), nullptr);
    // The battle was never started, so no step has picked a target although an opponent stands in
    // range.
    wolf->aniS->Call();
    wolf->aniS->Done();
    EXPECT_EQ(enemy->Life, 1000);
}

// One hit on a creature of life 100.
struct HitCase {
    const char* name;
    bool deadBefore;
    int power;
    int life;
    bool dead;
    bool sound;
};

class AnimalHitTest : public AnimalTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(AnimalHitTest, HitTakesLifeWithTheHitSoundAndKillsWhenItIsSpent) {
    const HitCase& c = GetParam();
    Animal* wolf = Beast();
    ASSERT_TRUE(wolf);
    if (c.deadBefore) {
        // Die() leaves Life as it is, so a corpse with 100 left makes an ignored hit visible: a
        // hit of 30 that still counted would leave 70.
        wolf->Life = 100;
        wolf->Die();
        RunSeconds(0.3f);  // past the hit sound's pause
    }
    const size_t before = Plays(Set().matter->hitOnAudio_Url);
    wolf->HitMe(c.power);
    EXPECT_EQ(wolf->Life, c.life) << c.name;
    EXPECT_EQ(wolf->isDie, c.dead) << c.name;
    EXPECT_EQ(Plays(Set().matter->hitOnAudio_Url) - before, c.sound ? 1u : 0u) << c.name;
}

// The hit sound belongs to hits the creature survives. A power of 100 against a life of 100
// already kills, and a larger one leaves 0, not a negative life.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimalHitTest,
    ::testing::Values(HitCase{"less than its life", false, 30, 70, false, true},
                      HitCase{"all of its life", false, 100, 0, true, false},
                      HitCase{"more than its life", false, 150, 0, true, false},
                      HitCase{"already dead", true, 30, 100, true, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(AnimalTest, DeathLeavesTheRosterAndTheFieldFiveSecondsLater) {
    Animal* wolf = Beast();
    ASSERT_TRUE(wolf);
    People* enemy = OpponentAt(wolf, 1.0f);
    engine::Ref<engine::GameObject> object(wolf->gameObject());
    wolf->HitMe(wolf->Life);
    EXPECT_TRUE(wolf->isDie);
    EXPECT_FALSE(OnRoster(wolf));
    for (const auto& collider : wolf->allCol) EXPECT_FALSE(collider->enabled());
    EXPECT_TRUE(wolf->rg->isKinematic());
    Steps(1);
    EXPECT_EQ(wolf->ani->GetNextStateInfo(0).name, "Death");
    Set().isFighting = true;
    Steps(5);
    EXPECT_EQ(wolf->AtkTarget.get(), nullptr) << "a dead creature does nothing";
    EXPECT_EQ(enemy->AtkTarget.get(), nullptr) << "nor is it anybody's target";
    // Six steps of 0.02 s have passed since the death, so this reaches about 4.82 s, just short of
    // the 5 s, and the next 0.3 s goes to about 5.12 s, just past it.
    RunSeconds(4.7f);
    EXPECT_TRUE(object) << "the body lies there for 5 s";
    RunSeconds(0.3f);
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace game::test
