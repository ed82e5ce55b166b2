/*
 * Drives fighters through single physics steps and checks what a step decides: target, cool-down,
 * walk, facing, mounting and attack. One rule shapes the set-ups: a step without a target just
 * picks one, and the fighter acts on it from the following step, so tests spend a step before they
 * look at movement or blows. Results are read from the fighter's fields, the animator and the
 * recorded sounds. Tables of cases run through shared test bodies.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "game/core/game_const.h"
#include "game/fighters/body.h"
#include "tests/game/fighters/equipment_fixture.h"

namespace game::test {
namespace {

class PeopleStepTest : public EquipmentFixture {
protected:
    void SetUp() override {
        EquipmentFixture::SetUp();
        // With the flag off a step leaves target, cool-down and walk alone, as BattleOffOnlyMounts
        // shows. The tests about mounting switch it off again.
        Set().isFighting = true;
    }

    // Steps write 1 here while the fighter walks and 0 while it stands, so the float stands in for
    // movement.
    float WalkOf(People* people) { return people->ani->GetFloat(GameConst::kAniWalk); }

    // A rideable creature of `side` whose collider covers `at`, on its side's roster as a set-up
    // creature is.
    StandInMount* SpawnMount(From side, engine::Vector2 at, bool canRide = true) {
        // The scene owns the object; the returned component pointer is good until the object or
        // the component is destroyed.
        engine::GameObject* object = runtime->scene().CreateGameObject("Mount");
        object->SetTag(std::string(GameConst::kCreatureTag));
        object->SetLayer(GameConst::kLimbLayer);
        object->transform()->SetPosition(engine::Vector3(at.x, at.y, 0));
        // A mount put at a fighter's CenterPosition overlaps it and can be mounted by a step. The
        // riding tests put theirs at {50, 50}, far from any contact, and set riding by hand.
        object->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        auto* mount = object->AddComponent<StandInMount>();
        mount->from = side;
        mount->CanRide = canRide;
        // Being on a roster also makes the creature a possible target, so an opponent may choose
        // the mount instead of its rider.
        if (side == From::Player)
            manager()->AddPlayer(mount);
        else
            manager()->AddEnemy(mount);
        return mount;
    }

    // A Player fighter holding `weapon`, with an Enemy dummy `distance` ahead of its torso.
    People* Duel(const std::string& weapon, float distance, People** enemy) {
        // A failed spawn returns before *enemy is written, so callers start with a null pointer
        // and assert both.
        People* fighter = SpawnFighter("Soldier", From::Player, 0);
        if (!fighter) return nullptr;
        fighter->SetWeaponState(weapon, true);
        // EXPECT, because gtest's ASSERT macros return without a value and cannot stand in a
        // function that returns a pointer.
        EXPECT_EQ(fighter->usingWeaponID, weapon);
        const engine::Vector2 c = fighter->CenterPosition();
        *enemy = SpawnDummy(From::Enemy, {c.x + distance, c.y});
        return fighter;
    }

    // Steps until the fighter decides to attack (its cool-down restarts); false after `limit`.
    bool StepUntilAttack(People* fighter, int limit = 10) {
        // The exact comparison works because an attack assigns the configured value itself. AtkCD
        // must differ from CD beforehand, or a cool-down that stands still would count as an
        // attack; callers set -1. From there the first step picks the target and the second
        // attacks, well within the limit.
        const float cd = fighter->weaponConfig->CD;
        for (int i = 0; i < limit; ++i) {
            Steps(1);
            if (fighter->AtkCD == cd) return true;
        }
        return false;
    }

    // Game times at which `clip` played from now until `seconds` later, 60 Hz frames.
    std::vector<double> PlayTimes(const std::string& clip, float seconds) {
        // The log's length marks the start, so earlier plays of the clip are left out. Clearing
        // the log during the run would make this index meaningless.
        const size_t before = recording->records().size();
        RunSeconds(seconds);
        std::vector<double> times;
        const auto& records = recording->records();
        for (size_t i = before; i < records.size(); ++i)
            if (records[i].kind == engine::AudioRecord::Kind::Play && records[i].clip == clip)
                times.push_back(records[i].time);
        return times;
    }

    // During an attack the state name on layer 1 begins with Atk_. The tests check this with
    // rfind(prefix, 0), which yields 0 just when the name starts with the prefix.
    std::string ArmsState(People* fighter) { return fighter->ani->GetCurrentStateInfo(1).name; }
};

// From a cool-down of 0, step one picks the target and leaves 0. Step two finds 0 not below 0 and
// subtracts one fixed interval. Step three finds a negative value, attacks and restarts at 0.5.
// The comparison comes before the subtraction, so the attack falls on the second step in reach.
TEST_F(PeopleStepTest, CoolDownAttacksOnTheSecondStepInReachAndRunsOnlyInReach) {
    People* enemy = nullptr;
    People* fighter = Duel("T_Cold", 1.0f, &enemy);
    ASSERT_TRUE(fighter && enemy);
    fighter->AtkCD = 0;
    Steps(1);
    ASSERT_EQ(fighter->AtkTarget.get(), enemy) << "the first step only picks the target";
    EXPECT_EQ(fighter->AtkCD, 0);
    Steps(1);
    EXPECT_FLOAT_EQ(fighter->AtkCD, -engine::Time::fixedDeltaTime()) << "0 is not below 0";
    EXPECT_EQ(Plays("Sfx_Stab"), 0u);
    Steps(1);
    EXPECT_FLOAT_EQ(fighter->AtkCD, 0.5f) << "attacked on the second step in reach";
    // On foot the deciding step starts the animation and the sound follows from it, so time has to
    // pass before it can be counted.
    RunSeconds(0.2f);
    EXPECT_EQ(Plays("Sfx_Stab"), 1u) << "the knife's blow comes from its animation";

    // Out of reach the cool-down stands still and the fighter walks; back in reach it goes on.
    const float frozen = fighter->AtkCD;
    const engine::Vector2 c = fighter->CenterPosition();
    // The dummy is moved through its centre, the point distances are measured to. At 5 it is far
    // outside the 1.5 m reach.
    enemy->center->SetPosition({c.x + 5, c.y});
    Steps(5);
    EXPECT_EQ(fighter->AtkCD, frozen);
    EXPECT_EQ(WalkOf(fighter), 1.0f);
    // The fighter has walked meanwhile, so its centre is read again; the old one would give a
    // different gap.
    const engine::Vector2 now = fighter->CenterPosition();
    enemy->center->SetPosition({now.x + 1, now.y});
    Steps(3);
    // Three steps take off three intervals: the step that finds the target back in reach already
    // counts, unlike a step that picks one.
    EXPECT_NEAR(fighter->AtkCD, frozen - 3 * engine::Time::fixedDeltaTime(), 1e-5f);
    EXPECT_EQ(WalkOf(fighter), 0.0f);
}

// Targets of a bodiless subject, so every distance is exact.
struct TargetCase {
    const char* name;
    std::vector<float> enemyX;  // roster order
    int initialTarget;          // index into enemyX, -1 for none
    // Also an index into enemyX. The rows all expect a target, so -1 does not occur here.
    int expected;
};

class TargetChoiceTest : public PeopleStepTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(TargetChoiceTest, NearestLivingOpponentKeepsTheCurrentOneOnTies) {
    const TargetCase& c = GetParam();
    // Subject and enemies share y = 3, so a distance is the plain difference in x.
    People* subject = SpawnDummy(From::Player, {0, 3}, "Subject");
    std::vector<People*> enemies;
    for (float x : c.enemyX) enemies.push_back(SpawnDummy(From::Enemy, {x, 3}));
    // Set before the step, so the choice starts from a held target instead of from none.
    if (c.initialTarget >= 0) subject->AtkTarget.Reset(enemies[c.initialTarget]);
    Steps(1);
    EXPECT_EQ(subject->AtkTarget.get(), enemies[c.expected]) << c.name;
}

// Seen from x = 0, distances 3, 2 and 4 choose index 1. At -2 and 2 the earlier entry wins, unless
// index 1 is already held. A 2 replaces a held 3, while 1.5 does not replace a held 1. The names
// contain spaces and punctuation, which gtest does not allow in test names, so the tests are
// numbered and the name goes into the failure text.
INSTANTIATE_TEST_SUITE_P(Cases, TargetChoiceTest,
                         ::testing::Values(TargetCase{"no target: nearest", {3, 2, 4}, -1, 1},
                                           TargetCase{
                                               "no target, tie: earlier in roster", {-2, 2}, -1, 0},
                                           TargetCase{"no target, tie other order", {2, -2}, -1, 0},
                                           TargetCase{"strictly nearer replaces", {3, 2}, 0, 1},
                                           TargetCase{"tie keeps current", {-2, 2}, 1, 1},
                                           TargetCase{"farther never replaces", {1, -1.5f}, 0, 0}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// The near enemy is 1 away, the far one 3. A dead target still sets the distance to beat, and 3 is
// not below 1, so the target becomes null. The cool-down was below 0, so that same step also
// attacks and restarts it. The next step takes the far enemy, and one more turns the subject
// toward x = -3.
TEST_F(PeopleStepTest, DeadTargetIsDroppedAndTheNextStepPicksWithoutTurningOrAttacking) {
    People* subject = SpawnDummy(From::Player, {0, 3}, "Subject");
    // Assigned as a bare record: it supplies reach and cool-down without any weapon object being
    // made.
    subject->weaponConfig = &Weapon("T_Cold");
    subject->lookFor = LookForword::Right;
    People* near = SpawnDummy(From::Enemy, {1, 3});
    People* far = SpawnDummy(From::Enemy, {-3, 3});
    Steps(2);
    ASSERT_EQ(subject->AtkTarget.get(), near);
    ASSERT_FLOAT_EQ(subject->AtkCD, -engine::Time::fixedDeltaTime());
    near->Die();
    Steps(1);
    EXPECT_EQ(subject->AtkTarget.get(), nullptr) << "no living opponent is nearer than it";
    EXPECT_FLOAT_EQ(subject->AtkCD, 0.5f) << "this step still acts on the dead target";
    Steps(1);
    EXPECT_EQ(subject->AtkTarget.get(), far);
    EXPECT_EQ(subject->lookFor, LookForword::Right) << "picking does not turn";
    EXPECT_FLOAT_EQ(subject->AtkCD, 0.5f) << "picking does not run the cool-down";
    Steps(1);
    EXPECT_EQ(subject->lookFor, LookForword::Left);
}

TEST_F(PeopleStepTest, DeadTargetIsReplacedByAStrictlyNearerLivingOne) {
    People* subject = SpawnDummy(From::Player, {0, 3}, "Subject");
    People* target = SpawnDummy(From::Enemy, {2, 3});
    Steps(1);
    ASSERT_EQ(subject->AtkTarget.get(), target);
    // At distance 1 against the dead target's 2 it is strictly nearer, so the step that drops the
    // dead one takes it at once, with no step spent on a null target.
    People* nearer = SpawnDummy(From::Enemy, {-1, 3});
    target->Die();
    Steps(1);
    EXPECT_EQ(subject->AtkTarget.get(), nearer);
}

TEST_F(PeopleStepTest, ClearedSideLeavesNoTargetAndNoRider) {
    People* player = SpawnFighter("Soldier", From::Player, -1);
    People* enemy = SpawnFighter("Soldier", From::Enemy, 1);
    ASSERT_TRUE(player && enemy);
    // Placed on the player, so the steps mount it without further help.
    StandInMount* mount = SpawnMount(From::Player, player->CenterPosition());
    Steps(2);
    ASSERT_EQ(player->AtkTarget.get(), enemy);
    ASSERT_TRUE(enemy->AtkTarget) << "the rider or its mount, both on the Player side";
    ASSERT_EQ(player->riding.get(), mount);
    manager()->CleanNode(enemyNode);
    runtime->scene().Destroy(mount->gameObject());
    // The frames let the removals finish; after them both references must read as null instead of
    // pointing at objects that are gone.
    RunFrames(2);
    EXPECT_EQ(player->AtkTarget.get(), nullptr);
    EXPECT_EQ(player->riding.get(), nullptr);
    Steps(3);
    EXPECT_EQ(player->AtkTarget.get(), nullptr);
    EXPECT_EQ(WalkOf(player), 0.0f);
}

TEST_F(PeopleStepTest, EmptyRosterLeavesTargetNullAndWalkZero) {
    People* fighter = SpawnFighter("Soldier", From::Enemy, 0);
    ASSERT_TRUE(fighter);
    // Starts at 1, so the 0 expected below proves that the steps write it.
    fighter->ani->SetFloat(GameConst::kAniWalk, 1);
    Steps(3);
    EXPECT_EQ(fighter->AtkTarget.get(), nullptr);
    EXPECT_EQ(WalkOf(fighter), 0.0f);
}

TEST_F(PeopleStepTest, OnlyAFighterOnFootWalksToItsTarget) {
    for (bool ride : {false, true}) {
        People* enemy = nullptr;
        // A gap of 4 is beyond the 1.5 m reach, so a fighter on foot has to walk.
        People* fighter = Duel("T_Cold", 4.0f, &enemy);
        ASSERT_TRUE(fighter && enemy);
        if (ride) fighter->riding.Reset(SpawnMount(From::Player, {50, 50}));
        Steps(1);
        ASSERT_TRUE(fighter->AtkTarget);
        for (int i = 0; i < 5; ++i) {
            Steps(1);
            EXPECT_EQ(WalkOf(fighter), ride ? 0.0f : 1.0f) << ride;
        }
        // Without this the old enemy would still be on the roster as a second target in the next
        // pass.
        runtime->scene().Destroy(fighter->gameObject());
        runtime->scene().Destroy(enemy->gameObject());
        RunFrames(1);
    }
}

TEST_F(PeopleStepTest, BattleOffOnlyMounts) {
    Set().isFighting = false;
    People* enemy = nullptr;
    People* fighter = Duel("T_Cold", 1.0f, &enemy);
    ASSERT_TRUE(fighter && enemy);
    StandInMount* mount = SpawnMount(From::Player, fighter->CenterPosition());
    // With an enemy in reach, a fighting step would restart this cool-down and set the walk to 0.
    // Both odd values must therefore survive while the battle is off.
    fighter->AtkCD = -1;
    fighter->ani->SetFloat(GameConst::kAniWalk, 1);
    Steps(1);
    EXPECT_EQ(fighter->riding.get(), mount) << "mounts at once";
    EXPECT_EQ(mount->rideF.get(), fighter);
    EXPECT_EQ(mount->rides, 1);
    Steps(5);
    EXPECT_EQ(mount->rides, 1) << "a rider mounts nothing more";
    EXPECT_EQ(fighter->AtkTarget.get(), nullptr);
    EXPECT_EQ(fighter->AtkCD, -1);
    EXPECT_EQ(WalkOf(fighter), 1.0f) << "the walk is left as it is";
    Set().isFighting = true;
    // One step picks the enemy, the next finds -1 below 0 and attacks, which restarts the
    // cool-down at 0.5. Riding does not prevent it.
    Steps(2);
    EXPECT_EQ(fighter->AtkTarget.get(), enemy);
    EXPECT_EQ(fighter->AtkCD, 0.5f);
}

// Creatures a fighter must not mount.
struct MountCase {
    const char* name;
    // Each row sets one flag, so a refusal can be put down to that single condition. With all
    // flags clear the same arrangement does mount, as BattleOffOnlyMounts shows.
    bool otherSide, ridden, dead, cannotRide, noCreatureComponent, untagged, fighterDead;
};

class MountRuleTest : public PeopleStepTest, public ::testing::WithParamInterface<MountCase> {};

TEST_P(MountRuleTest, RefusedCreatureIsNotMounted) {
    const MountCase& c = GetParam();
    Set().isFighting = false;
    People* fighter = SpawnFighter("Soldier", From::Player, 0);
    ASSERT_TRUE(fighter);
    StandInMount* mount = SpawnMount(c.otherSide ? From::Enemy : From::Player,
                                     fighter->CenterPosition(), !c.cannotRide);
    // The other rider stands at {20, 20}, away from the creature, so it is the filled rideF that
    // causes the refusal.
    if (c.ridden) mount->rideF.Reset(SpawnDummy(From::Player, {20, 20}));
    mount->isDie = c.dead;
    if (c.untagged) mount->gameObject()->SetTag("Untagged");
    // Has to follow the other uses of mount: the component is gone at once and the pointer
    // dangles, while the tagged object with its collider remains.
    if (c.noCreatureComponent) runtime->scene().DestroyImmediate(mount);
    if (c.fighterDead) fighter->Die();
    Steps(3);
    EXPECT_EQ(fighter->riding.get(), nullptr) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MountRuleTest,
    ::testing::Values(MountCase{"other side", true, false, false, false, false, false, false},
                      MountCase{"ridden", false, true, false, false, false, false, false},
                      MountCase{"dead creature", false, false, true, false, false, false, false},
                      MountCase{"cannot ride", false, false, false, true, false, false, false},
                      MountCase{"tag only", false, false, false, false, true, false, false},
                      MountCase{"untagged", false, false, false, false, false, true, false},
                      MountCase{"dead fighter", false, false, false, false, false, false, true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The attack action of each weapon class, on foot and riding.
struct DispatchCase {
    const char* weapon;
    const char* sound;
    bool riding;
    bool atOnce;  // Atk in the step of the decision
    int attacks;  // Atk calls before the cool-down ends
};

class AttackDispatchTest : public PeopleStepTest,
                           public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(AttackDispatchTest, WeaponClassChoosesTheAttack) {
    const DispatchCase& c = GetParam();
    People* enemy = nullptr;
    People* fighter = Duel(c.weapon, 1.0f, &enemy);
    ASSERT_TRUE(fighter && enemy);
    if (c.riding) fighter->riding.Reset(SpawnMount(From::Player, {50, 50}));
    fighter->AtkCD = -1;
    ASSERT_TRUE(StepUntilAttack(fighter));
    // The count right after the deciding step tells two routes apart: 1 means the attack ran
    // inside the step, 0 that it comes later or not at all.
    EXPECT_EQ(Plays(c.sound), c.atOnce ? 1u : 0u) << c.weapon;
    // For T_Cold this ends before the 0.5 s cool-down does, so a second attack cannot add to the
    // count.
    RunSeconds(0.45f);
    EXPECT_EQ(Plays(c.sound), static_cast<size_t>(c.attacks)) << c.weapon;
}

// T_Gun and T_Fire sound within the step when riding and later on foot; T_Cold sounds later either
// way. The T_None rows still restart the cool-down, which StepUntilAttack waits for, but play
// nothing.
INSTANTIATE_TEST_SUITE_P(Cases, AttackDispatchTest,
                         ::testing::Values(DispatchCase{"T_Cold", "Sfx_Stab", false, false, 1},
                                           DispatchCase{"T_Cold", "Sfx_Stab", true, false, 1},
                                           DispatchCase{"T_Gun", "Sfx_Shot", false, false, 1},
                                           DispatchCase{"T_Gun", "Sfx_Shot", true, true, 1},
                                           DispatchCase{"T_Fire", "Sfx_Flame", false, false, 1},
                                           DispatchCase{"T_Fire", "Sfx_Flame", true, true, 1},
                                           DispatchCase{"T_None", "Sfx_Shot", false, false, 0},
                                           DispatchCase{"T_None", "Sfx_Shot", true, false, 0}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(PeopleStepTest, BurstGunFiresEveryShotThroughTheAnimator) {
    for (bool ride : {false, true}) {
        // The count must start from zero in each pass, or the shots fired on foot would break the
        // riding pass's check for 0.
        recording->Clear();
        People* enemy = nullptr;
        People* fighter = Duel("T_Burst", 1.0f, &enemy);
        ASSERT_TRUE(fighter && enemy);
        if (ride) fighter->riding.Reset(SpawnMount(From::Player, {50, 50}));
        fighter->AtkCD = -1;
        ASSERT_TRUE(StepUntilAttack(fighter));
        const double decision = engine::Time::time();
        EXPECT_EQ(Plays("Sfx_Burst"), 0u) << "no shot inside the physics step";
        const std::vector<double> times = PlayTimes("Sfx_Burst", 1.0f);
        ASSERT_EQ(times.size(), 3u) << (ride ? "riding" : "on foot");
        // Shots fall on 60 Hz frames, so one may come up to a frame off its due time; the 1e-6
        // absorbs rounding.
        const double frame = 1.0 / 60 + 1e-6;
        // Riding, the first shot comes by the next frame. On foot it waits for the animation but
        // still precedes the second one, so both passes share the times 0.2 and 0.4 for the rest.
        if (ride) {
            EXPECT_GT(times[0], decision);
            EXPECT_LE(times[0] - decision, frame);
        } else {
            // The first shot is the attack animation's blow.
            EXPECT_GT(times[0] - decision, 0.05);
            EXPECT_LT(times[0] - decision, 0.2);
        }
        EXPECT_NEAR(times[1] - decision, 0.2, frame);
        EXPECT_NEAR(times[2] - decision, 0.4, frame);
        runtime->scene().Destroy(fighter->gameObject());
        runtime->scene().Destroy(enemy->gameObject());
        RunFrames(1);
    }
}

TEST_F(PeopleStepTest, BurstActionsOfADeadFighterRunButDoNotShoot) {
    People* enemy = nullptr;
    People* fighter = Duel("T_Burst", 1.0f, &enemy);
    ASSERT_TRUE(fighter && enemy);
    fighter->AtkCD = -1;
    ASSERT_TRUE(StepUntilAttack(fighter));
    // Dies after the decision, when the burst has already been set going.
    fighter->Die();
    RunFrames(2);
    EXPECT_EQ(ArmsState(fighter).rfind("Atk_", 0), 0u)
        << "the first action still starts the attack animation: " << ArmsState(fighter);
    RunSeconds(1.0f);
    EXPECT_EQ(Plays("Sfx_Burst"), 0u);
}

TEST_F(PeopleStepTest, CutRightArmPlaysTheAttackWithoutABlow) {
    People* enemy = nullptr;
    People* fighter = Duel("T_Cold", 1.0f, &enemy);
    ASSERT_TRUE(fighter && enemy);
    // Plenty of life, so the blows to the forearm cannot kill and the lost arm is tested by
    // itself.
    fighter->Life = 1000;
    Body* forearm = fighter->transform()->Find("LowArm_R")->gameObject()->GetComponent<Body>();
    ASSERT_TRUE(forearm);
    const engine::Vector3 from = forearm->transform()->position() + engine::Vector3(1, 0, 0);
    forearm->HitMe(1, from, 0, false);
    forearm->HitMe(1, from, 0, false);
    ASSERT_FALSE(fighter->canUseWeapon);
    fighter->AtkCD = -1;
    // The decision does not depend on canUseWeapon: the cool-down restarts and the animation
    // plays, and just the blow is missing.
    ASSERT_TRUE(StepUntilAttack(fighter));
    RunFrames(2);
    EXPECT_EQ(ArmsState(fighter).rfind("Atk_", 0), 0u) << ArmsState(fighter);
    RunSeconds(0.6f);
    EXPECT_EQ(Plays("Sfx_Stab"), 0u) << "Atk does nothing";
}

// A fighter holding the 1.5 m test blade, its opponent (a bodiless dummy, so the gap is exact)
// `distance` ahead of its torso along +x.
struct CloseCase {
    const char* name;
    From side;
    float distance;
    bool riding;
    LookForword facing;
    bool walks;  // else it stands, and its cool-down runs
};

class CloseQuartersTest : public PeopleStepTest, public ::testing::WithParamInterface<CloseCase> {};

// Chest to chest (closer than 0.4 of the 1.5 m reach, 0.6 m) no blow can land: a fighter on foot
// turns away from its target and walks, its cool-down standing still; from the very same spot each
// side backs toward its own end. Within the rest of its reach it turns to the target and strikes;
// a rider is carried and never backs off.
TEST_P(CloseQuartersTest, TooCloseToStrikeAFighterStepsBackFirst) {
    const CloseCase& c = GetParam();
    People* fighter = SpawnFighter("Soldier", c.side, 0);
    ASSERT_TRUE(fighter);
    fighter->SetWeaponState("T_Cold", true);
    ASSERT_EQ(fighter->usingWeaponID, "T_Cold");
    if (c.riding) fighter->riding.Reset(SpawnMount(c.side, {50, 50}));
    const engine::Vector2 at = fighter->CenterPosition();
    const From other = c.side == From::Player ? From::Enemy : From::Player;
    People* target = SpawnDummy(other, {at.x + c.distance, at.y});
    Steps(1);
    ASSERT_EQ(fighter->AtkTarget.get(), target);
    // Set after the pick and well above 0, so three steps either leave it untouched or take three
    // intervals off, with no attack to restart it.
    fighter->AtkCD = 0.3f;
    // The dummy follows the torso, so the gap stays what the case says.
    for (int i = 0; i < 3; ++i) {
        const engine::Vector2 now = fighter->CenterPosition();
        target->center->SetPosition({now.x + c.distance, now.y});
        Steps(1);
    }
    EXPECT_EQ(fighter->lookFor, c.facing) << c.name;
    EXPECT_EQ(WalkOf(fighter), c.walks ? 1.0f : 0.0f) << c.name;
    if (c.walks)
        EXPECT_EQ(fighter->AtkCD, 0.3f) << c.name << ": the cool-down stands still";
    else
        EXPECT_NEAR(fighter->AtkCD, 0.3f - 3 * engine::Time::fixedDeltaTime(), 1e-5f) << c.name;
}

// 0.59 and 0.61 lie on either side of 0.4 * 1.5 = 0.6. With the target 0.3 ahead the Player turns
// Left, with it 0.3 behind Right, away from it both times. At distance 0 neither direction leads
// away, so the side decides: Player Left, Enemy Right.
INSTANTIATE_TEST_SUITE_P(
    Cases, CloseQuartersTest,
    ::testing::Values(
        CloseCase{"ahead, too close", From::Player, 0.3f, false, LookForword::Left, true},
        CloseCase{"behind, too close", From::Player, -0.3f, false, LookForword::Right, true},
        CloseCase{"just inside the close gap", From::Player, 0.59f, false, LookForword::Left, true},
        CloseCase{"at the close gap", From::Player, 0.61f, false, LookForword::Right, false},
        CloseCase{"well in reach", From::Player, 1.0f, false, LookForword::Right, false},
        CloseCase{"same spot, Player", From::Player, 0, false, LookForword::Left, true},
        CloseCase{"same spot, Enemy", From::Enemy, 0, false, LookForword::Right, true},
        CloseCase{"enemy ahead, too close", From::Enemy, -0.3f, false, LookForword::Right, true},
        CloseCase{"riding, too close", From::Player, 0.3f, true, LookForword::Right, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(PeopleStepTest, FightersOnFootWalkIntoReachFacingEachOtherAndStrike) {
    People* player = SpawnFighter("Soldier", From::Player, -3);
    People* enemy = SpawnFighter("Soldier", From::Enemy, 3);
    ASSERT_TRUE(player && enemy);
    // Both are soldiers with the weapon they spawn with, so one reach and one clip name serve for
    // the two.
    const float reach = player->weaponConfig->AtkRange;
    auto gap = [&] { return enemy->CenterPosition().x - player->CenterPosition().x; };
    int steps = 0;
    // They start about 6 apart. The step limit ends the loop if they stop short, and the assertion
    // after it reports the gap.
    while (gap() > reach && steps < 250) {
        Steps(1);
        ++steps;
        EXPECT_EQ(Plays(player->weaponConfig->AtkAudio_Url), 0u) << "no blow out of reach";
    }
    ASSERT_LE(gap(), reach) << "still apart after " << steps << " steps";
    EXPECT_GT(gap(), 0) << "they meet face to face, not past each other";
    EXPECT_EQ(player->lookFor, LookForword::Right);
    EXPECT_EQ(enemy->lookFor, LookForword::Left);
    // One more step, begun with the gap already closed, lets both stop walking.
    Steps(1);
    EXPECT_EQ(WalkOf(player), 0.0f);
    EXPECT_EQ(WalkOf(enemy), 0.0f);
    RunSeconds(0.5f);
    EXPECT_GE(Plays(player->weaponConfig->AtkAudio_Url), 2u) << "both strike once in reach";
}

}  // namespace
}  // namespace game::test
