/*
 * Tests a rideable bike that drives at its target and strikes what lies on a line between its
 * start and end points. A test usually spawns and settles the bike, seats a rider, places
 * opponents or loose limbs, sets the fighting flag and then advances in fixed steps, checking
 * speed, life and cool-down. The order matters: the first fighting step finds a target and runs
 * the cool-down below 0, and driving and strikes come from the second step on. Further tests
 * follow the engine's effect and sound, the seat, the wreck, a failed set-up and the debug line of
 * the sweep.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/core/screen.h"
#include "tests/game/creatures/creature_fixture.h"

namespace game::test {
namespace {

// Helpers shared by the plain tests and by the parameterised fixtures derived from this one.
class MoToTest : public CreatureFixture {
protected:
    // The test bike on the ground at `x`, settled, for `side`.
    MoTo* Bike(From side = From::Player, float x = 0) {
        MoTo* bike = SpawnCreature<MoTo>(kBike, side, x);
        Settle(0.3f);
        return bike;
    }
    // An opponent of the bike that is on no roster, so the bike never targets it.
    People* Stranger(const MoTo* bike) {
        // The component is added without a set-up call, so side and life are filled in by hand. A
        // life of 1000 lets a test read the damage as the difference from 1000.
        engine::GameObject* object = runtime->scene().CreateGameObject("Stranger");
        auto* people = object->AddComponent<People>();
        people->from = bike->from == From::Player ? From::Enemy : From::Player;
        people->Life = 1000;
        return people;
    }
    static From OtherSide(const MoTo* bike) {
        return bike->from == From::Player ? From::Enemy : From::Player;
    }
    // An angle in degrees that wraps round, so two readings are compared through DeltaAngle when
    // the wheel is turning.
    static float WheelTurn(const MoTo* bike) { return bike->roll_1->eulerAngles().z; }
    float Step() const { return engine::Time::fixedDeltaTime(); }
    void Fight() { Set().isFighting = true; }
};

// The scale in x is -1 for the Player's bike because the art faces left and that side has to look
// right.
TEST_F(MoToTest, SetUpFacesTheSideAndLeavesTheBikeStandingSilent) {
    for (From side : {From::Player, From::Enemy}) {
        MoTo* bike = SpawnCreature<MoTo>(kBike, side, side == From::Player ? -3.0f : 3.0f);
        ASSERT_TRUE(bike);
        const bool player = side == From::Player;
        EXPECT_EQ(bike->lookFor, player ? LookForword::Right : LookForword::Left);
        ExpectScale(*bike->allNode, player ? engine::Vector3(-1, 1, 1) : engine::Vector3(1, 1, 1),
                    "the bike's art faces left at positive scale");
        const engine::Vector3 body = bike->motoBody->localPosition();
        EXPECT_FLOAT_EQ(body.x, 0.08f);
        EXPECT_FLOAT_EQ(body.y, 1.3f);
        EXPECT_FLOAT_EQ(body.z, 0);
        EXPECT_EQ(bike->Life, 100);
        EXPECT_FLOAT_EQ(bike->moveSpeed, 3);
        EXPECT_EQ(bike->power, 7);
        EXPECT_FLOAT_EQ(bike->atkCD, 1);
        EXPECT_EQ(bike->atkRange, 0) << "a bike has no range";
        EXPECT_EQ(bike->currentSpeed, 0);
        EXPECT_FALSE(bike->eff->isPlaying());
        EXPECT_FALSE(bike->au->isPlaying());
        EXPECT_FALSE(bike->sitJoint->enabled());
        EXPECT_TRUE(OnRoster(bike));
        EXPECT_FALSE(bike->canUseWeapon);
    }
    EXPECT_EQ(Plays("Sfx_Engine"), 0u);
}

// MakeCreature leaves the set-up to the test, so the effect, the sound and a displaced body can be
// put in place first. Init then has to undo all three.
TEST_F(MoToTest, SetUpSilencesARunningEngine) {
    MoTo* bike = MakeCreature<MoTo>(kBike, From::Player, 0);
    ASSERT_TRUE(bike);
    bike->eff->Play();
    bike->au->Play();
    bike->motoBody->SetLocalPosition(engine::Vector3(0, 0.5f, 0));
    bike->Init(From::Player, kBike, 1.0f);
    EXPECT_FALSE(bike->eff->isPlaying());
    EXPECT_FALSE(bike->au->isPlaying());
    EXPECT_FLOAT_EQ(bike->motoBody->localPosition().y, 1.3f) << "the body is put in place";
}

// Both things a ridden bike would react to are present, a target and a limb on the sweep, so a
// bike that stays still shows that the missing rider is what holds it back.
TEST_F(MoToTest, UnriddenBikeIsInertButCanBeHitAndDestroyed) {
    MoTo* bike = Bike();
    ASSERT_TRUE(bike);
    // An opponent behind it (a turn would show) with a limb on its sweep.
    People* enemy = Opponent(From::Enemy, bike->CenterPosition() + engine::Vector2(-3, 0));
    Limb(enemy, SweepPoint(*bike, 0.5f));
    Fight();
    const float x = bike->CenterPosition().x;
    const float wheel = WheelTurn(bike);
    Steps(20);
    EXPECT_EQ(bike->AtkTarget.get(), nullptr) << "no search";
    EXPECT_EQ(bike->lookFor, LookForword::Right) << "no turn";
    EXPECT_NEAR(bike->CenterPosition().x, x, 1e-3f) << "no drive";
    EXPECT_EQ(WheelTurn(bike), wheel) << "no wheels";
    // Exactly 0 means that the cool-down was not even counted down; a ridden bike has it below 0
    // after its first fighting step.
    EXPECT_EQ(bike->AtkCD, 0) << "no sweep";
    EXPECT_EQ(enemy->Life, 1000);

    // A Ref turns false once its object is destroyed, so it can be tested after the bike pointer
    // has gone stale. The checks at 4.8 s and 5.1 s bracket the removal of the wreck.
    engine::Ref<engine::GameObject> object(bike->gameObject());
    bike->HitMe(10);
    EXPECT_EQ(bike->Life, 90);
    EXPECT_EQ(Plays(Set().matter->hitOnAudio_Url), 0u) << "a machine takes its hits silently";
    bike->HitMe(90);
    EXPECT_TRUE(bike->isDie) << "a hit of all its life wrecks it";
    RunSeconds(4.8f);
    EXPECT_TRUE(object);
    RunSeconds(0.3f);
    EXPECT_FALSE(object);
}

// Runs the drive once per side, with `forward` turning the expected positions and wheel angles
// round for the Enemy.
class MoToDriveTest : public MoToTest, public ::testing::WithParamInterface<From> {};

TEST_P(MoToDriveTest, DrivesUpToItsSpeedAndBouncesBackAfterAStrike) {
    MoTo* bike = Bike(GetParam());
    ASSERT_TRUE(bike);
    const float forward = GetParam() == From::Player ? 1.0f : -1.0f;
    Passenger(bike);
    // 30 units is far more than the bike covers here (about 2.6 in the first 80 steps), so the
    // opponent stays ahead as a target and only the limb placed later is struck.
    People* enemy =
        Opponent(OtherSide(bike), bike->CenterPosition() + engine::Vector2(30 * forward, 0));
    Fight();
    Steps(1);
    ASSERT_EQ(bike->AtkTarget.get(), enemy);
    EXPECT_EQ(bike->currentSpeed, 0) << "the search step does not drive";

    // +2 a second up to its top speed of 3, moved straight along its facing, wheels turning.
    const float start = bike->transform()->position().x;
    float travelled = 0;
    for (int k = 1; k <= 80; ++k) {
        const float wheel = WheelTurn(bike);
        Steps(1);
        // A step is 0.02 s, so +2 a second is 0.04 a step: step 1 gives 0.04, step 75 reaches 3
        // and the last five steps check that it is held there.
        const float expected = std::min(0.04f * static_cast<float>(k), 3.0f);
        ASSERT_NEAR(bike->currentSpeed, expected, 1e-4f) << "step " << k;
        travelled += expected * Step();
        // The wheel turns by three degrees per unit of speed in a step, 9 degrees at top speed,
        // against the sign of the travel. That is far below half a turn, so DeltaAngle gives the
        // true change even across 360.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(wheel, WheelTurn(bike)),
                    -forward * bike->currentSpeed * 3, 1e-2f)
            << "step " << k;
    }
    EXPECT_NEAR((bike->transform()->position().x - start) * forward, travelled, 1e-2f);

    // A strike throws it back; the reverse is held to its top speed and ramps forward again.
    Body* limb = Limb(enemy, SweepPoint(*bike, 0.5f));
    Steps(1);
    EXPECT_EQ(enemy->Life, 1000 - bike->power);
    EXPECT_EQ(bike->currentSpeed, -5);
    EXPECT_FLOAT_EQ(bike->AtkCD, bike->atkCD);
    // The limb has to go before the next steps: the cool-down of 1 s ends within the 150 steps
    // that follow, and a limb still on the sweep could be struck again.
    runtime->scene().Destroy(limb->gameObject());
    const float before = bike->transform()->position().x;
    Steps(1);
    // The strike sets -5 without a limit; the next driving step adds 0.04 and then holds the
    // result to the top speed, so -4.96 becomes -3.
    EXPECT_NEAR(bike->currentSpeed, -3, 1e-5f);
    EXPECT_NEAR((bike->transform()->position().x - before) * forward, -3 * Step(), 1e-4f);
    // From -3, 149 steps of 0.04 add 5.96 and give 2.96, still under the top speed. The step after
    // that reaches 3.
    Steps(149);
    EXPECT_LT(bike->currentSpeed, 3);
    EXPECT_NEAR(bike->currentSpeed, 2.96f, 1e-3f);
    Steps(1);
    EXPECT_NEAR(bike->currentSpeed, 3, 1e-3f) << "back at top speed 3 s after the bounce";
    EXPECT_EQ(enemy->Life, 1000 - bike->power) << "one strike only";
}

INSTANTIATE_TEST_SUITE_P(Sides, MoToDriveTest, ::testing::Values(From::Player, From::Enemy),
                         [](const auto& info) {
                             return std::string(info.param == From::Player ? "Player" : "Enemy");
                         });

// What lies on the bike's sweep, in order from its start point.
enum class Piece {
    Limb,              // a limb of the owner
    UntaggedLimb,      // a limb component on an untagged collider
    LimbWithoutBody,   // a limb-tagged collider without a limb component
    LimbOfNobody,      // a limb without a fighter
    CreatureBox,       // the owner itself, a creature-tagged collider
    CreatureTagAlone,  // a creature-tagged collider without a fighter component
};

// Owners: 0 and 1 opponents on foot, 2 of the bike's own side, 3 an opponent creature, 4 a
// creature of the bike's own side.
struct SweepCase {
    const char* name;
    int power;
    // The first number is an index into the owners. It has no effect for the kinds that are placed
    // without an owner: LimbWithoutBody, LimbOfNobody and CreatureTagAlone.
    std::vector<std::pair<int, Piece>> pieces;
    std::vector<int> strikes;  // per owner
};

class MoToSweepTest : public MoToTest, public ::testing::WithParamInterface<SweepCase> {};

// Lays the pieces along the sweep, lets one sweep happen and compares the life of the owners, the
// limbs and the bike with the case's table.
TEST_P(MoToSweepTest, EachOpponentOnTheSweepIsStruckOnceAndCostsTheBikeHalf) {
    const SweepCase& c = GetParam();
    // The record is changed before the bike is spawned from it, so that the bike is set up with
    // the power of the case.
    Record(kBike).power = c.power;
    MoTo* bike = Bike();
    ASSERT_TRUE(bike);
    Passenger(bike);
    // The fighters themselves stand 40 units away, so what the sweep meets is the pieces placed
    // below and not their own bodies.
    const engine::Vector2 far = bike->CenterPosition() + engine::Vector2(40, 0);
    std::vector<People*> owners = {Opponent(From::Enemy, far), Opponent(From::Enemy, far),
                                   Opponent(From::Player, far)};
    // Owners 3 and 4 stay null until a CreatureBox piece creates them, and the checks skip those
    // that remain null.
    owners.resize(5, nullptr);
    std::vector<std::vector<Body*>> limbs(5);
    const float n = static_cast<float>(c.pieces.size());
    for (size_t i = 0; i < c.pieces.size(); ++i) {
        const auto [owner, piece] = c.pieces[i];
        // Spreads the pieces evenly and keeps them off both ends: three pieces lie at 1/6, 1/2 and
        // 5/6 of the sweep, in the order of the list.
        const engine::Vector2 at = SweepPoint(*bike, (static_cast<float>(i) + 0.5f) / n);
        switch (piece) {
            case Piece::Limb:
                limbs[owner].push_back(Limb(owners[owner], at));
                break;
            case Piece::UntaggedLimb:
                Limb(owners[owner], at, "Untagged");
                break;
            case Piece::LimbWithoutBody:
                Limb(nullptr, at, GameConst::kLimbTag, false);
                break;
            case Piece::LimbOfNobody:
                Limb(nullptr, at);
                break;
            case Piece::CreatureBox:
                owners[owner] = CreatureOpponent(owner == 3 ? From::Enemy : From::Player, at);
                break;
            case Piece::CreatureTagAlone:
                Limb(nullptr, at, GameConst::kCreatureTag, false);
                break;
        }
    }
    Fight();
    // The cool-down starts at 0, and this step takes it below 0 without a strike. The bike has not
    // driven yet either, so the pieces are still where the sweep will pass in the next step.
    Steps(1);
    ASSERT_LT(bike->AtkCD, 0) << "the cool-down has run out";
    Steps(1);

    int opponentsStruck = 0;
    for (size_t i = 0; i < owners.size(); ++i) {
        if (!owners[i]) continue;
        const int strikes = c.strikes[i];
        EXPECT_EQ(owners[i]->Life, 1000 - c.power * strikes) << c.name << ", owner " << i;
        if (owners[i]->from == From::Enemy) opponentsStruck += strikes;
        // A fighter is struck through the first of its limbs on the sweep.
        for (size_t k = 0; k < limbs[i].size(); ++k)
            EXPECT_EQ(limbs[i][k]->hurtHits, strikes > 0 && k == 0 ? 1 : 2)
                << c.name << ", owner " << i << ", limb " << k;
    }
    // The halving is integer division: power 7 costs the bike 3 per opponent struck, so two
    // fighters leave it 94, and power 1 costs 1 / 2 = 0. Strikes on its own side are expected to
    // be 0 in the table.
    EXPECT_EQ(bike->Life, 100 - (c.power / 2) * opponentsStruck) << c.name;
    if (opponentsStruck > 0) {
        EXPECT_EQ(bike->currentSpeed, -5) << c.name;
        EXPECT_FLOAT_EQ(bike->AtkCD, bike->atkCD) << c.name;
    } else {
        EXPECT_LT(bike->AtkCD, 0) << c.name << ": it sweeps again next step";
        EXPECT_GT(bike->currentSpeed, 0) << c.name;
    }
}

// The tests are named by index because the case names contain spaces, which gtest does not allow
// in a test name. The readable name appears in the failure messages instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoToSweepTest,
    ::testing::Values(
        SweepCase{"one limb", 7, {{0, Piece::Limb}}, {1, 0, 0, 0, 0}},
        SweepCase{"three limbs of one fighter",
                  7,
                  {{0, Piece::Limb}, {0, Piece::Limb}, {0, Piece::Limb}},
                  {1, 0, 0, 0, 0}},
        SweepCase{"two fighters",
                  7,
                  {{1, Piece::Limb}, {0, Piece::Limb}, {1, Piece::Limb}},
                  {1, 1, 0, 0, 0}},
        SweepCase{"power 1 costs the bike nothing",
                  1,
                  {{0, Piece::Limb}, {1, Piece::Limb}},
                  {1, 1, 0, 0, 0}},
        SweepCase{"an opponent creature", 7, {{3, Piece::CreatureBox}}, {0, 0, 0, 1, 0}},
        SweepCase{"own side only", 7, {{2, Piece::Limb}, {4, Piece::CreatureBox}}, {0, 0, 0, 0, 0}},
        SweepCase{"own side passed over",
                  7,
                  {{2, Piece::Limb}, {4, Piece::CreatureBox}, {0, Piece::Limb}, {2, Piece::Limb}},
                  {1, 0, 0, 0, 0}},
        SweepCase{"broken pieces are skipped",
                  7,
                  {{0, Piece::UntaggedLimb},
                   {0, Piece::LimbWithoutBody},
                   {0, Piece::LimbOfNobody},
                   {0, Piece::CreatureTagAlone},
                   {1, Piece::Limb}},
                  {0, 1, 0, 0, 0}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The stranger is on no roster, so the bike has a rider but no target. This separates the sweep,
// which runs anyway, from the drive, which needs a target.
TEST_F(MoToTest, SweepThatStrikesNothingGoesOnUntilSomethingComes) {
    MoTo* bike = Bike();
    ASSERT_TRUE(bike);
    Passenger(bike);
    People* stranger = Stranger(bike);
    Fight();
    const float x = bike->CenterPosition().x;
    Steps(10);
    EXPECT_EQ(bike->AtkTarget.get(), nullptr);
    EXPECT_EQ(bike->currentSpeed, 0) << "without a target it stands";
    EXPECT_NEAR(bike->CenterPosition().x, x, 1e-3f);
    // Ten steps leave it at -0.02 and not at -0.2: once below 0 the cool-down is not counted
    // further, and the sweep is ready in the next step.
    EXPECT_FLOAT_EQ(bike->AtkCD, -Step()) << "and its cool-down stays run out";
    Limb(stranger, SweepPoint(*bike, 0.3f));
    Steps(1);
    EXPECT_EQ(stranger->Life, 1000 - bike->power) << "struck in the first step it is there";
    EXPECT_FLOAT_EQ(bike->AtkCD, bike->atkCD);
    Steps(1);
    // Without a target the throw-back does not last: one step after the strike the speed reads 0,
    // where a bike with a target would be driving in reverse.
    EXPECT_EQ(bike->currentSpeed, 0);
    EXPECT_EQ(stranger->Life, 1000 - bike->power) << "the cool-down runs";
}

// With both ends at one place the sweep has no length and no direction, yet it must still find a
// limb that covers that point.
TEST_F(MoToTest, CoincidingSweepPointsStrikeWhatHoldsThePoint) {
    MoTo* bike = Bike();
    ASSERT_TRUE(bike);
    Passenger(bike);
    People* stranger = Stranger(bike);
    bike->endPoint->SetPosition(bike->startPoint->position());
    Limb(stranger, SweepPoint(*bike, 0));
    Fight();
    Steps(2);
    EXPECT_EQ(stranger->Life, 1000 - bike->power);
    EXPECT_FLOAT_EQ(bike->AtkCD, bike->atkCD);
}

// The damage the bike takes from its first strike kills it in the middle of the sweep. The sweep
// must carry on through the remaining hits and still set the bounce and the cool-down.
TEST_F(MoToTest, BikeWreckedByItsOwnStrikeFinishesTheSweep) {
    MoTo* bike = Bike();
    ASSERT_TRUE(bike);
    Passenger(bike);
    const engine::Vector2 far = bike->CenterPosition() + engine::Vector2(40, 0);
    People* first = Opponent(From::Enemy, far);
    People* second = Opponent(From::Enemy, far);
    Limb(first, SweepPoint(*bike, 0.25f));
    Limb(second, SweepPoint(*bike, 0.75f));
    // Power 7 halves to 3, so the life goes from 3 to 0 at the first strike. The second strike
    // costs a dead bike nothing, which is why the life is checked to be 0 and not -3.
    bike->Life = 3;  // the first strike's 3 wrecks it
    Fight();
    Steps(2);
    EXPECT_TRUE(bike->isDie);
    EXPECT_EQ(bike->Life, 0);
    EXPECT_EQ(first->Life, 1000 - bike->power);
    EXPECT_EQ(second->Life, 1000 - bike->power) << "the rest of the sweep still strikes";
    EXPECT_EQ(bike->currentSpeed, -5);
    EXPECT_FLOAT_EQ(bike->AtkCD, bike->atkCD);
    EXPECT_EQ(Plays(Set().matter->RPGBoomAudio_Url), 1u) << "it is wrecked once";
}

// The parameter is the audio setting at the moment of mounting.
class MoToSoundTest : public MoToTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MoToSoundTest, EngineSoundIsDecidedAtMounting) {
    const bool on = GetParam();
    Set().userData.setData.audioOn = on;
    MoTo* bike = Bike();
    ASSERT_TRUE(bike);
    Passenger(bike);
    EXPECT_TRUE(bike->eff->isPlaying()) << "the riding effect plays whatever the setting";
    EXPECT_EQ(bike->au->isPlaying(), on);
    // The setting is flipped after the rider is seated, and a second of driving follows. A bike
    // that read the setting while it runs would start or stop its sound here.
    Set().userData.setData.audioOn = !on;
    Opponent(From::Enemy, bike->CenterPosition() + engine::Vector2(30, 0));
    Fight();
    RunSeconds(1);
    EXPECT_EQ(bike->au->isPlaying(), on) << "a later switch changes nothing for this ride";
    EXPECT_EQ(Plays("Sfx_Engine"), on ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Setting, MoToSoundTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "On" : "Off"); });

TEST_F(MoToTest, RiderSitsInItsPoseAndTheWreckLetsItGo) {
    MoTo* bike = Bike();
    ASSERT_TRUE(bike);
    // The soldier is spawned right at the bike and gets on by itself in the next step. The fight
    // has not been started, so mounting does not wait for it.
    People* rider = SpawnFighter("Soldier", From::Player, bike->transform()->position().x, 0.2f);
    ASSERT_TRUE(rider);
    Steps(1);
    ASSERT_EQ(rider->riding.get(), bike) << "mounted by the fighter's own step";
    EXPECT_TRUE(rider->ani->GetBool(GameConst::kAniRiding));
    EXPECT_EQ(bike->sitJoint->connectedBody(), rider->center.get());
    EXPECT_TRUE(bike->sitJoint->isActive());
    EXPECT_TRUE(bike->eff->isPlaying());
    EXPECT_TRUE(bike->au->isPlaying());

    engine::Ref<engine::GameObject> object(bike->gameObject());
    // Taken before the fatal hit, because the body starts to sink afterwards and the blast is
    // expected where the body was at the moment of death.
    const engine::Vector3 blast = bike->motoBody->position();
    bike->HitMe(bike->Life);
    EXPECT_TRUE(bike->isDie);
    EXPECT_FALSE(OnRoster(bike));
    for (const auto& collider : bike->allCol) EXPECT_FALSE(collider->enabled());
    EXPECT_TRUE(bike->rg->isKinematic());
    EXPECT_FALSE(bike->sitJoint->enabled());
    EXPECT_EQ(bike->sitJoint->connectedBody(), nullptr);
    EXPECT_EQ(rider->riding.get(), nullptr);
    EXPECT_FALSE(rider->ani->GetBool(GameConst::kAniRiding));
    EXPECT_FALSE(bike->eff->isPlaying());
    EXPECT_FALSE(bike->au->isPlaying());
    EXPECT_EQ(Plays(Set().matter->RPGBoomAudio_Url), 1u);
    const auto blasts = runtime->scene().FindAllByName(Set().matter->BoomEff_Url);
    ASSERT_EQ(blasts.size(), 1u);
    const engine::Vector3 at = blasts.front()->transform()->position();
    EXPECT_NEAR(at.x, blast.x, 1e-4f);
    EXPECT_NEAR(at.y, blast.y, 1e-4f);

    // The body sinks onto the wheels in 0.2 s; the wreck goes 5 s after the death.
    RunSeconds(0.1f);
    // Halfway through the 0.2 s the body has to be between its riding height of 1.3 and its final
    // 0.8, which shows a gradual sink and not a jump.
    const float sinking = bike->motoBody->localPosition().y;
    EXPECT_LT(sinking, 1.3f);
    EXPECT_GT(sinking, 0.8f);
    RunSeconds(0.15f);
    EXPECT_FLOAT_EQ(bike->motoBody->localPosition().y, 0.8f);
    // 0.1 + 0.15 + 4.6 = 4.85 s after the death the wreck must still be there; 0.3 s later, at
    // 5.15 s, it must be gone.
    RunSeconds(4.6f);
    EXPECT_TRUE(object);
    RunSeconds(0.3f);
    EXPECT_FALSE(object);
    EXPECT_FALSE(rider->isDie);
}

TEST_F(MoToTest, UnknownRecordLeavesTheBikeOutOfTheBattle) {
    MoTo* bike = MakeCreature<MoTo>(kBike, From::Player, 0);
    ASSERT_TRUE(bike);
    // The capture has to exist before Init, since the error is logged during that call.
    engine::LogCapture log;
    bike->Init(From::Player, "NoSuchBike", 1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchBike"));
    EXPECT_TRUE(bike->isDie);
    // An empty list would let the loop below pass without checking a single collider.
    ASSERT_FALSE(bike->allCol.empty());
    for (const auto& collider : bike->allCol) EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(OnRoster(bike));
    EXPECT_FALSE(bike->OffersMount()) << "no fighter mounts it";
    People* enemy = Opponent(From::Enemy, bike->CenterPosition() + engine::Vector2(3, 0));
    Limb(enemy, SweepPoint(*bike, 0.5f));
    Fight();
    const float x = bike->CenterPosition().x;
    Steps(20);
    EXPECT_EQ(bike->AtkTarget.get(), nullptr);
    EXPECT_NEAR(bike->CenterPosition().x, x, 1e-3f);
    EXPECT_EQ(enemy->Life, 1000) << "no sweep";
    const int life = bike->Life;
    // A bike that failed its set-up already counts as dead, so a hit must not lower its life.
    bike->HitMe(5);
    EXPECT_EQ(bike->Life, life) << "no hits";
}

// A rider removed while seated leaves the bike standing with its seat let go; another fighter of
// its side can then mount it and ride on.
TEST_F(MoToTest, ARiderDestroyedWhileSeatedLeavesTheBikeStandingAndFreeToMount) {
    MoTo* bike = Bike();
    ASSERT_TRUE(bike);
    People* first = Passenger(bike);
    ASSERT_TRUE(bike->sitJoint->isActive());
    Opponent(From::Enemy, bike->CenterPosition() + engine::Vector2(30, 0));
    Fight();
    Steps(10);
    ASSERT_GT(bike->currentSpeed, 0) << "it drives while ridden";

    runtime->scene().Destroy(first->gameObject());
    // The bike is checked one step after the rider is destroyed, so that it has had a step in
    // which to notice the loss and let go of the seat.
    Steps(1);
    EXPECT_FALSE(bike->isRiding());
    EXPECT_FALSE(bike->sitJoint->isActive()) << "the seat holds nothing";
    const float x = bike->CenterPosition().x;
    const float wheel = WheelTurn(bike);
    Steps(20);
    EXPECT_NEAR(bike->CenterPosition().x, x, 1e-3f) << "it stands";
    EXPECT_EQ(WheelTurn(bike), wheel);
    EXPECT_FALSE(bike->isDie);
    EXPECT_TRUE(bike->OffersMount());

    People* second = Passenger(bike);
    EXPECT_EQ(second->riding.get(), bike);
    EXPECT_TRUE(bike->sitJoint->isActive());
    EXPECT_EQ(bike->sitJoint->connectedBody(), second->center.get());
    Steps(10);
    // From a standstill ten steps would cover only 0.02 * (0.04 + 0.08 + ... + 0.40) = 0.044.
    // Passing 0.05 therefore relies on the speed from the first ride being kept while the bike
    // stands without a rider.
    EXPECT_GT(bike->CenterPosition().x, x + 0.05f) << "it drives on with the new rider";
}

// The sweep shows as a line on screen while debug lines are shown: red in a step that struck,
// blue otherwise; with debug lines hidden nothing is drawn.
TEST_F(MoToTest, TheSweepDrawsABlueLineRedAfterAStrikeAndNothingWhenHidden) {
    auto& renderer = runtime->scene().GetSystem<engine::Renderer>();
    ASSERT_TRUE(renderer.OpenOffscreen(1280, 720));
    engine::Camera* camera = manager()->mainCam.get();
    ASSERT_TRUE(camera);
    if (IScreen* page = manager()->mainPageUI.get()) page->HideUI();  // the play field alone
    // Puts the debug line switch back in its destructor, so the setting does not leak into other
    // tests even when an ASSERT leaves this one early.
    struct ShownAgain {
        bool was = engine::DebugDraw::shown();
        ~ShownAgain() { engine::DebugDraw::SetShown(was); }
    } restore;

    MoTo* bike = Bike(From::Player, 0);
    ASSERT_TRUE(bike);
    Passenger(bike);
    People* enemy = Opponent(From::Enemy, bike->CenterPosition() + engine::Vector2(30, 0));
    Fight();
    Steps(3);  // the search, then sweeps every step

    // Of 21 points along the sweep, those with a pixel of mostly `channel` within 2 pixels.
    auto pointsIn = [&](bool red) {
        // The end points are read anew on each call because the bike moves between the checks.
        const engine::Vector3 a = bike->startPoint->position();
        const engine::Vector3 b = bike->endPoint->position();
        int points = 0;
        for (int i = 0; i <= 20; ++i) {
            const engine::Vector3 screen = camera->WorldToScreenPoint(a + (b - a) * (i / 20.0f));
            bool found = false;
            for (int dy = -2; dy <= 2 && !found; ++dy)
                for (int dx = -2; dx <= 2 && !found; ++dx) {
                    const engine::Color c = renderer.ReadPixel(static_cast<int>(screen.x) + dx,
                                                               static_cast<int>(screen.y) + dy);
                    const float main = red ? c.r : c.b;
                    const float other = red ? std::max(c.g, c.b) : std::max(c.r, c.g);
                    // The second limit rejects white and other mixed colours: a white pixel has a
                    // strong red channel, but its green and blue are far above 0.35.
                    found = main > 0.7f && other < 0.35f;
                }
            if (found) ++points;
        }
        return points;
    };

    engine::DebugDraw::SetShown(false);
    // A step has to follow the switch, since the line belongs to the sweep made in that step. The
    // same holds for the two checks further down.
    Steps(1);
    EXPECT_LT(pointsIn(false), 3) << "hidden: no line";
    EXPECT_LT(pointsIn(true), 3);

    engine::DebugDraw::SetShown(true);
    Steps(1);
    // 15 of the 21 points allow for parts of the line that are covered, while the limit of 3 for
    // the other colour tolerates a few stray pixels of the scene.
    EXPECT_GE(pointsIn(false), 15) << "a blue line along the sweep";
    EXPECT_LT(pointsIn(true), 3);

    // The earlier sweeps struck nothing, so the cool-down is still run out and the very next step
    // strikes this limb and turns the line red.
    Limb(enemy, SweepPoint(*bike, 0.5f));
    Steps(1);
    ASSERT_LT(enemy->Life, 1000) << "the sweep struck";
    EXPECT_GE(pointsIn(true), 15) << "a red line after the strike";
    EXPECT_LT(pointsIn(false), 3);
}

}  // namespace
}  // namespace game::test
