/*
 * Runs the content validator over the shipped content and over altered copies of it, and checks
 * what the report says. The shipped folder must pass first, since the other tests treat it as a
 * sound base and change a little of it at a time. A table of broken cases covers the catalogue,
 * sounds, language files and templates, and goes through ExpectEachNamed. The last two tests cover
 * pending issues, which appear in the report but leave ok() true.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>

#include "tests/tools/content_validator/broken_content.h"
#include "tests/tools/content_validator/temp_copy.h"

namespace fs = std::filesystem;
using tools::ContentReport;
using tools::test::BrokenContent;
using tools::test::ExpectEachNamed;
using tools::test::kShipped;
using tools::test::TempCopy;
using tools::test::Validator;

namespace {

TEST(ContentValidator, ShippedContentPasses) {
    // Validates the shipped folder in place, with no TempCopy. If this fails, failures in the
    // copy-based tests may come from the content itself and not from their edits, so look here
    // first.
    ContentReport report = Validator().ValidateFolder(kShipped);
    EXPECT_TRUE(report.ok()) << report.Text();
}

TEST(ContentValidator, BrokenContentFailsWithANamedError) {
    const BrokenContent cases[] = {
        {"missing icon sprite",
         [](const TempCopy& c) { fs::remove(c.root() / "sprites/icons/Icon_Knife.png"); },
         {"allWeapon[1] (Knife).headIma_Url", "no sprite named 'Icon_Knife'"}},
        {"sound name of the wrong type",
         [](const TempCopy& c) {
             // Icon_Knife is a real name but belongs to a sprite, so the case tests the type of
             // the asset found and not whether the name exists.
             c.EditCatalogue([](auto& j) { j["BtnAudio_Url"] = "Icon_Knife"; });
         },
         {"catalogue.json: BtnAudio_Url", "'Icon_Knife' is a sprite", "not a audio"}},
        {"one name for two types",
         [](const TempCopy& c) { c.Write("sounds/effects/Icon_Sword.wav", std::string("x")); },
         {"Icon_Sword"}},
        {"level on an unknown map",
         [](const TempCopy& c) {
             // Indexes count from 0 while level IDs count from 1, so allLevelConfig[2] is Level3,
             // as the expected text shows.
             c.EditCatalogue([](auto& j) { j["allLevelConfig"][2]["MapID"] = "Moon"; });
         },
         {"allLevelConfig[2] (Level3).MapID", "no map 'Moon'"}},
        {"enemy with an unknown weapon",
         [](const TempCopy& c) {
             c.EditCatalogue(
                 [](auto& j) { j["allLevelConfig"][0]["allEnemy"][1]["WeaponID"] = "Laser"; });
         },
         {"allEnemy[1].WeaponID", "no weapon 'Laser'"}},
        {"preset item in the wrong category",
         [](const TempCopy& c) {
             // Only the kind changes; the record's id stays 'Spear'. Items are looked up within
             // their kind, so Spear is not found among the Weapon_Hot items although it exists
             // elsewhere.
             c.EditCatalogue(
                 [](auto& j) { j["allLevelConfig"][1]["allObj"][0]["kind"] = "Weapon_Hot"; });
         },
         {"allLevelConfig[1] (Level2).allObj[0]", "no item 'Spear'"}},
        {"play order names a missing level",
         [](const TempCopy& c) { c.EditCatalogue([](auto& j) { j["allLevel"][3] = "Level99"; }); },
         {"allLevel[3]", "no level 'Level99'", "Level4", "never be played"}},
        {"fixed bomb list broken",
         [](const TempCopy& c) {
             // Renaming a bomb leaves the fixed list without 'BodyBomb', and the report names that
             // lost ID, not the new 'StrapBomb'.
             c.EditCatalogue([](auto& j) { j["allBoom"][2]["ID"] = "StrapBomb"; });
         },
         {"fixed ID lists", "no bomb 'BodyBomb'"}},
        {"repeated ID",
         [](const TempCopy& c) {
             // Gives the second shield the ID of the first. The report blames the later record,
             // [1], and labels it with its new ID.
             c.EditCatalogue([](auto& j) { j["allShield"][1]["ID"] = "WoodShield"; });
         },
         {"allShield[1] (WoodShield)", "repeats an ID"}},
        {"unknown catalogue field",
         [](const TempCopy& c) {
             c.EditCatalogue([](auto& j) { j["allAnimal"][0]["AtkRange"] = 3; });
         },
         {"catalogue.json", "unknown field 'AtkRange' of AnimalConfig"}},
        {"cloth without a slot",
         [](const TempCopy& c) {
             // Removes the sixth entry of allPart, the one for slot kind 5, and the report must
             // name that kind by its number.
             c.EditCatalogue([](auto& j) { j["allCloth"][0]["allPart"].erase(5); });
         },
         {"allCloth[0] (LeatherArmor)", "slot kind 5"}},
        {"missing term",
         [](const TempCopy& c) {
             // The term goes from this language file alone, so the report has to say which file
             // lacks it.
             nlohmann::json doc = c.Read("lang/lang_cn.json");
             doc["terms"].erase("Toast_NoMoney");
             c.Write("lang/lang_cn.json", doc);
         },
         {"lang/lang_cn.json", "Toast_NoMoney"}},
        {"broken template",
         [](const TempCopy& c) {
             c.Write("templates/effects/Eff_Broken.json",
                     std::string(R"({"name": "x", "components": [{"type": "NoSuchType"}]})"));
         },
         {"templates/effects/Eff_Broken.json", "NoSuchType"}},
        {"template naming a missing sprite",
         [](const TempCopy& c) {
             c.Write("templates/effects/Eff_Spark.json",
                     std::string(R"({"name": "x", "components": [
                         {"type": "SpriteRenderer", "sprite": "No_Such_Sprite"}]})"));
         },
         {"templates/effects/Eff_Spark.json", "no sprite named 'No_Such_Sprite'"}},
        {"gun firing a missing projectile",
         [](const TempCopy& c) {
             // A template's own fields can name other templates; the expected text gives the file,
             // then component and field as 'Weapon_Hot.shell'.
             c.Write("templates/weapons/W_TestGun.json",
                     std::string(R"({"name": "W_TestGun", "components": [
                         {"type": "Weapon_Hot", "shell": "No_Such_Shell"}]})"));
         },
         {"templates/weapons/W_TestGun.json: Weapon_Hot.shell",
          "no template named 'No_Such_Shell'"}},
        {"rocket leaving a missing blast",
         [](const TempCopy& c) {
             nlohmann::json rocket = c.Read("templates/shells/Shell_Rocket.json");
             // Reaches the Shell_RPG component by position, so it must stay the first component of
             // Shell_Rocket.json for this case to hit its target.
             rocket["components"][0]["RPGBoomEff"] = "Sprite_Blast";
             c.Write("templates/shells/Shell_Rocket.json", rocket);
         },
         {"templates/shells/Shell_Rocket.json: Shell_RPG.RPGBoomEff",
          "no template named 'Sprite_Blast'"}},
        {"template kind produced but a name missing",
         [](const TempCopy& c) { fs::remove(c.root() / "templates/maps/Map_Desert.json"); },
         {"allMap[1] (Desert).Map_Url", "no template named 'Map_Desert'"}},
    };
    ExpectEachNamed(cases);
}

TEST(ContentValidator, TemplatesOfAnUnproducedKindArePendingNotErrors) {
    TempCopy copy;
    // Removing the whole fighters folder leaves no template of that kind, which counts as not
    // produced yet. Compare the Map_Desert case above, where one file of a kind goes and the lost
    // name is an error.
    fs::remove_all(copy.root() / "templates" / "fighters");
    ContentReport report = Validator().ValidateFolder(copy.root());
    // Stops the test here if there are errors, since the search for a pending issue below means
    // little then.
    ASSERT_TRUE(report.ok()) << report.Text();
    bool fighterPending = false;
    // Goes through the whole list and needs one issue that is both pending and at exactly this
    // place; an error at the same place would not count.
    for (const auto& issue : report.issues)
        fighterPending |= issue.severity == tools::ContentIssue::Severity::Pending &&
                          issue.where == "catalogue.json: allPeople[0] (Soldier).playerPeople_Url";
    EXPECT_TRUE(fighterPending) << report.Text();
}

// A component type the validator is told is still to come, met deep in a template, is noted as
// pending for that template and left out of its build; unannounced, the same type is an error.
TEST(ContentValidator, AnAnnouncedUnregisteredTypeIsPendingNotAnError) {
    TempCopy copy;
    const std::string file = "templates/effects/Eff_Coming.json";
    // The unknown type sits on a child while the root has no components, so the validator has to
    // walk down the tree to meet it.
    copy.Write(file, std::string(R"({"name": "Eff_Coming", "components": [], "children": [
        {"name": "part", "components": [{"type": "ComingWidget", "speed": 2}]}]})"));
    // Matches on severity, file and type name together, so a pending note about some other
    // template can't satisfy the counts below.
    auto isPendingHere = [&](const tools::ContentIssue& issue) {
        return issue.severity == tools::ContentIssue::Severity::Pending && issue.where == file &&
               issue.message.find("ComingWidget") != std::string::npos;
    };

    // The second argument lists the announced types. Registration is handed over as usual, so
    // ComingWidget stays unregistered and is merely known to be on its way.
    const tools::ContentValidator announced(tools::RegisterContentComponents, {"ComingWidget"});
    ContentReport report = announced.ValidateFolder(copy.root());
    EXPECT_TRUE(report.ok()) << report.Text();
    // Exactly one note is expected for the template; a repeated note would fail as well as none.
    EXPECT_EQ(std::count_if(report.issues.begin(), report.issues.end(), isPendingHere), 1)
        << report.Text();

    // Validates the same copy with a validator that was not told of the type, so the announcement
    // is what turns the error into a pending note.
    ContentReport plain = Validator().ValidateFolder(copy.root());
    EXPECT_FALSE(plain.ok());
    EXPECT_TRUE(plain.Mentions(file)) << plain.Text();
    EXPECT_TRUE(plain.Mentions("ComingWidget")) << plain.Text();
    // The unannounced type must not also be listed as pending: it is reported one way or the
    // other, not both.
    EXPECT_EQ(std::count_if(plain.issues.begin(), plain.issues.end(), isPendingHere), 0);
}

}  // namespace
