/*
 * Puts fighters in contact with dropped weapons, shields and clothes and checks which of them get
 * taken. The table-driven test hands a torso limb and a distant item's collider straight to
 * OnPickUpContact, so that single call decides the result. The other tests feed it colliders it
 * has to ignore, or let the physics step find the contact by itself. Results are read from the
 * fighter's equipment fields, the item's canUse flag and the recorded equip sound. A taken item
 * leaves the scene at the end of the frame, so its fields must be read before a frame runs and a
 * Ref used after that.
 */
#include <string>

#include "engine/core/log.h"
#include "game/core/game_const.h"
#include "game/fighters/body.h"
#include "tests/game/fighters/equipment_fixture.h"

namespace game::test {
namespace {

class PickUpTest : public EquipmentFixture {
protected:
    static engine::Collider2D* ColliderOf(DropItem* item) {
        return item->gameObject()->GetComponent<engine::Collider2D>();
    }
    // The torso stands in as the touching limb even in the cut-arm cases, so those differ from the
    // others by the state of the arm and not by the limb that made the contact.
    static ragdoll::RagdollLimb* TorsoLimb(People* fighter) {
        return fighter->center->gameObject()->GetComponent<ragdoll::RagdollLimb>();
    }
    // Whether `fighter` now holds or wears what `item` names.
    static bool Holds(People* fighter, const DropItem& item) {
        // Weapons and clothes are compared by ID alone, so a fighter that already carried the same
        // ID would count as having taken the item. The table therefore gives different gear
        // beforehand: T_Gun before T_Cold, IronShield before WoodShield, IronArmor before
        // LeatherArmor. A shield also needs usingShield, since its ID by itself does not prove
        // that it is held.
        switch (item.Kind) {
            case ChooseKind::Shield:
                return fighter->usingShieldID == item.ID && fighter->usingShield;
            case ChooseKind::Cloth:
                return fighter->clothConfig && fighter->clothConfig->ID == item.ID;
            // Both weapon kinds, cold and hot, end up here because they share the usingWeaponID
            // slot.
            default:
                return fighter->usingWeaponID == item.ID;
        }
    }
    // Disables the right arm through the ordinary hit path instead of setting canUseWeapon by
    // hand, so whatever else a cut changes on the fighter is in place too.
    void CutRightForearm(People* fighter) {
        Body* forearm = fighter->transform()->Find("LowArm_R")->gameObject()->GetComponent<Body>();
        // Read once before the first blow, so both blows come from the same point, one unit to the
        // +x side of where the forearm was.
        const engine::Vector3 from = forearm->transform()->position() + engine::Vector3(1, 0, 0);
        // Life is raised far above the two small blows, because a fighter that died here would
        // turn the cut-arm case into a second dead case.
        fighter->Life = 1000;
        forearm->HitMe(1, from, 0, false);
        forearm->HitMe(1, from, 0, false);
        // A fatal assertion in a helper leaves the helper only; the calling test is marked as
        // failed but runs on.
        ASSERT_FALSE(fighter->canUseWeapon);
    }
};

// One row of the rule table. The defaults describe a living, unhurt fighter with the default
// weapon and a fresh item of its own side, so a row spells out just what departs from that. An
// expected refusal is the default; rows that expect success must set taken. Designated
// initializers have to follow the order of declaration, so a new field's place matters to the rows
// that use it.
struct PickUpCase {
    const char* name;
    ChooseKind kind;
    const char* id;
    bool otherSide = false;
    const char* weapon = nullptr;  // held before; null: the default weapon
    bool shield = false;           // holds a shield before
    bool cutArm = false;
    bool dead = false;
    bool clothed = false;
    bool usedUp = false;
    bool taken = false;
};

class PickUpRuleTest : public PickUpTest, public ::testing::WithParamInterface<PickUpCase> {};

TEST_P(PickUpRuleTest, ContactTakesOnlyWhatTheRulesAllow) {
    const PickUpCase& c = GetParam();
    People* fighter = SpawnFighter("Soldier", From::Player, 0);
    ASSERT_TRUE(fighter);
    // Gear is given before the arm is cut and before death, so the fighter is equipped while still
    // whole and the injury then acts on an equipped fighter.
    if (c.weapon) fighter->SetWeaponState(c.weapon, true);
    if (c.shield) fighter->SetShieldState("IronShield");
    if (c.clothed) fighter->SetClothState("IronArmor");
    if (c.cutArm) CutRightForearm(fighter);
    if (c.dead) fighter->Die();
    // Far from every limb: only the contact given here reaches the fighter.
    DropItem* item = SpawnDrop(c.kind, c.id, c.otherSide ? From::Enemy : From::Player, {30, 30});
    // SpawnDrop's item is usable unless the row says otherwise; clearing the flag imitates one
    // that somebody has already taken.
    item->canUse = !c.usedUp;
    engine::Ref<engine::GameObject> object(item->gameObject());
    // Taken after all the preparation, so a change of weapon or life caused by cutting the arm or
    // by dying is not blamed on the contact.
    const std::string weaponBefore = fighter->usingWeaponID;
    const int lifeBefore = fighter->Life;

    fighter->OnPickUpContact(TorsoLimb(fighter), ColliderOf(item));
    EXPECT_EQ(Holds(fighter, *item), c.taken) << c.name;
    // Taking an item clears canUse and a refusal leaves it as it was. A fresh refused item gives
    // !false && !false, so true; a taken one gives false; the used-up one stays false although
    // nobody took it.
    EXPECT_EQ(item->canUse, !c.taken && !c.usedUp) << c.name;
    // Weapons, shields and clothes share this one sound, and a refused contact has to be silent.
    EXPECT_EQ(Plays(catalogue->useWeaponAudio_Url), c.taken ? 1u : 0u) << c.name;
    if (!c.taken) {
        EXPECT_EQ(fighter->usingWeaponID, weaponBefore) << c.name;
        EXPECT_EQ(fighter->Life, lifeBefore) << c.name;
    }
    // Removal waits for the frame, which is why the item could still be read above. From here on
    // the Ref is the way to ask about it. The used-up item must still exist, because a refused
    // contact removes nothing.
    RunFrames(1);
    EXPECT_EQ(static_cast<bool>(object), !c.taken) << c.name;
}

// Each refusal changes one condition of a row that succeeds, so a failure points at one rule.
// T_Cold is taken with a shield held while T_NoShield is not, and a cut right arm stops a weapon
// but neither a shield nor clothes. Test names allow letters, digits and underscores, so the
// spaced row names appear in the failure text and the generated names use the index. Inserting a
// row renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Rules, PickUpRuleTest,
    ::testing::Values(
        PickUpCase{
            .name = "weapon", .kind = ChooseKind::Weapon_Cold, .id = "T_Cold", .taken = true},
        PickUpCase{
            .name = "hot weapon", .kind = ChooseKind::Weapon_Hot, .id = "T_Gun", .taken = true},
        PickUpCase{.name = "weapon of the other side",
                   .kind = ChooseKind::Weapon_Cold,
                   .id = "T_Cold",
                   .otherSide = true},
        PickUpCase{.name = "second weapon",
                   .kind = ChooseKind::Weapon_Cold,
                   .id = "T_Cold",
                   .weapon = "T_Gun"},
        PickUpCase{.name = "weapon that takes no shield, shield held",
                   .kind = ChooseKind::Weapon_Cold,
                   .id = "T_NoShield",
                   .shield = true},
        PickUpCase{.name = "weapon that takes a shield, shield held",
                   .kind = ChooseKind::Weapon_Cold,
                   .id = "T_Cold",
                   .shield = true,
                   .taken = true},
        PickUpCase{.name = "weapon, right arm cut",
                   .kind = ChooseKind::Weapon_Cold,
                   .id = "T_Cold",
                   .cutArm = true},
        PickUpCase{
            .name = "weapon, dead", .kind = ChooseKind::Weapon_Cold, .id = "T_Cold", .dead = true},
        PickUpCase{.name = "weapon used up",
                   .kind = ChooseKind::Weapon_Cold,
                   .id = "T_Cold",
                   .usedUp = true},
        PickUpCase{.name = "shield", .kind = ChooseKind::Shield, .id = "WoodShield", .taken = true},
        PickUpCase{.name = "shield of the other side",
                   .kind = ChooseKind::Shield,
                   .id = "WoodShield",
                   .otherSide = true},
        PickUpCase{.name = "shield, weapon takes none",
                   .kind = ChooseKind::Shield,
                   .id = "WoodShield",
                   .weapon = "T_NoShield"},
        PickUpCase{.name = "second shield",
                   .kind = ChooseKind::Shield,
                   .id = "WoodShield",
                   .shield = true},
        PickUpCase{.name = "shield, right arm cut",
                   .kind = ChooseKind::Shield,
                   .id = "WoodShield",
                   .cutArm = true,
                   .taken = true},
        PickUpCase{
            .name = "shield, dead", .kind = ChooseKind::Shield, .id = "WoodShield", .dead = true},
        PickUpCase{.name = "cloth", .kind = ChooseKind::Cloth, .id = "LeatherArmor", .taken = true},
        PickUpCase{.name = "cloth of the other side",
                   .kind = ChooseKind::Cloth,
                   .id = "LeatherArmor",
                   .otherSide = true},
        PickUpCase{.name = "second cloth",
                   .kind = ChooseKind::Cloth,
                   .id = "LeatherArmor",
                   .clothed = true},
        PickUpCase{.name = "cloth, right arm cut",
                   .kind = ChooseKind::Cloth,
                   .id = "LeatherArmor",
                   .cutArm = true,
                   .taken = true},
        PickUpCase{
            .name = "cloth, dead", .kind = ChooseKind::Cloth, .id = "LeatherArmor", .dead = true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The three contacts go to one fighter in turn. None may change it, so each starts from the
// default weapon and the checks at the end cover them all.
TEST_F(PickUpTest, ForeignOrBrokenCollidersAreSkipped) {
    People* fighter = SpawnFighter("Soldier", From::Player, 0);
    ASSERT_TRUE(fighter);
    // Tagged as a pick-up but no pick-up on it.
    engine::GameObject* tagged = runtime->scene().CreateGameObject("TaggedOnly");
    tagged->SetTag(std::string(GameConst::kPickUpTag));
    auto* box = tagged->AddComponent<engine::BoxCollider2D>();
    fighter->OnPickUpContact(TorsoLimb(fighter), box);
    // A pick-up without the tag.
    DropItem* untagged = SpawnDrop(ChooseKind::Weapon_Cold, "T_Cold", From::Player, {30, 30});
    // Side and weapon ID are ones the fighter would accept, which leaves the missing tag as the
    // reason for the refusal.
    untagged->gameObject()->SetTag("Untagged");
    fighter->OnPickUpContact(TorsoLimb(fighter), ColliderOf(untagged));
    // A pick-up naming a weapon the catalogue lacks.
    DropItem* unknown = SpawnDrop(ChooseKind::Weapon_Hot, "Nothing", From::Player, {30, 30});
    // The capture has to exist before the contact that writes the error.
    engine::LogCapture log;
    fighter->OnPickUpContact(TorsoLimb(fighter), ColliderOf(unknown));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "names no weapon record 'Nothing'"));
    EXPECT_TRUE(untagged->canUse);
    EXPECT_TRUE(unknown->canUse) << "what cannot be equipped stays on the field";
    EXPECT_EQ(fighter->usingWeaponID, GameConst::kDefaultWeaponID);
    EXPECT_EQ(Plays(catalogue->useWeaponAudio_Url), 0u);
}

TEST_F(PickUpTest, TouchingTakesItWithTheBattleOffAndTheFirstOfTwoGetsIt) {
    // Guards the premise: picking up must work by touch even while no battle is running.
    ASSERT_FALSE(Set().isFighting);
    People* first = SpawnFighter("Soldier", From::Player, 0);
    People* second = SpawnFighter("Soldier", From::Player, 0.2f);
    ASSERT_TRUE(first && second);
    const engine::Vector2 a = first->CenterPosition();
    const engine::Vector2 b = second->CenterPosition();
    // Placed midway between the two centres so that both fighters touch it in the same step. They
    // then compete for one item, and the canUse flag cleared by the first contact turns the second
    // away.
    DropItem* item = SpawnDrop(ChooseKind::Weapon_Cold, "T_Cold", From::Player,
                               {(a.x + b.x) / 2, (a.y + b.y) / 2}, {0.8f, 0.4f});
    engine::Ref<engine::GameObject> object(item->gameObject());
    // The step's frame removes the taken item at its end.
    Steps(1);
    EXPECT_FALSE(object);
    EXPECT_EQ(first->usingWeaponID, "T_Cold");
    EXPECT_EQ(second->usingWeaponID, GameConst::kDefaultWeaponID) << "it found the item used";
    EXPECT_EQ(Plays(catalogue->useWeaponAudio_Url), 1u);
}

TEST_F(PickUpTest, PickUpOfTheOtherSideStaysThoughTouched) {
    People* fighter = SpawnFighter("Soldier", From::Player, 0);
    ASSERT_TRUE(fighter);
    const engine::Vector2 c = fighter->CenterPosition();
    DropItem* weapon = SpawnDrop(ChooseKind::Weapon_Cold, "T_Cold", From::Enemy, c);
    DropItem* shield = SpawnDrop(ChooseKind::Shield, "WoodShield", From::Enemy, c);
    DropItem* cloth = SpawnDrop(ChooseKind::Cloth, "LeatherArmor", From::Enemy, c);
    // Half a second of continued touching, so a refusal has to hold over many steps and not just
    // at the first contact.
    RunSeconds(0.5f);
    for (DropItem* item : {weapon, shield, cloth}) EXPECT_TRUE(item->canUse) << item->ID;
    EXPECT_EQ(fighter->usingWeaponID, GameConst::kDefaultWeaponID);
    EXPECT_FALSE(fighter->usingShield);
    EXPECT_EQ(fighter->clothConfig, nullptr);
    // The same pick-ups of its own side are all taken by touch.
    SpawnDrop(ChooseKind::Weapon_Cold, "T_Cold", From::Player, c);
    SpawnDrop(ChooseKind::Shield, "WoodShield", From::Player, c);
    SpawnDrop(ChooseKind::Cloth, "LeatherArmor", From::Player, c);
    // One step must deliver all three contacts. They do not get in each other's way in any order,
    // because T_Cold allows a shield and clothes use a separate slot.
    Steps(1);
    EXPECT_EQ(fighter->usingWeaponID, "T_Cold");
    EXPECT_EQ(fighter->usingShieldID, "WoodShield");
    ASSERT_TRUE(fighter->clothConfig);
    EXPECT_EQ(fighter->clothConfig->ID, "LeatherArmor");
    // Nothing clears the audio record in this test, so three sounds for three items also shows
    // that the earlier touches of the other side's items made none.
    EXPECT_EQ(Plays(catalogue->useWeaponAudio_Url), 3u);
}

}  // namespace
}  // namespace game::test
