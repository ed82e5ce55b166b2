/*
 * Checks a fighter that keeps its default weapon, refuses shields and pick-ups, and survives the
 * loss of limbs until its life is spent. Several tests put a soldier through the same steps as a
 * control, so a refusal cannot be mistaken for a set-up that does nothing. Others call the hop and
 * facing methods directly and read the physics body, sprites and animator right after. The last
 * suite plays a whole battle in a scene of its own, where walking, hopping and hitting have to
 * work together.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/battle/battle_scenario.h"
#include "engine/core/log.h"
#include "game/core/game_const.h"
#include "game/core/level_config.h"
#include "game/fighters/body.h"
#include "game/fighters/drop_item.h"
#include "game/fighters/item_placer.h"
#include "game/fighters/people_toilet.h"
#include "game/fighters/weapon_f.h"
#include "tests/game/fighters/battle_fixture.h"
#include "tests/ragdoll/offscreen.h"

namespace game::test {
namespace {

class PeopleToiletTest : public BattleFixture {
protected:
    // A wrong or missing template gives a recorded failure and a null pointer, so callers assert
    // the result before use. The factor pr scales the recorded life; 1 keeps it.
    People_Toilet* SpawnToilet(From side, float x, float pr = 1.0f) {
        People* made = SpawnFighter("Toilet", side, x, 0, pr);
        auto* toilet = dynamic_cast<People_Toilet*>(made);
        EXPECT_NE(toilet, nullptr) << "the toilet's template has no toilet fighter at its root";
        return toilet;
    }
    // Null for an unknown name, so callers that are not sure of the template should assert the
    // result before they sever it.
    static Body* Limb(People* fighter, const std::string& name) {
        engine::Transform* limb = fighter->transform()->Find(name);
        return limb ? limb->gameObject()->GetComponent<Body>() : nullptr;
    }
    // Two hits sever an arm or a leg.
    static void Sever(Body* limb) {
        // One unit to the right of the limb, computed once, so both hits come from the same point
        // even if the first one moves the limb.
        const engine::Vector3 from = limb->transform()->position() + engine::Vector3(1, 0, 0);
        limb->HitMe(1, from, 0, false);
        limb->HitMe(1, from, 0, false);
    }
    // Compares addresses, so this very fighter must be listed. A fighter leaves its roster when it
    // dies, which makes this a second sign of death besides isDie.
    bool OnRoster(People* fighter) {
        const auto& roster =
            fighter->from == From::Player ? manager()->allPlayer : manager()->allEnemy;
        return std::any_of(roster.begin(), roster.end(),
                           [fighter](const auto& member) { return member.get() == fighter; });
    }
    // 0 stands for left and 1 for right.
    float FacingFloat(People* fighter) { return fighter->ani->GetFloat(GameConst::kAniFacing); }
};

// A level's enemy is placed with what the level names for it: the toilet keeps its default
// weapon and gets no shield, where a soldier takes both.
struct PlacementCase {
    const char* fighter;
    const char* heldWeapon;
    bool shielded;
};

class ToiletPlacementTest : public PeopleToiletTest,
                            public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(ToiletPlacementTest, ALevelsWeaponAndShieldAreTakenOnlyByOrdinaryFighters) {
    const PlacementCase& c = GetParam();
    EnemyConfig enemy;
    enemy.pos = engine::Vector3(2, 0.2f, 0);
    enemy.PeopleID = c.fighter;
    // Both rows are given the same weapon and shield, so a different outcome can come from nothing
    // but the kind of fighter.
    enemy.WeaponID = "Sword";
    enemy.ShieldID = "IronShield";
    enemy.ClothID = std::string(GameConst::kBlank);
    People* fighter = ItemPlacer(playerNode, enemyNode).Place(enemy, 1.0f);
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->usingWeaponID, c.heldWeapon);
    ASSERT_TRUE(fighter->weaponConfig);
    EXPECT_EQ(fighter->weaponConfig->ID, c.heldWeapon);
    // A frame passes before the hand's children are counted, so a weapon replaced during placement
    // has time to go.
    RunFrames(1);
    ASSERT_EQ(fighter->WeaponNode->children().size(), 1u) << "one weapon in the hand";
    ASSERT_TRUE(fighter->usingWeapon);
    EXPECT_EQ(fighter->usingWeapon->transform()->parent(), fighter->WeaponNode.get());
    EXPECT_EQ(static_cast<bool>(fighter->usingShield), c.shielded);
    EXPECT_EQ(fighter->usingShieldID, c.shielded ? "IronShield" : GameConst::kBlank);
    EXPECT_EQ(fighter->shieldNode->children().size(), c.shielded ? 1u : 0u);
    EXPECT_EQ(fighter->ani->GetFloat(GameConst::kAniShield), c.shielded ? 1.0f : 0.0f);
    // False for the soldier too, though he has just been given a shield: holding one and this flag
    // are separate things.
    EXPECT_FALSE(fighter->canUseShield);
}

INSTANTIATE_TEST_SUITE_P(Fighters, ToiletPlacementTest,
                         ::testing::Values(PlacementCase{"Toilet", "Hand", false},
                                           PlacementCase{"Soldier", "Sword", true}),
                         [](const auto& info) { return std::string(info.param.fighter); });

// The sandbox places a weapon as a pick-up at the fighter's feet: a soldier takes it on touch, the
// toilet leaves it lying.
TEST_F(PeopleToiletTest, NeverTakesAPickUp) {
    People* toilet = SpawnToilet(From::Player, -3);
    People* soldier = SpawnFighter("Soldier", From::Player, 3);
    ASSERT_TRUE(toilet && soldier);
    ItemPlacer placer(playerNode, enemyNode);
    auto drop = [&](ChooseKind kind, const char* id, float x, float y) {
        // The reference turns null once the object is destroyed, which tells a pick-up that was
        // taken from one left lying.
        return engine::Ref<engine::GameObject>(placer.Place(kind, id, From::Player, {x, y, 0}));
    };
    // Sword at y 0.2 and shield at y 0.6, the same layout at both fighters' x. The soldier taking
    // his pair proves that items in these places are touched.
    engine::Ref<engine::GameObject> toiletSword = drop(ChooseKind::Weapon_Cold, "Sword", -3, 0.2f);
    engine::Ref<engine::GameObject> toiletShield = drop(ChooseKind::Shield, "WoodShield", -3, 0.6f);
    engine::Ref<engine::GameObject> soldierSword = drop(ChooseKind::Weapon_Cold, "Sword", 3, 0.2f);
    engine::Ref<engine::GameObject> soldierShield = drop(ChooseKind::Shield, "WoodShield", 3, 0.6f);
    ASSERT_TRUE(toiletSword && toiletShield && soldierSword && soldierShield);
    RunSeconds(1.5f);
    EXPECT_EQ(soldier->usingWeaponID, "Sword") << "the pick-ups lie where a fighter touches them";
    EXPECT_EQ(soldier->usingShieldID, "WoodShield");
    EXPECT_FALSE(soldierSword);
    EXPECT_FALSE(soldierShield);
    EXPECT_EQ(toilet->usingWeaponID, GameConst::kDefaultWeaponID);
    EXPECT_EQ(toilet->usingShieldID, GameConst::kBlank);
    ASSERT_TRUE(toiletSword && toiletShield) << "the toilet took a pick-up";
    // The item must still be usable as well as present; a pick-up that was claimed but not yet
    // removed would fail here.
    EXPECT_TRUE(toiletSword->GetComponent<DropItem>()->canUse);
    EXPECT_TRUE(toiletShield->GetComponent<DropItem>()->canUse);
    // Even a contact handed to it directly takes nothing.
    toilet->OnPickUpContact(toilet->center->gameObject()->GetComponent<ragdoll::RagdollLimb>(),
                            toiletSword->GetComponent<engine::Collider2D>());
    // The direct call closes a gap in the run above: the items could have stayed simply because no
    // limb reached them.
    EXPECT_EQ(toilet->usingWeaponID, GameConst::kDefaultWeaponID);
    EXPECT_TRUE(toiletSword->GetComponent<DropItem>()->canUse);
}

// Weapon changes are taken only while it sets itself up.
TEST_F(PeopleToiletTest, KeepsTheDefaultWeaponAfterInit) {
    People_Toilet* toilet = SpawnToilet(From::Enemy, 2);
    ASSERT_TRUE(toilet);
    // Spawning has finished the set-up, so from here on a call to SetWeaponState must change
    // nothing.
    EXPECT_FALSE(toilet->isIniting);
    ASSERT_TRUE(toilet->usingWeapon);
    // The address is kept besides the ID, since a newly made weapon of the same kind would pass
    // the ID check.
    const Weapon_F* held = toilet->usingWeapon.get();
    toilet->SetWeaponState("Pistol", true);
    EXPECT_EQ(toilet->usingWeaponID, GameConst::kDefaultWeaponID);
    EXPECT_EQ(toilet->usingWeapon.get(), held);
    EXPECT_EQ(toilet->weaponConfig->ID, GameConst::kDefaultWeaponID);
}

// Losing a limb costs it the limb's hits but neither its weapon nor its life, where a soldier
// loses its weapon with its right arm and its life with a shin or its upper right arm.
struct LimbCase {
    const char* limb;
    bool soldierDies;
    bool soldierDisarmed;
};

class ToiletLimbTest : public PeopleToiletTest, public ::testing::WithParamInterface<LimbCase> {};

TEST_P(ToiletLimbTest, ASeveredLimbNeitherKillsNorDisarms) {
    const LimbCase& c = GetParam();
    People* toilet = SpawnToilet(From::Player, -2);
    People* soldier = SpawnFighter("Soldier", From::Enemy, 2);
    ASSERT_TRUE(toilet && soldier);
    // Read before the hits. Two hits of 1 must leave life - 2, so the severed limb costs no more
    // than the blows themselves.
    const int life = toilet->Life;
    // The soldier loses the same limb in the same way, which shows that the cut has its usual
    // effect on an ordinary fighter.
    for (People* fighter : {toilet, soldier}) {
        Body* limb = Limb(fighter, c.limb);
        ASSERT_TRUE(limb) << c.limb;
        Sever(limb);
        ASSERT_TRUE(limb->isCut) << c.limb;
    }
    EXPECT_EQ(soldier->isDie, c.soldierDies);
    EXPECT_EQ(!soldier->canUseWeapon, c.soldierDisarmed);
    EXPECT_FALSE(toilet->isDie);
    EXPECT_TRUE(toilet->canUseWeapon);
    EXPECT_EQ(toilet->Life, life - 2);
    EXPECT_TRUE(OnRoster(toilet));
    EXPECT_EQ(toilet->usingWeaponID, GameConst::kDefaultWeaponID);
    // Time for any delayed effect of the cut to show.
    RunSeconds(6);
    EXPECT_FALSE(toilet->isDie);
}

// The thigh row changes nothing for the soldier either; the other three show him killed, disarmed
// or both while the toilet fights on.
INSTANTIATE_TEST_SUITE_P(Limbs, ToiletLimbTest,
                         ::testing::Values(LimbCase{"Shin_L", true, false},
                                           LimbCase{"Thigh_R", false, false},
                                           LimbCase{"UpArm_R", true, true},
                                           LimbCase{"LowArm_R", false, true}),
                         [](const auto& info) { return std::string(info.param.limb); });

TEST_F(PeopleToiletTest, LosingBothLegsLeavesItFighting) {
    People* toilet = SpawnToilet(From::Player, -2);
    ASSERT_TRUE(toilet);
    // Losing one thigh does not kill even a soldier, so this test takes both.
    Sever(Limb(toilet, "Thigh_L"));
    Sever(Limb(toilet, "Thigh_R"));
    EXPECT_FALSE(toilet->isDie);
    EXPECT_TRUE(toilet->canUseWeapon);
}

// Its life comes from the record scaled by the placement's factor, and it dies when that is spent.
TEST_F(PeopleToiletTest, DiesOnlyWhenItsLifeIsSpent) {
    // Taken from the record, so the expected values below follow the data.
    const int recordLife = Set().matter->GetPeople("Toilet")->life;
    People* whole = SpawnToilet(From::Enemy, 4);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->Life, recordLife);
    People* toilet = SpawnToilet(From::Enemy, 2, 0.55f);
    ASSERT_TRUE(toilet);
    // Rounded down: a recorded life of 10 would give 5.5 and so 5. The factor is the same float as
    // in the spawn, because a double 0.55 could fall on the other side of a whole number.
    const int life = static_cast<int>(std::floor(recordLife * 0.55f));
    ASSERT_EQ(toilet->Life, life);
    // Hits the fighter itself, not a limb. This leaves exactly 1; the next hit of 1 brings 0, and
    // within that call it dies and leaves the roster.
    toilet->HitMe(life - 1);
    EXPECT_FALSE(toilet->isDie);
    EXPECT_EQ(toilet->Life, 1);
    EXPECT_TRUE(OnRoster(toilet));
    toilet->HitMe(1);
    EXPECT_TRUE(toilet->isDie);
    EXPECT_EQ(toilet->Life, 0);
    EXPECT_FALSE(OnRoster(toilet));
    // Taken while the dead fighter still exists. The raw pointer must not be used after the run,
    // which outlasts the 5 s until removal.
    engine::Ref<engine::GameObject> object(toilet->gameObject());
    RunSeconds(5.5f);
    EXPECT_FALSE(object) << "a dead fighter goes 5 s after its death";
}

// The hop events kick the hop body up and along the walk, and only while it lives.
struct HopCase {
    const char* name;
    bool right;
    bool dead;
    float impulseX;
    float impulseY;
};

class ToiletHopTest : public PeopleToiletTest, public ::testing::WithParamInterface<HopCase> {};

TEST_P(ToiletHopTest, HopImpulse) {
    const HopCase& c = GetParam();
    People_Toilet* toilet = SpawnToilet(From::Player, 0);
    ASSERT_TRUE(toilet && toilet->toieltRG);
    RunSeconds(1);
    // Dies before the velocity is read, so whatever death does to the body is not taken for a hop.
    if (c.dead) toilet->Die();
    engine::Rigidbody2D* hop = toilet->toieltRG.get();
    // No step runs between the two readings, so gravity and contacts add nothing and the
    // difference is the hop alone.
    const engine::Vector2 before = hop->velocity();
    if (c.right)
        toilet->AddF_R();
    else
        toilet->AddF_L();
    const engine::Vector2 change = hop->velocity() - before;
    // An impulse equals mass times change of velocity, so the product gives back the applied 10
    // whatever the body weighs.
    EXPECT_NEAR(change.x * hop->mass(), c.impulseX, 1e-3f);
    EXPECT_NEAR(change.y * hop->mass(), c.impulseY, 1e-3f);
}

// Left mirrors x alone, -10 against 10, and the lift stays 10. The dead rows expect exactly no
// push, not a weaker one.
INSTANTIATE_TEST_SUITE_P(Hops, ToiletHopTest,
                         ::testing::Values(HopCase{"AliveRight", true, false, 10, 10},
                                           HopCase{"AliveLeft", false, false, -10, 10},
                                           HopCase{"DeadRight", true, true, 0, 0},
                                           HopCase{"DeadLeft", false, true, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The head sprite moves to the other side of its pivot and mirrors with the facing, the body's
// sprites and the fist turn as a fighter's do, and the cloth slots stay as they are.
struct FacingCase {
    const char* name;
    From side;
    LookForword turn;
    // The facing expected after the turn; the other expected values in the test are derived from
    // it.
    bool left;
};

class ToiletFacingTest : public PeopleToiletTest,
                         public ::testing::WithParamInterface<FacingCase> {};

TEST_P(ToiletFacingTest, HeadBodyAndWeaponFollowTheFacing) {
    const FacingCase& c = GetParam();
    People_Toilet* toilet = SpawnToilet(c.side, c.side == From::Player ? -2.0f : 2.0f);
    ASSERT_TRUE(toilet && toilet->toieltHead);
    ASSERT_FALSE(toilet->allCloth.empty());
    // Copied before the turn and compared slot by slot afterwards, since the set-up may have given
    // the slots different flips.
    std::vector<bool> clothFlips;
    for (const ClothPartOnPeople& slot : toilet->allCloth) clothFlips.push_back(slot.sprite->flipX);
    const engine::Vector3 clothAt = toilet->allCloth.front().sprite->transform()->localPosition();
    toilet->SetLookFor(c.turn);
    EXPECT_EQ(toilet->lookFor, c.turn);
    const engine::Vector3 head = toilet->toieltHead->transform()->localPosition();
    // Facing left puts the head at +0.383 and mirrors it, facing right at -0.383 unmirrored; the
    // height stays the same.
    EXPECT_FLOAT_EQ(head.x, c.left ? 0.383f : -0.383f);
    EXPECT_FLOAT_EQ(head.y, 0.83f);
    EXPECT_FLOAT_EQ(head.z, 0);
    EXPECT_EQ(toilet->toieltHead->flipX, c.left);
    ASSERT_FALSE(toilet->allBody.empty());
    for (const auto& sprite : toilet->allBody) EXPECT_EQ(sprite->flipX, c.left);
    EXPECT_EQ(FacingFloat(toilet), c.left ? 0.0f : 1.0f);
    // The default weapon is a cold one.
    const engine::Vector3 euler = c.left ? engine::Vector3(0, 0, 180) : engine::Vector3(180, 0, 0);
    const engine::Quaternion expected = engine::Quaternion::Euler(euler.x, euler.y, euler.z);
    const engine::Quaternion actual = toilet->usingWeapon->transform()->localRotation();
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared: it is 1 for equal rotations whichever sign came out.
    EXPECT_NEAR(std::fabs(engine::Quaternion::Dot(actual, expected)), 1.0f, 1e-4f);
    for (size_t i = 0; i < clothFlips.size(); ++i)
        EXPECT_EQ(toilet->allCloth[i].sprite->flipX, clothFlips[i]) << "cloth slot " << i;
    const engine::Vector3 clothNow = toilet->allCloth.front().sprite->transform()->localPosition();
    EXPECT_EQ(clothNow.x, clothAt.x);
    EXPECT_EQ(clothNow.y, clothAt.y);
}

// The two Stays rows ask for the side already faced, so a repeated facing must give the same state
// as a real turn.
INSTANTIATE_TEST_SUITE_P(
    Turns, ToiletFacingTest,
    ::testing::Values(FacingCase{"PlayerStaysRight", From::Player, LookForword::Right, false},
                      FacingCase{"PlayerTurnsLeft", From::Player, LookForword::Left, true},
                      FacingCase{"EnemyStaysLeft", From::Enemy, LookForword::Left, true},
                      FacingCase{"EnemyTurnsRight", From::Enemy, LookForword::Right, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Set up for its side, it faces the other side at once.
TEST_F(PeopleToiletTest, InitFacesTheOtherSide) {
    // The Player at -2 must look right and the Enemy at 2 left, so both face the middle without
    // any call to SetLookFor here.
    for (From side : {From::Player, From::Enemy}) {
        People_Toilet* toilet = SpawnToilet(side, side == From::Player ? -2.0f : 2.0f);
        ASSERT_TRUE(toilet);
        const bool left = side == From::Enemy;
        EXPECT_EQ(toilet->lookFor, left ? LookForword::Left : LookForword::Right);
        EXPECT_EQ(toilet->toieltHead->flipX, left);
        EXPECT_FLOAT_EQ(toilet->toieltHead->transform()->localPosition().x,
                        left ? 0.383f : -0.383f);
        EXPECT_EQ(FacingFloat(toilet), left ? 0.0f : 1.0f);
        EXPECT_TRUE(OnRoster(toilet));
        EXPECT_FALSE(toilet->canUseShield);
        EXPECT_FALSE(toilet->canRide);
        EXPECT_FALSE(toilet->canCloth);
    }
}

// A toilet and a soldier placed as the sandbox places them fight with their fists: the toilet
// hops over to the soldier, hits it, and the fight ends with one side empty. Screenshots of the
// toilet's side show its approach, its hop and the end.
class ToiletBattleTest : public ::testing::TestWithParam<From> {};

TEST_P(ToiletBattleTest, AToiletAgainstASoldierEndsWithOneSideEmpty) {
    const From toiletSide = GetParam();
    const From soldierSide = toiletSide == From::Player ? From::Enemy : From::Player;
    // The soldier gets -toiletX, so the two start 6 apart, mirrored around 0.
    const float toiletX = toiletSide == From::Player ? -3.0f : 3.0f;
    scenario::BattleScenario battle(3, std::filesystem::path(BRAWLSAND_BINARY_DIR) / "assets");
    ASSERT_TRUE(battle.ok()) << battle.error();
    std::string error;
    ASSERT_TRUE(ragdoll::test::OpenOffscreen(battle.scene(), 1280, 720, &error)) << error;
    ragdoll::test::DrawOnlyForScreenshots(battle.scene());
    // Held by references because the loser may be destroyed during the fight; the last check on
    // the soldier tests for null before it reads his life.
    engine::Ref<People> toilet(battle.Place(toiletSide, "Toilet", "Hand", toiletX));
    engine::Ref<People> soldier(battle.Place(soldierSide, "Soldier", "Hand", -toiletX));
    ASSERT_TRUE(battle.ok()) << battle.error();
    auto* hopper = dynamic_cast<People_Toilet*>(toilet.get());
    ASSERT_TRUE(hopper && hopper->toieltRG);
    // Lets the ragdolls settle, so the hip height read next is the standing height that hops are
    // measured from.
    battle.RunSeconds(1);
    engine::Rigidbody2D* hip = hopper->toieltRG.get();
    const float restY = hip->position().y;
    const int soldierLife = soldier->Life;
    const std::filesystem::path out = std::filesystem::path(BRAWLSAND_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(out);
    // The side is part of the file name, or one run would overwrite the other's pictures.
    const std::string prefix =
        std::string("toilet_battle_") + (toiletSide == From::Player ? "player_" : "enemy_");
    auto shot = [&](const std::string& name) {
        const std::string path = (out / (prefix + name + ".png")).string();
        EXPECT_TRUE(ragdoll::test::Screenshot(battle.scene(), path, &error)) << error;
    };
    shot("start");
    // Has to come after the standing height, the soldier's life and the start picture, which
    // describe the state before the fight.
    battle.StartFight();
    // The approach, up to a blow's reach: the hop's height over the standing height.
    float highest = restY;
    // Stays -1 in the log line if the hip does not rise above its standing height during the
    // approach.
    float highestAt = -1;
    float time = 0;
    auto gap = [&] { return std::fabs(toilet->CenterPosition().x - soldier->CenterPosition().x); };
    // The 10 s limit keeps a toilet that does not advance from hanging the test; the assertion
    // after the loop then fails.
    while (time < 10 && gap() > 1.5f) {
        battle.RunFrames(1);
        time += scenario::BattleScenario::kFrameSeconds;
        const float y = hip->position().y;
        // Takes one picture, on the first frame above 0.15. With a highest rise of 0.12 so far and
        // 0.17 now it fires; a next frame at 0.20 finds the highest at 0.17 and does not. It must
        // run before highest is updated, or the second condition could not hold.
        if (y - restY > 0.15f && highest - restY <= 0.15f) shot("hop");
        if (y > highest) {
            highest = y;
            highestAt = time;
        }
    }
    ASSERT_LE(gap(), 1.5f) << "it never went for the soldier";
    // A negative result means that neither side was empty after 60 s, which the check on took
    // below reports.
    const float took = battle.RunUntilGameOver(60);
    engine::Log::Info("toilet battle: close after " + std::to_string(time) + " s, hop " +
                      std::to_string(highest - restY) + " m at " + std::to_string(highestAt) +
                      " s, over after " + std::to_string(took) + " s more");
    shot("end");
    battle.RunFrames(1);
    EXPECT_GE(took, 0) << "no side empty within a minute";
    EXPECT_TRUE(battle.manager()->PlayerCount() == 0 || battle.manager()->EnemyCount() == 0);
    // This bar is lower than the picture's 0.15, so a hop of 0.12 passes without leaving a hop
    // picture.
    EXPECT_GT(highest - restY, 0.1f) << "the walk's hops do not lift it";
    // A soldier who is already gone counts as hit; one still there must have lost life.
    EXPECT_TRUE(!soldier || soldier->Life < soldierLife) << "its fists never landed";
    EXPECT_EQ(battle.NonFinitePoses(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sides, ToiletBattleTest, ::testing::Values(From::Player, From::Enemy),
                         [](const auto& info) {
                             return std::string(info.param == From::Player ? "ToiletPlayer"
                                                                           : "ToiletEnemy");
                         });

}  // namespace
}  // namespace game::test
