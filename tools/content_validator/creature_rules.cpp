/*
 * Checks the template of each creature record by reading its JSON, without building the object.
 * CheckCreatureTemplates parses each template and gives it to a CreatureCheck, whose Run finds the
 * creature component on the root and picks the checks for its kind. Component types are compared
 * through the registry, so a derived type passes where its base is asked for, and the types must
 * be registered beforehand. References are followed as paths of child names from the template
 * root, and each fault becomes an error naming both the catalogue record and the template.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component_registry.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/ani_state.h"
#include "game/core/game_const.h"
#include "game/core/matter.h"
#include "game/creatures/animal_arrow_car.h"
#include "game/creatures/animal_arrow_car_shoot_more.h"
#include "game/creatures/animal_dragon.h"
#include "game/creatures/animal_rock_car.h"
#include "game/creatures/animal_tank.h"
#include "game/creatures/mo_to.h"
#include "game/creatures/shooting_vehicle.h"
#include "game/fighters/animal.h"
#include "game/fighters/shell.h"
#include "tools/content_validator/content_set.h"
#include "tools/content_validator/json_text.h"

namespace tools {

namespace {

using engine::AssetType;
using nlohmann::json;
namespace GameConst = game::GameConst;

// Whether the registered component type `type` is a T (itself or derived), asked once per type by
// making one: the registry knows factories, not bases.
template <class T>
bool IsA(std::string_view type) {
    // One cache for each T, kept for the whole process. A negative answer is kept too, so a type
    // asked about before its registration would go on counting as no T.
    static std::map<std::string, bool, std::less<>> known;
    if (auto it = known.find(type); it != known.end()) return it->second;
    const engine::TypeInfo* info = engine::ComponentRegistry::Find(type);
    bool is = false;
    if (info && info->factory) {
        // The component is made only for the cast and destroyed at the end of this block; it is
        // not attached to an object.
        std::unique_ptr<engine::Component> made = info->factory();
        is = dynamic_cast<T*>(made.get()) != nullptr;
    }
    known.emplace(std::string(type), is);
    return is;
}

// The first component of `object` that is a T, or null.
template <class T>
const json* ComponentOf(const json& object) {
    auto components = object.find("components");
    if (components == object.end() || !components->is_array()) return nullptr;
    for (const json& component : *components)
        if (IsA<T>(TextField(component, "type"))) return &component;
    return nullptr;
}

// Derived types count, so a root with two colliders of different shapes gives 2. A missing or
// malformed component list gives 0.
template <class T>
int CountOf(const json& object) {
    int n = 0;
    auto components = object.find("components");
    if (components == object.end() || !components->is_array()) return 0;
    for (const json& component : *components) n += IsA<T>(TextField(component, "type"));
    return n;
}

bool OnLayer(const json& object, int layer, std::string_view name) {
    auto value = object.find("layer");
    if (value == object.end()) return false;
    // A template may give its layer as a number or as a name, and both forms are accepted. An
    // object without the field does not pass.
    if (value->is_number_integer()) return value->get<int>() == layer;
    return value->is_string() && value->get<std::string>() == name;
}

// The layer as an error message shows it: a name as it stands, a number as its digits, and a
// missing field as the default layer's name.
std::string LayerText(const json& object) {
    auto value = object.find("layer");
    if (value == object.end()) return "Default";
    return value->is_string() ? value->get<std::string>() : value->dump();
}

// One creature or vehicle template, checked against what its kind's code uses.
class CreatureCheck {
public:
    // Keeps references to its arguments, so they must outlive the check; the caller makes it and
    // runs it in one statement.
    CreatureCheck(const ContentSet& content, const std::string& where, const std::string& name,
                  const json& root, Findings& findings)
        : content_(content), where_(where), name_(name), root_(root), findings_(findings) {}

    // Sets kind_ and type_ before anything else, because the helpers below read fields through
    // kind_ and choose their checks by type_. Without a creature component there is nothing to
    // read them from, so the run ends after that one error.
    void Run() {
        const json* kind = ComponentOf<game::Animal>(root_);
        if (!kind) {
            Error("has no creature component (Animal or a kind of it) on its root");
            return;
        }
        kind_ = kind;
        type_ = TextField(*kind, "type");
        Body();
        Need<engine::Rigidbody2D>("center", "Rigidbody2D");
        NeedObject("allNode");
        // The bike and the shooting vehicles are exempt from the general need for `ani` and
        // `aniS`; a vehicle that fires through a clip has its `aniS` checked in FiringClip
        // instead.
        if (Is<game::MoTo>()) {
            Bike();
        } else if (Is<game::ShootingVehicle>()) {
            Vehicle();
        } else {
            Need<engine::Animator>("ani", "Animator");
            Need<game::aniState>("aniS", "aniState");
        }
        // These two stand outside the chain above because they come on top of whichever branch
        // ran: a rideable vehicle needs its seat as much as a rideable animal does.
        if (Is<game::Animal_Dragon>()) Need<engine::ParticleSystem>("Eff", "ParticleSystem");
        if (Flag("CanRide")) Need<engine::DistanceJoint2D>("sitJoint", "DistanceJoint2D");
    }

private:
    template <class T>
    bool Is() const {
        return IsA<T>(type_);
    }

    void Error(const std::string& message) {
        findings_.Error(where_, "template '" + name_ + "' " + message);
    }

    // A field that is absent or not a boolean reads as false, so a template has to switch the flag
    // on explicitly.
    bool Flag(const char* field) const {
        auto value = kind_->find(field);
        return value != kind_->end() && value->is_boolean() && value->get<bool>();
    }

    // The root: exactly one collider, with the creature tag and on the limb layer, so that every
    // weapon, projectile, blast and mounting fighter finds the creature and its death switches
    // every collider of its own off; a body that cannot be knocked over.
    void Body() {
        // Each test in this method reports on its own and none returns early, so one run lists all
        // the faults of the root.
        const int colliders = CountOf<engine::Collider2D>(root_);
        if (colliders == 0) Error("has no collider on its root");
        if (colliders > 1)
            Error("has " + std::to_string(colliders) +
                  " colliders on its root; a creature has exactly one");
        const std::string tag = TextField(root_, "tag");
        if (tag != GameConst::kCreatureTag)
            Error("root's tag is '" + tag + "', not the creature tag '" +
                  std::string(GameConst::kCreatureTag) + "'");
        if (!OnLayer(root_, GameConst::kLimbLayer, GameConst::kLimbTag))
            Error("root is on the layer '" + LayerText(root_) + "', not the limb layer '" +
                  std::string(GameConst::kLimbTag) + "'");
        StrayColliders(root_, "");
        const json* body = ComponentOf<engine::Rigidbody2D>(root_);
        if (!body) {
            Error("has no rigid body on its root");
        } else {
            // The flag must be written out as true; leaving it out is reported just like false.
            auto frozen = body->find("freezeRotation");
            if (frozen == body->end() || !frozen->is_boolean() || !frozen->get<bool>())
                Error("root's rigid body does not have its rotation frozen");
        }
    }

    // Colliders with the creature tag below the root: the creature's set-up and death only see
    // the root's own.
    void StrayColliders(const json& node, const std::string& path) {
        // Goes down the whole tree, building the path for the message as it goes: a child `Body`
        // with a child `Leg` is reported as 'Body/Leg', and a nameless child appears as '?'. A
        // reported object does not stop the descent into its own children.
        auto children = node.find("children");
        if (children == node.end() || !children->is_array()) return;
        for (const json& child : *children) {
            if (!child.is_object()) continue;
            const std::string at = path + TextField(child, "name", "?");
            if (TextField(child, "tag") == GameConst::kCreatureTag &&
                CountOf<engine::Collider2D>(child) > 0)
                Error("'" + at + "' carries a collider with the creature tag off the root");
            StrayColliders(child, at + "/");
        }
    }

    // The object at the template path `path` ("." is the root); null when there is none.
    // `unknown` is set when the path goes through a nested template, which this rule cannot see
    // into (the template load checks those references).
    const json* ObjectAt(const std::string& path, bool& unknown) const {
        unknown = false;
        if (path == ".") return &root_;
        const json* node = &root_;
        size_t start = 0;
        // Takes one path part per round. For `Body/Wheel` (10 characters) the first round reads 0
        // to 4 and moves start to 5; the second finds no slash, so min() clamps npos to 10, and
        // start becomes 11, which ends the loop.
        while (start <= path.size()) {
            const size_t end = std::min(path.find('/', start), path.size());
            const std::string part = path.substr(start, end - start);
            // Asked before the children are searched: a part that is not found under a nested
            // template may still exist inside it, so the answer has to be "unknown" and not
            // "missing".
            if (node->contains("template")) {
                unknown = true;
                return nullptr;
            }
            const json* next = nullptr;
            auto children = node->find("children");
            if (children != node->end() && children->is_array())
                for (const json& child : *children)
                    if (TextField(child, "name") == part) {
                        // The first child with the name wins, so a later sibling of the same name
                        // cannot be reached by a path.
                        next = &child;
                        break;
                    }
            if (!next) return nullptr;
            node = next;
            start = end + 1;
        }
        return node;
    }

    // The object a reference field names; null (reported) when it is unset or names nothing.
    const json* Reference(const json& component, const std::string& field,
                          const std::string& label) {
        // Null has three causes: the field is unset, the path names nothing, or it leads into a
        // nested template. The first two are reported here and the third is left silent, so
        // callers just return on null and add no error of their own.
        const std::string path = TextField(component, field);
        if (path.empty()) {
            Error(label + " is not set");
            return nullptr;
        }
        bool unknown = false;
        const json* object = ObjectAt(path, unknown);
        if (!object && !unknown) Error(label + " names '" + path + "', which is not in it");
        return object;
    }

    const json* NeedObject(const std::string& field) {
        return Reference(*kind_, field, type_ + "." + field);
    }

    // A reference field of the creature component that must name an object carrying a T.
    template <class T>
    const json* Need(const std::string& field, const std::string& what) {
        return NeedOn<T>(*kind_, type_ + "." + field, field, what);
    }

    template <class T>
    const json* NeedOn(const json& component, const std::string& label, const std::string& field,
                       const std::string& what) {
        // Returns the component found and not the object that carries it, which lets FiringClip
        // read on from it. The component has to sit on the named object itself; one on a child
        // does not count.
        const json* object = Reference(component, field, label);
        if (!object) return nullptr;
        const json* found = ComponentOf<T>(*object);
        if (!found)
            Error(label + " names '" + TextField(component, field) + "', which has no " + what);
        return found;
    }

    // The paths of a list of references, each with its label (a single reference is a list of
    // one).
    std::vector<std::pair<std::string, std::string>> ReferenceList(const std::string& field) {
        // Lets Nodes treat both forms alike. A list of two gives the labels `field[0]` and
        // `field[1]`, a single value gives plain `field`. An entry that is not a string becomes an
        // empty path, which Nodes reports as not set.
        std::vector<std::pair<std::string, std::string>> out;
        const std::string label = type_ + "." + field;
        auto value = kind_->find(field);
        if (value == kind_->end() || !value->is_array()) {
            out.emplace_back(label, TextField(*kind_, field));
            return out;
        }
        for (size_t i = 0; i < value->size(); ++i) {
            const json& item = (*value)[i];
            out.emplace_back(label + "[" + std::to_string(i) + "]",
                             item.is_string() ? item.get<std::string>() : std::string());
        }
        // Has to be reported here, since the loop in Nodes would run zero times and say nothing.
        if (out.empty()) Error(label + " is an empty list");
        return out;
    }

    // A tank names its wheels as the list `allRoll`, the other shooting vehicles as two separate
    // fields. The firing clip is asked only of tanks and rock cars.
    void Vehicle() {
        NeedObject("body");
        if (Is<game::Animal_Tank>()) {
            Nodes("allRoll", false);
        } else {
            NeedObject("roll_1");
            NeedObject("roll_2");
        }
        Nodes("fireNode", true);
        Projectile();
        Sound("fireAudio");
        if (Is<game::Animal_Tank>()) Need<engine::ParticleSystem>("fireEff", "ParticleSystem");
        if (Is<game::Animal_Tank>() || Is<game::Animal_RockCar>()) FiringClip();
    }

    // Every object a (list) field names; fire nodes also show the loaded projectile.
    void Nodes(const std::string& field, bool loaded) {
        for (const auto& [label, path] : ReferenceList(field)) {
            if (path.empty()) {
                Error(label + " is not set");
                continue;
            }
            bool unknown = false;
            const json* node = ObjectAt(path, unknown);
            if (!node) {
                if (!unknown) Error(label + " names '" + path + "', which is not in it");
                continue;
            }
            // Reached only when the path leads to an object, so a node gets either the
            // missing-object error or this one, not both.
            if (loaded && !ShowsSprite(*node))
                Error(label + " ('" + path + "') shows no sprite of the loaded projectile");
        }
    }

    // Whether the object or something below it draws a sprite.
    static bool ShowsSprite(const json& node) {
        // A renderer whose sprite is empty does not settle the answer; the search goes on into the
        // children, and one sprite anywhere below is enough.
        if (const json* renderer = ComponentOf<engine::SpriteRenderer>(node))
            if (!TextField(*renderer, "sprite").empty()) return true;
        auto children = node.find("children");
        if (children == node.end() || !children->is_array()) return false;
        for (const json& child : *children)
            if (child.is_object() && ShowsSprite(child)) return true;
        return false;
    }

    void Projectile() {
        // `shell` holds an asset name, looked up in the content set, unlike the reference fields,
        // which hold paths inside this template.
        const std::string shell = TextField(*kind_, "shell");
        const std::string label = type_ + ".shell";
        if (shell.empty()) {
            Error(label + " names no projectile template");
            return;
        }
        const ContentSet::Asset* asset = content_.Find(shell);
        if (!asset || asset->type != AssetType::Template) {
            Error(label + ": no template named '" + shell + "'");
            return;
        }
        // With exceptions off, broken JSON gives a discarded value that is not an object, so the
        // Shell test is skipped for it.
        const json tpl = json::parse(content_.Text(*asset), nullptr, false);
        if (tpl.is_object() && !ComponentOf<game::Shell>(tpl))
            Error(label + ": '" + shell + "' has no projectile (Shell) on its root");
    }

    void Sound(const std::string& field) {
        const std::string sound = TextField(*kind_, field);
        const std::string label = type_ + "." + field;
        if (sound.empty()) {
            Error(label + " names no sound");
            return;
        }
        const ContentSet::Asset* asset = content_.Find(sound);
        // The type is tested along with the name, because one name index serves all asset types: a
        // sprite called by that name does not count as a sound.
        if (!asset || asset->type != AssetType::Audio)
            Error(label + ": no sound named '" + sound + "'");
    }

    // The relay's clip player plays the firing clip, whose Call event throws or shoots.
    void FiringClip() {
        // Follows a chain: the creature's `aniS` names the relay, the relay's `ani` names the clip
        // player, and the player's `clip` names a data asset whose events are searched. Each link
        // that fails ends the check, since the next one has nothing to read.
        const json* relay = Need<game::aniState>("aniS", "aniState");
        if (!relay) return;
        const std::string label = type_ + ".aniS.ani";
        const json* player = NeedOn<engine::Animation>(*relay, label, "ani", "Animation");
        if (!player) return;
        const std::string clip = TextField(*player, "clip");
        if (clip.empty()) {
            Error(label + " has no default clip to fire with");
            return;
        }
        const ContentSet::Asset* asset = content_.Find(clip);
        if (!asset || asset->type != AssetType::Data) return;  // the template load names it
        const json document = json::parse(content_.Text(*asset), nullptr, false);
        bool calls = false;
        // The end() in the conditional only gives `events` a value when the document is no object;
        // the is_object() test that follows stops the condition before it is used. With no usable
        // event list `calls` stays false and the clip is reported.
        if (auto events = document.is_object() ? document.find("events") : document.end();
            document.is_object() && events != document.end() && events->is_array())
            for (const json& event : *events)
                calls = calls || TextField(event, "function") == "Call";
        if (!calls) Error(label + ": the firing clip '" + clip + "' has no Call event");
    }

    void Bike() {
        for (const char* field : {"motoBody", "roll_1", "roll_2", "startPoint", "endPoint"})
            NeedObject(field);
        Need<engine::AudioSource>("au", "AudioSource");
        Need<engine::ParticleSystem>("eff", "ParticleSystem");
        // Run asks for `sitJoint` only when CanRide is on, so a bike with the flag off gets this
        // error and none about its seat.
        if (!Flag("CanRide")) Error(type_ + ".CanRide is off: no fighter could ride it");
    }

    const ContentSet& content_;
    const std::string& where_;
    const std::string& name_;
    const json& root_;
    Findings& findings_;
    // Points into root_, and is null until Run has found the creature component.
    const json* kind_ = nullptr;
    std::string type_;
};

}  // namespace

void CheckCreatureTemplates(const ContentSet& content, const game::Matter& matter,
                            Findings& findings) {
    // The index and ID go into the place of each finding: the record at index 2 with ID `Dragon`
    // gives `catalogue.json: allAnimal[2] (Dragon).Animal_Url`. Records that share a template are
    // each checked, so its faults appear once per record.
    for (size_t i = 0; i < matter.allAnimal.size(); ++i) {
        const game::AnimalConfig& record = matter.allAnimal[i];
        const ContentSet::Asset* asset = content.Find(record.Animal_Url);
        // A name that is missing or of another type is rule 4's, a broken document rule 10's.
        if (!asset || asset->type != AssetType::Template) continue;
        const json root = json::parse(content.Text(*asset), nullptr, false);
        if (!root.is_object()) continue;
        const std::string where =
            "catalogue.json: allAnimal[" + std::to_string(i) + "] (" + record.ID + ").Animal_Url";
        // `where` and `root` are locals of this round, which is long enough for the temporary
        // check that refers to them.
        CreatureCheck(content, where, record.Animal_Url, root, findings).Run();
    }
}

}  // namespace tools
