#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/component_registry.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/core/game_const.h"
#include "game/core/matter.h"
#include "game/fighters/boom.h"
#include "game/fighters/boom_on_body.h"
#include "game/fighters/fly_bag.h"
#include "tools/content_validator/content_set.h"
#include "tools/content_validator/json_text.h"

namespace tools {

namespace {

// A throw-away instance of the registered component type `type`, to ask what it derives from;
// null for a type nobody registered.
std::unique_ptr<engine::Component> Make(const std::string& type) {
    const engine::TypeInfo* info = engine::ComponentRegistry::Find(type);
    return info && info->factory ? info->factory() : nullptr;
}

template <class T>
bool IsA(const std::string& type) {
    std::unique_ptr<engine::Component> made = Make(type);
    return dynamic_cast<T*>(made.get()) != nullptr;
}

bool OnBombLayer(const nlohmann::json& node) {
    auto layer = node.find("layer");
    if (layer == node.end()) return false;
    if (layer->is_number_integer()) return layer->get<int>() == game::GameConst::kBombLayer;
    return layer->is_string() && layer->get<std::string>() == game::GameConst::kBombTag;
}

// Whether `node` or an object below it carries a collider with the bomb tag on the bomb layer:
// projectiles find bombs by that tag, and the chain reaction looks for them on that layer.
bool HasBombCollider(const nlohmann::json& node) {
    if (!node.is_object()) return false;
    if (TextField(node, "tag") == game::GameConst::kBombTag && OnBombLayer(node))
        if (auto c = node.find("components"); c != node.end() && c->is_array())
            for (const nlohmann::json& component : *c)
                if (IsA<engine::Collider2D>(TextField(component, "type"))) return true;
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const nlohmann::json& child : *children)
            if (HasBombCollider(child)) return true;
    return false;
}

class BombTemplateCheck {
public:
    BombTemplateCheck(const ContentSet& content, Findings& findings)
        : content_(content), findings_(findings) {}

    void Check(const std::string& where, const game::BoomConfig& record) {
        const std::string& name = record.boom_Url;
        const ContentSet::Asset* asset = content_.Find(name);
        // A missing or unreadable template is reported by the name and load rules.
        if (!asset || asset->type != engine::AssetType::Template) return;
        const nlohmann::json root = nlohmann::json::parse(content_.Text(*asset), nullptr, false);
        if (!root.is_object()) return;
        const nlohmann::json* bomb = BombComponent(root);
        if (!bomb) {
            findings_.Error(where, "template '" + name + "' has no bomb (Boom or a kind of it) " +
                                       "on its root");
            return;
        }
        const std::string type = TextField(*bomb, "type");
        if (record.ID == game::GameConst::kBodyBombID && !IsA<game::Boom_OnBody>(type))
            findings_.Error(where, "template '" + name + "': the strap-on bomb '" + record.ID +
                                       "' needs a Boom_OnBody on its root, not " + type);
        if (!HasBombCollider(root))
            findings_.Error(where, "template '" + name + "' has no collider with the tag '" +
                                       std::string(game::GameConst::kBombTag) + "' on the layer '" +
                                       std::string(game::GameConst::kBombTag) + "'");
        if (IsA<game::Boom_OnBody>(type)) {
            Require(where, name, *bomb, {"sp", "allLightNode"});
            RootBody(where, name, root, type);
        }
        if (IsA<game::FlyBag>(type)) {
            Require(where, name, *bomb, {"allNode", "Joint", "eff", "au"});
            RootBody(where, name, root, type);
            RootJoint(where, name, root, *bomb);
        }
    }

private:
    static const nlohmann::json* BombComponent(const nlohmann::json& root) {
        auto components = root.find("components");
        if (components == root.end() || !components->is_array()) return nullptr;
        for (const nlohmann::json& component : *components)
            if (IsA<game::Boom>(TextField(component, "type"))) return &component;
        return nullptr;
    }

    template <class T>
    static bool RootHas(const nlohmann::json& root) {
        auto components = root.find("components");
        if (components == root.end() || !components->is_array()) return false;
        for (const nlohmann::json& component : *components)
            if (IsA<T>(TextField(component, "type"))) return true;
        return false;
    }

    // The strap-on bomb and the jetpack take the rigid body of their own object when they wake:
    // without one the bomb cannot be pinned to its wearer and the jetpack cannot push.
    void RootBody(const std::string& where, const std::string& name, const nlohmann::json& root,
                  const std::string& type) {
        if (!RootHas<engine::Rigidbody2D>(root))
            findings_.Error(
                where, "template '" + name + "': " + type + " needs a Rigidbody2D on its root");
    }

    // The jetpack's joint ties the body it pushes to its wearer, so it must sit on that same
    // object: a joint elsewhere would tie some other body and leave the pushed one loose.
    void RootJoint(const std::string& where, const std::string& name, const nlohmann::json& root,
                   const nlohmann::json& bag) {
        const std::string path = TextField(bag, "Joint");
        if (path.empty()) return;  // reported as unset
        const std::string type = TextField(bag, "type");
        if (path != ".")
            findings_.Error(where, "template '" + name + "': " + type + ".Joint names '" + path +
                                       "'; it must be the root's own DistanceJoint2D ('.')");
        else if (!RootHas<engine::DistanceJoint2D>(root))
            findings_.Error(where, "template '" + name + "': " + type +
                                       ".Joint names the root, which has no DistanceJoint2D");
    }

    // The references the kind reads: an unset one would leave it without its art, light, joint,
    // exhaust or sound.
    void Require(const std::string& where, const std::string& name, const nlohmann::json& bomb,
                 std::initializer_list<const char*> fields) {
        const std::string type = TextField(bomb, "type");
        for (const char* field : fields)
            if (TextField(bomb, field).empty())
                findings_.Error(
                    where, "template '" + name + "': " + type + " does not set '" + field + "'");
    }

    const ContentSet& content_;
    Findings& findings_;
};

}  // namespace

void CheckBombTemplates(const ContentSet& content, const game::Matter& matter, Findings& findings) {
    BombTemplateCheck check(content, findings);
    for (size_t i = 0; i < matter.allBoom.size(); ++i) {
        const game::BoomConfig& record = matter.allBoom[i];
        check.Check(
            "catalogue.json: allBoom[" + std::to_string(i) + "] (" + record.ID + ").boom_Url",
            record);
    }
}

}  // namespace tools
