/*
 * Checks that drop, shield and weapon templates agree with the equipment record that names them. A
 * drop's DropItem must carry the record's ID and kind, and a held shield must have a Shield
 * component. Some cases put numbers where text belongs, to see that validation still ends in a
 * report. The closing test shows that a kind given as a number is accepted when it is the right
 * one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/tools/content_validator/broken_content.h"
#include "tests/tools/content_validator/temp_copy.h"

using tools::ContentReport;
using tools::test::BrokenContent;
using tools::test::EditRootComponent;
using tools::test::ExpectEachNamed;
using tools::test::TempCopy;
using tools::test::Validator;

namespace {

TEST(ContentValidatorEquipment, TemplatesThatDisagreeWithTheirRecordAreNamed) {
    const BrokenContent cases[] = {
        {"drop template of another item",
         [](const TempCopy& c) {
             EditRootComponent(c, "templates/drops/Drop_Knife.json", "DropItem",
                               [](auto& drop) { drop["ID"] = "Sword"; });
         },
         {"allWeapon[1] (Knife).drop_Url", "DropItem ID 'Sword'"}},
        {"drop template of another kind",
         [](const TempCopy& c) {
             EditRootComponent(c, "templates/drops/Drop_Pistol.json", "DropItem",
                               [](auto& drop) { drop["Kind"] = "Weapon_Cold"; });
         },
         {"allWeapon[6] (Pistol).drop_Url", "needs 'Weapon_Hot'"}},
        {"drop template whose kind is a number of another kind",
         [](const TempCopy& c) {
             // Kind may be a number, but it is still compared with the record: 6 is refused for a
             // shield, while 7 is accepted in the last test.
             EditRootComponent(c, "templates/drops/Drop_WoodShield.json", "DropItem",
                               [](auto& drop) { drop["Kind"] = 6; });
         },
         {"allShield[0] (WoodShield).drop_Url", "needs 'Shield'"}},
        {"drop template without a pick-up",
         [](const TempCopy& c) {
             EditRootComponent(c, "templates/drops/Drop_IronArmor.json", "DropItem", nullptr);
         },
         {"allCloth[1] (IronArmor).drop_Url", "no DropItem"}},
        {"drop template whose ID is a number",
         [](const TempCopy& c) {
             // An ID that is not text is reported as an empty ID, hence the '' in the expected
             // message; it must not end the run.
             EditRootComponent(c, "templates/drops/Drop_Knife.json", "DropItem",
                               [](auto& drop) { drop["ID"] = 7; });
         },
         {"allWeapon[1] (Knife).drop_Url", "DropItem ID ''", "Drop_Knife"}},
        {"gun whose component type and child name are numbers",
         [](const TempCopy& c) {
             // Mixes three malformed entries: a component with a numeric type, a child that is a
             // bare number, and a child with a numeric name. Just the template's name is expected,
             // so the case asks for a report that mentions it, not for certain wording.
             nlohmann::json gun = c.Read("templates/weapons/W_Pistol.json");
             gun["components"].push_back({{"type", 5}});
             gun["children"].push_back(7);
             gun["children"].push_back({{"name", 8}});
             c.Write("templates/weapons/W_Pistol.json", gun);
         },
         {"W_Pistol"}},
        {"held shield template without a shield",
         [](const TempCopy& c) {
             EditRootComponent(c, "templates/shields/Shield_RiotShield.json", "Shield", nullptr);
         },
         {"allShield[2] (RiotShield).Shield_Url", "no Shield"}},
    };
    ExpectEachNamed(cases);
}

TEST(ContentValidatorEquipment, KindByNumberPasses) {
    TempCopy copy;
    // The same drop template as in the failing case with 6, now with the number that stands for
    // Shield.
    EditRootComponent(copy, "templates/drops/Drop_WoodShield.json", "DropItem",
                      [](auto& drop) { drop["Kind"] = 7; });
    ContentReport report = Validator().ValidateFolder(copy.root());
    EXPECT_TRUE(report.ok()) << report.Text();
}

}  // namespace
