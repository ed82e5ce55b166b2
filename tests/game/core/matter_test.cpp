/*
 * Checks that catalogue JSON becomes a Matter whose records can be found by ID, and that bad JSON
 * is refused with an error saying where it went wrong. The lookup and field tests build their
 * catalogue from inline text through one helper, then inspect the result. The field test also
 * writes the catalogue out and reads it back. The error test calls Matter::Parse directly, because
 * there a null result is the expected outcome.
 */
#include <gtest/gtest.h>

#include "game/core/matter.h"

using namespace game;

namespace {

// Reports a parse error without ending the test: the fatal ASSERT macros need a void function, so
// this uses EXPECT and may return null. Callers therefore assert the result before dereferencing
// it.
std::shared_ptr<const Matter> ParseOrFail(const char* text) {
    std::string error;
    auto matter = Matter::Parse("test", text, &error);
    EXPECT_TRUE(matter) << error;
    return matter;
}

TEST(MatterLookup, FirstExactMatchOrNothing) {
    auto matter = ParseOrFail(R"({
        "allWeapon": [{"ID": "Knife", "Power": 1}, {"ID": "Knife", "Power": 2},
                      {"ID": "knife", "Power": 3}, {"ID": "", "Power": 4}],
        "allPeople": [{"ID": "Soldier", "life": 100}],
        "allAnimal": [{"ID": "Wolf", "atkRange": 1.5}],
        "allShield": [{"ID": "WoodShield", "life": 30}],
        "allBoom": [{"ID": "Bomb", "TriggerRange": 2}],
        "allCloth": [{"ID": "Armor", "life": 50}],
        "allMap": [{"ID": "Grass", "Map_Url": "Map_Grass"}],
        "allLevelConfig": [{"ID": "L1", "MapID": "Grass"}]
    })");
    ASSERT_TRUE(matter);
    struct Case {
        const char* id;
        // Zero can stand for absence because the fixture gives no weapon a Power of 0.
        int expectedPower;  // 0: no record
    };
    // Matching is exact: "knife" skips the two "Knife" records and yields Power 3, while "KNIFE"
    // and "Knife " with its trailing space find nothing. An empty ID is an ordinary key and finds
    // Power 4.
    for (const Case& c : {Case{"Knife", 1}, Case{"knife", 3}, Case{"KNIFE", 0}, Case{"", 4},
                          Case{"Knife ", 0}, Case{"Sword", 0}}) {
        const WeaponConfig* w = matter->GetWeapon(c.id);
        if (c.expectedPower == 0) {
            EXPECT_EQ(w, nullptr) << c.id;
        } else {
            ASSERT_NE(w, nullptr) << c.id;
            EXPECT_EQ(w->Power, c.expectedPower) << c.id;
        }
    }
    // Comparing addresses shows that the lookup returns a pointer into the catalogue's own list,
    // not a copy, so it must not be used after the Matter is gone.
    EXPECT_EQ(matter->GetWeapon("Knife"), &matter->allWeapon[0]) << "the earlier of two equal IDs";
    EXPECT_EQ(matter->GetPeople("Soldier")->life, 100);
    EXPECT_FLOAT_EQ(matter->GetAnimal("Wolf")->atkRange, 1.5f);
    EXPECT_EQ(matter->GetShield("WoodShield")->life, 30);
    EXPECT_FLOAT_EQ(matter->GetBoom("Bomb")->TriggerRange, 2);
    EXPECT_EQ(matter->GetCloth("Armor")->life, 50);
    EXPECT_EQ(matter->GetMap("Grass")->Map_Url, "Map_Grass");
    EXPECT_EQ(matter->GetLevel("L1")->MapID, "Grass");
    // These differ from stored IDs by case, an extra character or a missing prefix, and every one
    // is tried on all seven lookups.
    for (const char* missing : {"soldier", "Wolf2", "Shield", "bomb", "armor", "grass", "l1"}) {
        EXPECT_EQ(matter->GetPeople(missing), nullptr);
        EXPECT_EQ(matter->GetAnimal(missing), nullptr);
        EXPECT_EQ(matter->GetShield(missing), nullptr);
        EXPECT_EQ(matter->GetBoom(missing), nullptr);
        EXPECT_EQ(matter->GetCloth(missing), nullptr);
        EXPECT_EQ(matter->GetMap(missing), nullptr);
        EXPECT_EQ(matter->GetLevel(missing), nullptr);
    }
}

TEST(MatterParse, ReadsEveryRecordKindWithItsStoredNames) {
    auto matter = ParseOrFail(R"({
        "isDebug": true, "BGM_Url": "Music", "flyCoin_Url": "Coin",
        "allWeapon": [{"ID": "Gun", "kind": "Hot", "headIma_Url": "Icon", "AtkRange": 6.5,
                       "aniValue": "SmallGun", "CD": 0.8, "canTakeShield": true, "price": 40}],
        "allPeople": [{"ID": "P", "HeadIma_Url": "Face", "canRide": true, "canCloth": true}],
        "allCloth": [{"ID": "C", "allPart": [{"kind": "upArm", "sprite_Url": "S",
                      "rightPos": [0.1, 0.2, 0], "leftPos": [-0.1, 0.2]}]}],
        "allLevelConfig": [{"ID": "L", "Money": 300, "pr": 1.2,
            "allEnemy": [{"pos": [3, 1, 0], "PeopleID": "P", "WeaponID": "", "HaveBodyBoom": true}],
            "allObj": [{"pos": [4, 1, 0], "kind": "Shield", "id": "S1"}],
            "allLockKind": [{"kind": 3, "Tips": "locked"}]}],
        "allLevel": ["L"]
    })");
    ASSERT_TRUE(matter);
    EXPECT_TRUE(matter->isDebug);
    EXPECT_EQ(matter->BGM_Url, "Music");
    const WeaponConfig& gun = matter->allWeapon.at(0);
    EXPECT_EQ(gun.kind, WeaponKind::Hot);
    EXPECT_EQ(gun.aniValue, AtkAniKind::SmallGun);
    EXPECT_FLOAT_EQ(gun.AtkRange, 6.5f);
    EXPECT_TRUE(gun.canTakeShield);
    EXPECT_FALSE(gun.needAdUnlock) << "left out: default";
    const ClothPart& part = matter->allCloth.at(0).allPart.at(0);
    EXPECT_EQ(part.kind, ClothKind::upArm);
    // leftPos is given only two numbers in the text, so this also shows that a position without
    // its third is accepted.
    EXPECT_FLOAT_EQ(part.leftPos.x, -0.1f);
    const LevelConfig& level = matter->allLevelConfig.at(0);
    EXPECT_EQ(level.Money, 300);
    EXPECT_TRUE(level.allEnemy.at(0).HaveBodyBoom);
    EXPECT_EQ(level.allEnemy.at(0).ShieldID, "") << "a missing ID is the blank text";
    EXPECT_EQ(level.allObj.at(0).kind, ChooseKind::Shield);
    // The text holds the number 3 here but the name "Shield" in allObj, so a ChooseKind can be
    // read from either form.
    EXPECT_EQ(level.allLockKind.at(0).kind, ChooseKind::Boom);
    EXPECT_EQ(matter->allLevel, std::vector<std::string>{"L"});

    // What ToJsonText writes reads back the same.
    auto again = ParseOrFail(matter->ToJsonText().c_str());
    ASSERT_TRUE(again);
    // Comparing the two texts covers the whole written catalogue without needing equality
    // operators on the record types.
    EXPECT_EQ(again->ToJsonText(), matter->ToJsonText());
}

TEST(MatterParse, BrokenCatalogueNamesWhatAndWhere) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Each expected text is only a fragment of the message. List positions count from zero, so [1]
    // points at record "B". Field names are case-sensitive per record type: HeadIma_Url is valid
    // for people, but weapons use headIma_Url.
    const Case cases[] = {
        {"{not json", "catalogue 'test': JSON parse error at byte 2 (line 1, column 3)"},
        {R"({"allWeapon": [{"ID": "A"}, {"ID": "B", "HeadIma_Url": "x"}]})",
         "allWeapon: [1]: unknown field 'HeadIma_Url' of WeaponConfig"},
        {R"({"allAnimal": [{"ID": "A", "AtkRange": 2}]})", "unknown field 'AtkRange'"},
        {R"({"allPeople": [{"ID": "A", "life": "lots"}]})", "allPeople: [0]: life: expected"},
        {R"({"allWeapon": [{"ID": "A", "kind": "Warm"}]})", "allWeapon: [0]: kind: expected"},
        {R"({"allMap": {"ID": "A"}})", "allMap: expected a list"},
        {"[1, 2]", "expected an object"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a message left by an earlier case cannot satisfy a
        // later one.
        std::string error;
        EXPECT_EQ(Matter::Parse("test", c.text, &error), nullptr) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " -> " << error;
    }
}

}  // namespace
