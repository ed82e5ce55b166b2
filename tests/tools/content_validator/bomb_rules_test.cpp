/*
 * Checks that content validation rejects bomb templates lacking what their bomb kind needs, and
 * accepts the variants that have it. Failing cases sit in a table of edits and expected report
 * texts; ExpectEachNamed gives each one a fresh TempCopy, applies the edit, validates the folder
 * and looks for the texts. The passing test makes its edits on a single copy and expects a clean
 * report. Edits go either to a template under templates/bombs or to the catalogue's allBoom
 * records, which name templates through boom_Url.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/game_const.h"
#include "tests/tools/content_validator/broken_content.h"
#include "tests/tools/content_validator/temp_copy.h"

using tools::ContentReport;
using tools::test::BrokenContent;
using tools::test::EditRootComponent;
using tools::test::ExpectEachNamed;
using tools::test::TempCopy;
using tools::test::Validator;

namespace {

constexpr const char* kJetPack = "templates/bombs/Bomb_JetPack.json";

// The jetpack's collider rides on a child of its mirrored art.
nlohmann::json& JetPackTanks(nlohmann::json& tpl) {
    // Returns a reference into tpl, so an edit made through it lands in the caller's document,
    // which must then be written back. The path goes by position: the first child of the root's
    // first child. On a non-const json array an index past the end adds null entries instead of
    // failing, so reordering the template's children would send the edit elsewhere.
    return tpl["children"][0]["children"][0];
}

TEST(ContentValidatorBombs, BombTemplatesMissingWhatTheirKindNeedsAreNamed) {
    // Expected texts carry positions in allBoom: 0 Bomb, 1 GasBomb, 2 BodyBomb, 3 FlyBomb, 4
    // JetPack. Reordering the catalogue's records breaks these cases even if the rules are
    // unchanged.
    const BrokenContent cases[] = {
        {"bomb template without a bomb",
         [](const TempCopy& c) {
             EditRootComponent(c, "templates/bombs/Bomb_Plain.json", "Boom", nullptr);
         },
         {"allBoom[0] (Bomb).boom_Url", "'Bomb_Plain' has no bomb"}},
        {"bomb collider without the bomb tag",
         [](const TempCopy& c) {
             nlohmann::json tpl = c.Read("templates/bombs/Bomb_Gas.json");
             tpl["tag"] = "Weapon";
             c.Write("templates/bombs/Bomb_Gas.json", tpl);
         },
         {"allBoom[1] (GasBomb).boom_Url", "'Bomb_Gas' has no collider with the tag 'Boom'"}},
        {"bomb collider off the bomb layer",
         [](const TempCopy& c) {
             nlohmann::json tpl = c.Read("templates/bombs/Bomb_Homing.json");
             // The tag stays as it was, so the layer alone makes the collider not count, and the
             // report has to name the layer it looked for.
             tpl["layer"] = "Body";
             c.Write("templates/bombs/Bomb_Homing.json", tpl);
         },
         {"allBoom[3] (FlyBomb).boom_Url", "'Bomb_Homing' has no collider", "layer 'Boom'"}},
        {"jetpack whose tagged child has no collider",
         [](const TempCopy& c) {
             nlohmann::json tpl = c.Read(kJetPack);
             tools::test::EditComponent(JetPackTanks(tpl), "BoxCollider2D", nullptr);
             c.Write(kJetPack, tpl);
         },
         {"allBoom[4] (JetPack).boom_Url", "'Bomb_JetPack' has no collider"}},
        {"strap-on bomb without its light",
         [](const TempCopy& c) {
             EditRootComponent(c, "templates/bombs/Bomb_Body.json", "Boom_OnBody",
                               [](auto& bomb) { bomb.erase("allLightNode"); });
         },
         {"allBoom[2] (BodyBomb).boom_Url", "Boom_OnBody does not set 'allLightNode'"}},
        {"strap-on bomb record on a plain bomb",
         [](const TempCopy& c) {
             // Bomb_Plain exists, so the name resolves; the case fails because its component is a
             // Boom where this record needs a Boom_OnBody.
             c.EditCatalogue([](auto& j) { j["allBoom"][2]["boom_Url"] = "Bomb_Plain"; });
         },
         {"allBoom[2] (BodyBomb).boom_Url", "needs a Boom_OnBody", "not Boom"}},
        {"jetpack without its exhaust and joint",
         [](const TempCopy& c) {
             // Two fields are spoiled in one edit and both texts are expected, so the check may
             // not stop at the first field it finds unset.
             EditRootComponent(c, kJetPack, "FlyBag", [](auto& bag) {
                 bag.erase("eff");
                 bag["Joint"] = "";
             });
         },
         {"'Bomb_JetPack': FlyBag does not set 'eff'", "FlyBag does not set 'Joint'"}},
        {"strap-on bomb without a rigid body on its root",
         [](const TempCopy& c) {
             EditRootComponent(c, "templates/bombs/Bomb_Body.json", "Rigidbody2D", nullptr);
         },
         {"allBoom[2] (BodyBomb).boom_Url",
          "'Bomb_Body': Boom_OnBody needs a Rigidbody2D on its root"}},
        {"jetpack without a rigid body on its root",
         [](const TempCopy& c) { EditRootComponent(c, kJetPack, "Rigidbody2D", nullptr); },
         {"allBoom[4] (JetPack).boom_Url",
          "'Bomb_JetPack': FlyBag needs a Rigidbody2D on its root"}},
        {"jetpack whose joint sits on its art",
         [](const TempCopy& c) {
             // Three changes go into one document before it is written: the joint leaves the root,
             // FlyBag.Joint names 'Art', and Art gets a DistanceJoint2D. The named object
             // therefore does have a joint, and what is left to report is that it isn't the root's
             // own.
             nlohmann::json tpl = c.Read(kJetPack);
             tools::test::EditComponent(tpl, "DistanceJoint2D", nullptr);
             tools::test::EditComponent(tpl, "FlyBag", [](auto& bag) { bag["Joint"] = "Art"; });
             tpl["children"][0]["components"].push_back(
                 {{"type", "DistanceJoint2D"}, {"enabled", false}});
             c.Write(kJetPack, tpl);
         },
         {"allBoom[4] (JetPack).boom_Url",
          "FlyBag.Joint names 'Art'; it must be the root's own DistanceJoint2D"}},
        {"jetpack whose root has no joint",
         [](const TempCopy& c) { EditRootComponent(c, kJetPack, "DistanceJoint2D", nullptr); },
         {"allBoom[4] (JetPack).boom_Url",
          "FlyBag.Joint names the root, which has no DistanceJoint2D"}},
    };
    ExpectEachNamed(cases);
}

// Layers may be named by number; a jetpack record may name any kind of bomb that has what it
// needs.
TEST(ContentValidatorBombs, BombLayerByNumberAndAnyBombKindPass) {
    TempCopy copy;
    nlohmann::json tpl = copy.Read("templates/bombs/Bomb_Plain.json");
    tpl["layer"] = game::GameConst::kBombLayer;
    copy.Write("templates/bombs/Bomb_Plain.json", tpl);
    // Record 4 is the JetPack, so this pairs a jetpack record with a template of another bomb
    // kind.
    copy.EditCatalogue([](auto& j) { j["allBoom"][4]["boom_Url"] = "Bomb_Gas"; });
    ContentReport report = Validator().ValidateFolder(copy.root());
    EXPECT_TRUE(report.ok()) << report.Text();
}

}  // namespace
