/*
 * Checks the validator's rules for creature and vehicle templates: components on the root, tag and
 * layer, fields that name nodes, and projectiles, sounds and clips named by fields. Two tables of
 * broken cases go through ExpectEachNamed, the first for animals and the second for vehicles. The
 * helpers below them work on JSON in memory and write the file back, so a case can chain several
 * edits on one copy. A last test applies unusual but valid variants to one copy and expects it to
 * pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/tools/content_validator/broken_content.h"
#include "tests/tools/content_validator/temp_copy.h"

using tools::ContentReport;
using tools::test::BrokenContent;
using tools::test::EditComponent;
using tools::test::EditRootComponent;
using tools::test::ExpectEachNamed;
using tools::test::TempCopy;
using tools::test::Validator;

namespace {

const std::string kWolf = "templates/creatures/Creature_Wolf.json";
const std::string kHorse = "templates/creatures/Creature_Horse.json";
const std::string kDragon = "templates/creatures/Creature_Dragon.json";
const std::string kArrowCart = "templates/vehicles/Vehicle_ArrowCart.json";
const std::string kRepeater = "templates/vehicles/Vehicle_RepeaterCart.json";
const std::string kCatapult = "templates/vehicles/Vehicle_Catapult.json";
const std::string kTank = "templates/vehicles/Vehicle_Tank.json";
const std::string kBike = "templates/vehicles/Vehicle_Motorbike.json";

// Rewrites the template `file` as a whole.
void Edit(const TempCopy& copy, const std::string& file,
          const std::function<void(nlohmann::json&)>& edit) {
    // Does a full read, change and write on each call, so a later Edit of the same file sees the
    // result of an earlier one.
    nlohmann::json tpl = copy.Read(file);
    edit(tpl);
    copy.Write(file, tpl);
}

// The child of `node` named `name`.
nlohmann::json& Child(nlohmann::json& node, const std::string& name) {
    // Looks at direct children only; deeper nodes are reached by nesting calls, as in
    // Child(Child(tpl, "Art"), "Hull"). The result refers into the caller's document, so it has to
    // be held by reference for an edit to count.
    for (auto& child : node["children"])
        if (child["name"] == name) return child;
    // ADD_FAILURE marks the test as failed but doesn't stop it, so something must still be
    // returned. The static value gives the reference an object that outlives the call, and edits
    // made to it reach no template.
    ADD_FAILURE() << "no child " << name;
    static nlohmann::json none;
    return none;
}

// Sets a field of the template's creature component, whatever its type.
void SetField(const TempCopy& copy, const std::string& file, const std::string& field,
              const nlohmann::json& value) {
    Edit(copy, file, [&](nlohmann::json& tpl) {
        // Takes the first component whatever its type, which lets one helper serve Animal,
        // Animal_Tank, MoTo and the rest. A template used with SetField must therefore list its
        // creature component first.
        auto& creature = tpl["components"][0];
        // A null value removes the key instead of storing a JSON null, so passing nullptr produces
        // a field that is not set. Erasing a key that is absent does nothing.
        if (value.is_null())
            creature.erase(field);
        else
            creature[field] = value;
    });
}

TEST(ContentValidatorCreatures, CreatureTemplatesMissingWhatTheirCodeUsesAreNamed) {
    // Expected texts join the record's place and ID with part of the message, for example
    // 'allAnimal[0] (Wolf)'. Where only '(Wolf)' is given, the position in the catalogue doesn't
    // matter.
    const BrokenContent cases[] = {
        {"no creature component",
         [](const TempCopy& c) { EditRootComponent(c, kWolf, "Animal", nullptr); },
         {"allAnimal[0] (Wolf).Animal_Url", "'Creature_Wolf' has no creature component"}},
        {"no collider",
         [](const TempCopy& c) { EditRootComponent(c, kWolf, "BoxCollider2D", nullptr); },
         {"(Wolf)", "no collider on its root"}},
        {"two colliders",
         [](const TempCopy& c) {
             // Adds a collider of another type beside the wolf's BoxCollider2D. The report must
             // say 2, so colliders are counted across types and not per type.
             Edit(c, kWolf, [](auto& tpl) {
                 tpl["components"].push_back({{"type", "CircleCollider2D"}, {"radius", 0.3}});
             });
         },
         {"(Wolf)", "2 colliders on its root"}},
        {"another tag",
         [](const TempCopy& c) { Edit(c, kWolf, [](auto& tpl) { tpl["tag"] = "Body"; }); },
         {"(Wolf)", "tag is 'Body', not the creature tag 'Animal'"}},
        {"another layer",
         [](const TempCopy& c) { Edit(c, kWolf, [](auto& tpl) { tpl["layer"] = "Ground"; }); },
         {"(Wolf)", "layer 'Ground', not the limb layer 'Body'"}},
        {"a creature collider below the root",
         [](const TempCopy& c) {
             // Puts the collider under Art, with the creature tag. The root keeps its single
             // collider, so the case rests on the tagged one below it, which the report names by
             // its path 'Art/Extra'.
             Edit(c, kWolf, [](auto& tpl) {
                 Child(tpl, "Art")["children"].push_back(
                     {{"name", "Extra"},
                      {"tag", "Animal"},
                      {"components", {{{"type", "BoxCollider2D"}}}}});
             });
         },
         {"(Wolf)", "'Art/Extra' carries a collider with the creature tag off the root"}},
        {"rotation free",
         [](const TempCopy& c) {
             EditRootComponent(c, kWolf, "Rigidbody2D",
                               [](auto& body) { body["freezeRotation"] = false; });
         },
         {"(Wolf)", "rotation frozen"}},
        {"no rigid body",
         [](const TempCopy& c) {
             // Two things go in one case: the rigid body and the center field. Both texts are
             // expected, so a missing body must not end the checks of the fields.
             EditRootComponent(c, kWolf, "Rigidbody2D", nullptr);
             SetField(c, kWolf, "center", nullptr);
         },
         {"(Wolf)", "no rigid body on its root", "Animal.center is not set"}},
        {"relay unset",
         [](const TempCopy& c) { SetField(c, kWolf, "aniS", nullptr); },
         {"(Wolf)", "Animal.aniS is not set"}},
        {"animator on an object without one",
         [](const TempCopy& c) { SetField(c, kWolf, "ani", "Art/Body"); },
         {"(Wolf)", "Animal.ani names 'Art/Body', which has no Animator"}},
        {"visual root naming nothing",
         [](const TempCopy& c) { SetField(c, kWolf, "allNode", "Nowhere"); },
         {"(Wolf)", "Animal.allNode names 'Nowhere', which is not in it"}},
        {"rideable without a seat",
         [](const TempCopy& c) { SetField(c, kHorse, "sitJoint", nullptr); },
         {"allAnimal[2] (Horse)", "Animal.sitJoint is not set"}},
        {"dragon without its breath",
         [](const TempCopy& c) { SetField(c, kDragon, "Eff", nullptr); },
         {"(Dragon)", "Animal_Dragon.Eff is not set"}},
    };
    ExpectEachNamed(cases);
}

TEST(ContentValidatorCreatures, VehicleTemplatesMissingWhatTheirCodeUsesAreNamed) {
    const BrokenContent cases[] = {
        {"fire node without its loaded projectile",
         [](const TempCopy& c) {
             // Walks Art, Hull, FireNode and drops what hangs below the last. The fireNode field
             // still names an existing node, so the complaint is that this node shows no sprite.
             Edit(c, kArrowCart, [](auto& tpl) {
                 auto& node = Child(Child(Child(tpl, "Art"), "Hull"), "FireNode");
                 node.erase("children");
             });
         },
         {"allAnimal[7] (ArrowCart)",
          "Animal_ArrowCar.fireNode ('Art/Hull/FireNode') shows no sprite"}},
        {"hull unset",
         [](const TempCopy& c) { SetField(c, kArrowCart, "body", nullptr); },
         {"(ArrowCart)", "Animal_ArrowCar.body is not set"}},
        {"wheel naming nothing",
         [](const TempCopy& c) { SetField(c, kArrowCart, "roll_2", "Wheel_9"); },
         {"(ArrowCart)", "Animal_ArrowCar.roll_2 names 'Wheel_9'"}},
        {"no fire nodes in the list",
         [](const TempCopy& c) { SetField(c, kRepeater, "fireNode", nlohmann::json::array()); },
         {"(RepeaterCart)", "Animal_ArrowCarShootMore.fireNode is an empty list"}},
        {"one fire node of the list unset",
         [](const TempCopy& c) {
             // Changes only the second entry of the list, and the report must point to it as
             // fireNode[1] instead of faulting the whole list.
             Edit(c, kRepeater, [](auto& tpl) { tpl["components"][0]["fireNode"][1] = ""; });
         },
         {"(RepeaterCart)", "Animal_ArrowCarShootMore.fireNode[1] is not set"}},
        {"unknown projectile",
         [](const TempCopy& c) { SetField(c, kCatapult, "shell", "Shell_Nowhere"); },
         {"(Catapult)", "no template named 'Shell_Nowhere'"}},
        {"projectile that is no projectile",
         [](const TempCopy& c) { SetField(c, kCatapult, "shell", "Eff_Boom"); },
         {"(Catapult)", "'Eff_Boom' has no projectile"}},
        {"firing sound missing",
         [](const TempCopy& c) { SetField(c, kCatapult, "fireAudio", "Sfx_Nowhere"); },
         {"(Catapult)", "no sound named 'Sfx_Nowhere'"}},
        {"catapult without its clip player",
         [](const TempCopy& c) {
             // SetField reaches only the root's first component, while this aniState sits on the
             // hull, so the case walks down to it. The expected path 'aniS.ani' shows the check
             // following the creature's aniS field to the relay and then to the relay's own field.
             Edit(c, kCatapult, [](auto& tpl) {
                 auto& hull = Child(Child(tpl, "Art"), "Hull");
                 EditComponent(hull, "aniState", [](auto& relay) { relay.erase("ani"); });
             });
         },
         {"(Catapult)", "Animal_RockCar.aniS.ani is not set"}},
        {"tank without its muzzle effect",
         [](const TempCopy& c) { SetField(c, kTank, "fireEff", nullptr); },
         {"(Tank)", "Animal_Tank.fireEff is not set"}},
        {"tank without wheels",
         [](const TempCopy& c) { SetField(c, kTank, "allRoll", nlohmann::json::array()); },
         {"(Tank)", "Animal_Tank.allRoll is an empty list"}},
        {"tank clip player without a default clip",
         [](const TempCopy& c) {
             // The relay still leads to the Animation component; what goes is that component's
             // default clip. The step is one further along the chain than in the catapult case.
             Edit(c, kTank, [](auto& tpl) {
                 auto& hull = Child(Child(tpl, "Art"), "Hull");
                 EditComponent(hull, "Animation", [](auto& player) { player.erase("clip"); });
             });
         },
         {"(Tank)", "Animal_Tank.aniS.ani has no default clip"}},
        {"firing clip without its shot",
         [](const TempCopy& c) {
             // Edits the clip and no template, yet the expected text names the HeavyTank record.
             // The check has to go from the creature to its firing clip and look for a Call event
             // in it, so a change to a shared clip can fail a creature whose template was not
             // touched.
             nlohmann::json clip = c.Read("anim/Tank_Fire.json");
             clip.erase("events");
             c.Write("anim/Tank_Fire.json", clip);
         },
         {"(HeavyTank)", "the firing clip 'Tank_Fire' has no Call event"}},
        {"motorbike nobody can ride",
         [](const TempCopy& c) { SetField(c, kBike, "CanRide", false); },
         {"allAnimal[13] (Motorbike)", "MoTo.CanRide is off"}},
        {"motorbike without its engine sound",
         [](const TempCopy& c) { SetField(c, kBike, "au", nullptr); },
         {"(Motorbike)", "MoTo.au is not set"}},
        {"motorbike sweep point naming nothing",
         [](const TempCopy& c) { SetField(c, kBike, "endPoint", "Art/Nowhere"); },
         {"(Motorbike)", "MoTo.endPoint names 'Art/Nowhere'"}},
    };
    ExpectEachNamed(cases);
}

// The variants share one copy, so a failure doesn't say by itself which one was refused; the
// printed report does.
TEST(ContentValidatorCreatures, VariantsTheGameHandlesPass) {
    TempCopy copy;
    // The limb layer by its number, a creature without a seat that nobody rides, and a tank whose
    // wheels are named in another order.
    Edit(copy, kWolf, [](auto& tpl) { tpl["layer"] = 8; });
    // Has to go with the next line. Dropping the seat while the horse can be ridden is the
    // 'rideable without a seat' case above, which fails. The motorbike differs: there, turning
    // CanRide off is itself an error.
    SetField(copy, kHorse, "CanRide", false);
    SetField(copy, kHorse, "sitJoint", nullptr);
    Edit(copy, kTank, [](auto& tpl) {
        // Bound by reference so that the reversal changes the template itself and not a copy of
        // the list.
        auto& wheels = tpl["components"][0]["allRoll"];
        std::reverse(wheels.begin(), wheels.end());
    });
    ContentReport report = Validator().ValidateFolder(copy.root());
    EXPECT_TRUE(report.ok()) << report.Text();
}

}  // namespace
