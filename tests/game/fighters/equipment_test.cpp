/*
 * Checks how a fighter takes up a weapon, a shield and a cloth by catalogue ID, and what it keeps
 * when a record, a template or a cloth part is missing. The tests spawn a fighter through the
 * fixture, call its SetWeaponState, SetShieldState or SetClothState, and then read its public
 * fields, its animator floats and the transforms of what was attached. Test records go into the
 * fixture's catalogue before the call that looks them up. Removal of a replaced object is checked
 * after a frame has run, through an engine::Ref taken beforehand.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "game/core/game_const.h"
#include "game/fighters/shield.h"
#include "game/fighters/weapon_f.h"
#include "tests/game/fighters/equipment_fixture.h"

namespace game::test {
namespace {

class EquipmentTest : public EquipmentFixture {
protected:
    float AniFloat(People* people, std::string_view name) { return people->ani->GetFloat(name); }

    // Degrees between the weapon's local rotation and the Euler angles `euler`.
    static float TurnFrom(Weapon_F* weapon, engine::Vector3 euler) {
        // The angle between two quaternions is compared, not their Euler components, because 180
        // and -180 degrees about one axis are the same turn and differ by 0 here.
        return engine::Quaternion::Angle(weapon->transform()->localRotation(),
                                         engine::Quaternion::Euler(euler));
    }

    // The cloth slot sprites of `fighter`, by slot.
    std::vector<engine::SpriteRenderer*> SlotSprites(People* fighter) {
        // The order is that of allCloth, so index i here is slot i there. The pointers own nothing
        // and must not outlive the fighter.
        std::vector<engine::SpriteRenderer*> sprites;
        for (const ClothPartOnPeople& slot : fighter->allCloth)
            sprites.push_back(slot.sprite.get());
        return sprites;
    }

    // A test cloth: a part per kind in `kinds`, each with its own sprite and positions.
    ClothConfig& AddCloth(const std::string& id, const std::vector<ClothKind>& kinds, int life) {
        // The first catalogue cloth lends its sprites, so the catalogue must hold at least one
        // cloth.
        const ClothConfig& shippedCloth = shipped->allCloth.front();
        ClothConfig cloth;
        cloth.ID = id;
        cloth.life = life;
        for (ClothKind kind : kinds) {
            ClothPart part;
            part.kind = kind;
            // There is no break, so the last source part of a kind wins. A kind the source lacks
            // leaves sprite_Url at its default.
            for (const ClothPart& source : shippedCloth.allPart)
                if (source.kind == kind) part.sprite_Url = source.sprite_Url;
            // The kind's number makes x differ from part to part: number 3 gives 0.04 on the right
            // and -0.04 on the left. The differing y, 0.02 against 0.03, also tells the two sides
            // apart.
            const float k = static_cast<float>(kind);
            part.rightPos = engine::Vector3(0.01f * (k + 1), 0.02f, 0);
            part.leftPos = engine::Vector3(-0.01f * (k + 1), 0.03f, 0);
            cloth.allPart.push_back(part);
        }
        // The record is copied in and the stored copy is returned, so a caller can still edit what
        // the fighter will look up.
        catalogue->allCloth.push_back(cloth);
        return catalogue->allCloth.back();
    }
};

TEST_F(EquipmentTest, AttackKindFloatFollowsTheAnimationTable) {
    // The floats are written out and not cast from the enum, so the test does not lean on the
    // enumerators' own numbers.
    const std::pair<AtkAniKind, float> table[] = {
        {AtkAniKind::Hand, 0},      {AtkAniKind::SmallGun, 2}, {AtkAniKind::BigGun, 6},
        {AtkAniKind::Knife, 5},     {AtkAniKind::Spear, 1},    {AtkAniKind::LightChop, 3},
        {AtkAniKind::HeavyChop, 4}, {AtkAniKind::RPG, 7}};
    People* fighter = SpawnFighter("Soldier", From::Player, 0);
    ASSERT_TRUE(fighter);
    for (auto [kind, value] : table) {
        // The same record is given a new kind on each pass. From the second pass on the fighter
        // already holds T_Cold, so taking the same ID again must still write the float.
        Weapon("T_Cold").aniValue = kind;
        // No row expects -1, so a value left from the pass before cannot be mistaken for a fresh
        // one.
        fighter->ani->SetFloat(GameConst::kAniAttackKind, -1);
        fighter->SetWeaponState("T_Cold", false);
        EXPECT_EQ(AniFloat(fighter, GameConst::kAniAttackKind), value)
            << "attack kind " << static_cast<int>(kind);
    }
}

TEST_F(EquipmentTest, WeaponReplacesTheHeldOneAndTurnsWithTheFacing) {
    People* fighter = SpawnFighter("Soldier", From::Enemy, 0);
    ASSERT_TRUE(fighter);
    EXPECT_EQ(fighter->usingWeaponID, GameConst::kDefaultWeaponID);
    // A Ref reads as false once its object is destroyed, which a raw pointer could not show after
    // the frame below.
    engine::Ref<Weapon_F> first = fighter->usingWeapon;
    ASSERT_TRUE(first);
    fighter->SetWeaponState("T_Cold", true);
    Weapon_F* weapon = fighter->usingWeapon.get();
    ASSERT_TRUE(weapon);
    EXPECT_NE(weapon, first.get());
    EXPECT_EQ(fighter->usingWeaponID, "T_Cold");
    EXPECT_EQ(fighter->weaponConfig, &Weapon("T_Cold"));
    EXPECT_EQ(weapon->transform()->parent(), fighter->WeaponNode.get());
    EXPECT_EQ(weapon->transform()->localPosition(), engine::Vector3());
    // A cold weapon facing left is turned half round z, while the hot one further down is turned
    // half round y. The small tolerance absorbs float rounding.
    EXPECT_LT(TurnFrom(weapon, {0, 0, 180}), 0.01f) << "a cold weapon facing left";
    RunFrames(1);
    EXPECT_FALSE(first) << "the previous weapon is destroyed";
    EXPECT_EQ(fighter->WeaponNode->childCount(), 1);

    // Without the facing change a hot weapon keeps the template's rotation.
    fighter->SetWeaponState("T_Gun", false);
    EXPECT_LT(TurnFrom(fighter->usingWeapon.get(), {0, 0, 0}), 0.01f);
    fighter->SetWeaponState("T_Fire", true);
    EXPECT_LT(TurnFrom(fighter->usingWeapon.get(), {0, 180, 0}), 0.01f) << "a hot one facing left";
    // Turning the fighter must turn the weapon already held, without another SetWeaponState call.
    fighter->SetLookFor(LookForword::Right);
    EXPECT_LT(TurnFrom(fighter->usingWeapon.get(), {0, 0, 0}), 0.01f);
}

TEST_F(EquipmentTest, WeaponIsRefusedWithoutTheRightArmOrLife) {
    // The first pass takes away only the use of weapons from a living fighter, the second kills
    // it. Either alone must be enough to refuse.
    for (bool dead : {false, true}) {
        People* fighter = SpawnFighter("Soldier", From::Player, 0);
        ASSERT_TRUE(fighter);
        if (dead)
            fighter->Die();
        else
            fighter->canUseWeapon = false;
        Weapon_F* held = fighter->usingWeapon.get();
        fighter->SetWeaponState("T_Cold", true);
        EXPECT_EQ(fighter->usingWeaponID, GameConst::kDefaultWeaponID) << dead;
        EXPECT_EQ(fighter->usingWeapon.get(), held) << dead;
    }
}

// Broken catalogue or content: reported with what and where; the fighter keeps what it had.
TEST_F(EquipmentTest, MissingWeaponRecordOrTemplateChangesNothing) {
    // T_Hollow will find this template, but with a DropItem where a weapon component is needed, so
    // the failure comes one stage later than for T_Lost.
    StoreTemplate("Held_NoComponent", "DropItem");
    WeaponConfig& noTemplate =
        AddWeapon("T_Lost", "Weapon_Cold", WeaponKind::Cold, AtkAniKind::RPG, "Sfx_Stab", true);
    noTemplate.Weapon_Url = "Held_Nowhere";
    AddWeapon("T_Hollow", "Weapon_Cold", WeaponKind::Cold, AtkAniKind::RPG, "Sfx_Stab", true)
        .Weapon_Url = "Held_NoComponent";
    People* fighter = SpawnFighter("Soldier", From::Player, 0);
    ASSERT_TRUE(fighter);
    // Starting from T_Cold and not from the default weapon means that a fall back to the default
    // would also fail the checks.
    fighter->SetWeaponState("T_Cold", true);
    engine::Ref<Weapon_F> held = fighter->usingWeapon;
    // The broken records use RPG, which is 7 in the animation table above. A float written before
    // the template was found would differ from this value, as long as T_Cold has another kind.
    const float kind = AniFloat(fighter, GameConst::kAniAttackKind);
    const std::pair<const char*, const char*> cases[] = {{"Nothing", "no weapon record 'Nothing'"},
                                                         {"T_Lost", "no template 'Held_Nowhere'"},
                                                         {"T_Hollow", "has no weapon component"}};
    for (auto [id, message] : cases) {
        // A new capture on each pass keeps the message for one ID from satisfying the check for
        // the next.
        engine::LogCapture log;
        fighter->SetWeaponState(id, true);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, message)) << id;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, fighter->gameObject()->name())) << id;
        // Without this frame, a held weapon wrongly marked for destruction could still look alive.
        RunFrames(1);
        EXPECT_EQ(fighter->usingWeaponID, "T_Cold") << id;
        EXPECT_EQ(fighter->weaponConfig, &Weapon("T_Cold")) << id;
        EXPECT_EQ(fighter->usingWeapon.get(), held.get()) << id;
        EXPECT_TRUE(held) << id;
        EXPECT_EQ(AniFloat(fighter, GameConst::kAniAttackKind), kind) << id;
        EXPECT_EQ(fighter->WeaponNode->childCount(), 1) << id;
    }
}

TEST_F(EquipmentTest, OneShieldPerLifeAndTheBlankTextRemovesIt) {
    People* fighter = SpawnFighter("Soldier", From::Player, 0);
    ASSERT_TRUE(fighter);
    EXPECT_EQ(fighter->usingShieldID, GameConst::kBlank);
    fighter->SetShieldState("WoodShield");
    Shield* shield = fighter->usingShield.get();
    ASSERT_TRUE(shield);
    EXPECT_EQ(fighter->usingShieldID, "WoodShield");
    // Taking a shield uses up the fighter's one chance, and this flag stays down after the shield
    // is gone.
    EXPECT_FALSE(fighter->canUseShield);
    EXPECT_EQ(fighter->shieldConfig, catalogue->GetShield("WoodShield"));
    EXPECT_EQ(AniFloat(fighter, GameConst::kAniShield), 1.0f);
    EXPECT_EQ(shield->life, catalogue->GetShield("WoodShield")->life);
    EXPECT_EQ(shield->father.get(), fighter);
    EXPECT_EQ(shield->from, From::Player);
    EXPECT_EQ(shield->transform()->parent(), fighter->shieldNode.get());

    // A second shield is refused and the first stays in the hand.
    fighter->SetShieldState("IronShield");
    RunFrames(1);
    EXPECT_EQ(fighter->usingShield.get(), shield);
    EXPECT_EQ(fighter->usingShieldID, "WoodShield");

    // Taken before the removal, since the fighter's own reference is emptied at once while the
    // object is checked after a frame.
    engine::Ref<Shield> held(shield);
    fighter->SetShieldState(std::string(GameConst::kBlank));
    EXPECT_FALSE(fighter->usingShield);
    EXPECT_EQ(fighter->shieldConfig, nullptr);
    EXPECT_EQ(fighter->usingShieldID, GameConst::kBlank);
    EXPECT_EQ(AniFloat(fighter, GameConst::kAniShield), 0.0f);
    RunFrames(1);
    EXPECT_FALSE(held);
    fighter->SetShieldState("IronShield");
    EXPECT_FALSE(fighter->usingShield) << "never a second shield in one life";
}

TEST_F(EquipmentTest, MissingShieldRecordChangesNothing) {
    People* fighter = SpawnFighter("Soldier", From::Player, 0);
    ASSERT_TRUE(fighter);
    engine::LogCapture log;
    fighter->SetShieldState("Nothing");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no shield record 'Nothing'"));
    // The chance must not be spent on an ID that is not found, or WoodShield below would be
    // refused.
    EXPECT_TRUE(fighter->canUseShield);
    EXPECT_FALSE(fighter->usingShield);
    EXPECT_EQ(fighter->usingShieldID, GameConst::kBlank);
    fighter->SetShieldState("WoodShield");
    EXPECT_TRUE(fighter->usingShield) << "the shield can still be taken";
}

TEST_F(EquipmentTest, ClothDressesEachSlotWithTheFirstPartOfItsKindAndAddsLife) {
    // The kinds stand in the order of their enum numbers, because the loops below use a slot's
    // kind as an index into allPart. Six parts dress eight slots, so some parts serve more than
    // one slot.
    ClothConfig& cloth = AddCloth("T_Cloth",
                                  {ClothKind::head, ClothKind::body, ClothKind::body2,
                                   ClothKind::hip, ClothKind::upArm, ClothKind::lowLeg},
                                  3);
    // A second head part comes after the first and is never used.
    ClothPart extraHead = cloth.allPart.front();
    // The position is far from those AddCloth gives, so a slot dressed from this part would stand
    // out.
    extraHead.rightPos = extraHead.leftPos = engine::Vector3(5, 5, 0);
    cloth.allPart.push_back(extraHead);
    People* fighter = SpawnFighter("Soldier", From::Enemy, 0);
    ASSERT_TRUE(fighter);
    fighter->Life = 10;
    fighter->SetClothState("T_Cloth");
    EXPECT_EQ(fighter->Life, 13) << "more than the starting life is fine";
    EXPECT_FALSE(fighter->canCloth);
    EXPECT_EQ(fighter->clothConfig, &cloth);
    ASSERT_EQ(fighter->allCloth.size(), 8u);
    for (const ClothPartOnPeople& slot : fighter->allCloth) {
        const ClothPart& part = cloth.allPart[static_cast<size_t>(slot.kind)];
        ASSERT_TRUE(slot.sprite->sprite) << part.sprite_Url;
        // An enemy starts out facing left, so the left positions and the flip are expected before
        // any turn.
        EXPECT_EQ(slot.sprite->transform()->localPosition(), part.leftPos) << part.sprite_Url;
        EXPECT_TRUE(slot.sprite->flipX);
    }
    fighter->SetLookFor(LookForword::Right);
    for (const ClothPartOnPeople& slot : fighter->allCloth) {
        const ClothPart& part = cloth.allPart[static_cast<size_t>(slot.kind)];
        EXPECT_EQ(slot.sprite->transform()->localPosition(), part.rightPos) << part.sprite_Url;
        EXPECT_FALSE(slot.sprite->flipX);
    }
    // A second cloth worth 50 would bring the life to 63 if it were accepted.
    AddCloth("T_Cloth2", {ClothKind::head}, 50);
    fighter->SetClothState("T_Cloth2");
    EXPECT_EQ(fighter->Life, 13) << "one cloth per fighter";
}

TEST_F(EquipmentTest, ClothWithoutAPartForASlotLeavesThatSlotAlone) {
    AddCloth("T_Bare", {ClothKind::head, ClothKind::body, ClothKind::body2, ClothKind::hip}, 2);
    People* fighter = SpawnFighter("Soldier", From::Player, 0);
    ASSERT_TRUE(fighter);
    // Holding the old sprites by shared_ptr keeps them alive, so a new sprite cannot get an old
    // one's address and look unchanged.
    std::vector<std::pair<engine::Vector3, std::shared_ptr<engine::Sprite>>> before;
    for (engine::SpriteRenderer* sprite : SlotSprites(fighter))
        before.emplace_back(sprite->transform()->localPosition(), sprite->sprite);
    const int life = fighter->Life;
    engine::LogCapture log;
    fighter->SetClothState("T_Bare");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cloth 'T_Bare' has no part"));
    // The whole life bonus is given even though some slots stay undressed.
    EXPECT_EQ(fighter->Life, life + 2);
    for (size_t i = 0; i < fighter->allCloth.size(); ++i) {
        const ClothPartOnPeople& slot = fighter->allCloth[i];
        // This relies on head, body, body2 and hip coming before the arm and leg kinds in the
        // enum.
        const bool dressed = slot.kind <= ClothKind::hip;
        // Comparing with `dressed` checks both ways: a covered slot must change and an uncovered
        // one must not.
        EXPECT_EQ(slot.sprite->sprite != before[i].second, dressed) << i;
        EXPECT_EQ(slot.sprite->transform()->localPosition() != before[i].first, dressed) << i;
    }
}

TEST_F(EquipmentTest, MissingClothRecordChangesNothing) {
    People* fighter = SpawnFighter("Soldier", From::Player, 0);
    ASSERT_TRUE(fighter);
    const int life = fighter->Life;
    engine::LogCapture log;
    fighter->SetClothState("Nothing");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no cloth record 'Nothing'"));
    // As with the shield, a failed lookup leaves the fighter free to take a cloth later.
    EXPECT_TRUE(fighter->canCloth);
    EXPECT_EQ(fighter->Life, life);
    EXPECT_EQ(fighter->clothConfig, nullptr);
}

}  // namespace
}  // namespace game::test
