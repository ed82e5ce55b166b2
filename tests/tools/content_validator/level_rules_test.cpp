/*
 * Checks the rules that tie parts of a level together: unlock tips against the level that opens
 * the category, enemy shields against their weapon and fighter, and preset pick-ups against the
 * enemies who could take them. Each case edits the catalogue of a fresh TempCopy and validates it.
 * The first table must fail with the listed texts, and the second holds near neighbours of those
 * cases that must pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/tools/content_validator/temp_copy.h"

using tools::ContentReport;
using tools::test::TempCopy;
using tools::test::Validator;

namespace {

struct Case {
    const char* what;
    // Takes the catalogue JSON where BrokenContent takes a TempCopy, so cases here can't touch
    // templates or other files, and the tests run their own loops.
    std::function<void(nlohmann::json&)> edit;  // of the catalogue
    std::vector<std::string> expected;          // texts the report must contain
};

nlohmann::json& Level(nlohmann::json& catalogue, int index) {
    // The index counts from 0, so Level(j, 0) is Level1 and Level(j, 9) is Level10. The reference
    // leads into the catalogue being edited.
    return catalogue["allLevelConfig"][index];
}

TEST(ContentValidatorLevels, ContentErrorsOfLevelsAreNamed) {
    // Several cases depend on shipped values they don't set. Bombs open in level 2, so a Level1
    // tip saying level 3 is wrong. In Level2 the Spear takes no shield, so giving the bare-handed
    // enemy a shield leaves nobody to pick the Spear up.
    const Case cases[] = {
        {"bomb tip names a level after the one that opens bombs",
         [](auto& j) { Level(j, 0)["allLockKind"][0]["Tips"] = "Opens in level 3"; },
         {"allLevelConfig[0] (Level1).allLockKind[0].Tips", "names level 3", "opens in level 2"}},
        {"creature tip names a level after the one that opens creatures",
         [](auto& j) { Level(j, 2)["allLockKind"][0]["Tips"] = "Opens in level 5"; },
         {"allLevelConfig[2] (Level3).allLockKind[0].Tips", "opens in level 4"}},
        {"tip names a level though no later level opens the category",
         [](auto& j) {
             // The expected text says allLockKind[0], so the pushed entry must be the first one in
             // Level10; adding a lock there to the shipped catalogue would shift it.
             Level(j, 9)["allLockKind"].push_back({{"kind", "Machine"}, {"Tips", "Level 11"}});
         },
         {"allLevelConfig[9] (Level10).allLockKind[0].Tips", "no later level opens"}},
        {"enemy shield beside a weapon that takes none",
         [](auto& j) { Level(j, 2)["allEnemy"][0]["WeaponID"] = "Spear"; },
         {"allLevelConfig[2] (Level3).allEnemy[0].ShieldID", "'Spear' has canTakeShield false"}},
        {"enemy shield on a fighter that never equips one",
         [](auto& j) { Level(j, 8)["allEnemy"][2]["ShieldID"] = "WoodShield"; },
         {"allLevelConfig[8] (Level9).allEnemy[2].ShieldID", "'Toilet' never equips a shield"}},
        {"preset weapon while every enemy holds a weapon of its own",
         [](auto& j) { Level(j, 1)["allEnemy"][1]["WeaponID"] = "Knife"; },
         {"allLevelConfig[1] (Level2).allObj[0]", "can take the pick-up 'Spear'"}},
        {"preset weapon that takes no shield, for the only bare-handed enemy who has one",
         [](auto& j) { Level(j, 1)["allEnemy"][1]["ShieldID"] = "WoodShield"; },
         {"allLevelConfig[1] (Level2).allObj[0]", "'Spear'"}},
        {"preset shield while no enemy's weapon takes one",
         [](auto& j) { Level(j, 2)["allEnemy"][1]["WeaponID"] = "Rifle"; },
         {"allLevelConfig[2] (Level3).allObj[1]", "can take the pick-up 'IronShield'"}},
        {"preset cloth while every enemy wears one or may wear none",
         [](auto& j) {
             // The new pick-up is expected at allObj[2], after two presets already in Level9.
             Level(j, 8)["allObj"].push_back(
                 {{"pos", {5, 1.5, 0}}, {"kind", "Cloth"}, {"id", "IronArmor"}});
             // Dresses the enemy who could have taken the armor. Without this line the edit equals
             // the passing case 'preset cloth that a bare enemy can take'.
             Level(j, 8)["allEnemy"][3]["ClothID"] = "LeatherArmor";
         },
         {"allLevelConfig[8] (Level9).allObj[2]", "can take the pick-up 'IronArmor'"}},
        {"first cold weapon the picker shows needs an ad",
         [](auto& j) { j["allWeapon"][1]["needAdUnlock"] = true; },
         {"tutorial items", "(Knife) needs an ad unlock"}},
    };
    for (const Case& c : cases) {
        TempCopy copy;
        // Each case edits its own copy, so edits don't add up from one case to the next.
        copy.EditCatalogue(c.edit);
        ContentReport report = Validator().ValidateFolder(copy.root());
        EXPECT_FALSE(report.ok()) << c.what;
        for (const std::string& text : c.expected)
            EXPECT_TRUE(report.Mentions(text)) << c.what << ": no '" << text << "' in\n"
                                               << report.Text();
    }
}

TEST(ContentValidatorLevels, VariantsTheGameHandlesPass) {
    const Case cases[] = {
        // The weapon tabs never show the default weapon, so the tutorial never picks it.
        {"default weapon needs an ad",
         [](auto& j) { j["allWeapon"][0]["needAdUnlock"] = true; },
         {}},
        {"preset cloth that a bare enemy can take",
         [](auto& j) {
             // Adds the same armor as in the failing test but leaves the enemies alone, so one of
             // them can still put it on.
             Level(j, 8)["allObj"].push_back(
                 {{"pos", {5, 1.5, 0}}, {"kind", "Cloth"}, {"id", "IronArmor"}});
         },
         {}},
        {"tip without a level number",
         [](auto& j) { Level(j, 0)["allLockKind"][0]["Tips"] = "Later"; },
         {}},
        {"enemy shield with the default weapon",
         [](auto& j) { Level(j, 0)["allEnemy"][0]["ShieldID"] = "WoodShield"; },
         {}},
    };
    for (const Case& c : cases) {
        TempCopy copy;
        copy.EditCatalogue(c.edit);
        ContentReport report = Validator().ValidateFolder(copy.root());
        // The expected lists are empty here because a passing case is judged by ok() alone.
        EXPECT_TRUE(report.ok()) << c.what << "\n" << report.Text();
    }
}

}  // namespace
