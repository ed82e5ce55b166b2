/*
 * Checks that component fields holding template names point at templates present in the content.
 * CheckShellReferences parses each template asset's raw JSON and hands the root to CheckNode,
 * which recurses through `children` and tests the components it meets against kNameFields.
 * Problems are added to the shared Findings, so one bad field does not stop the walk.
 */
#include <nlohmann/json.hpp>

#include "tools/content_validator/content_set.h"
#include "tools/content_validator/json_text.h"

namespace tools {

namespace {

// The template-name fields of the projectile chain: what a gun fires, what a rocket leaves.
struct NameField {
    const char* type;
    const char* field;
};
constexpr NameField kNameFields[] = {
    {"Weapon_Hot", "shell"},
    {"Weapon_Hot_ShutNum", "shell"},
    {"Shell_RPG", "RPGBoomEff"},
};

void CheckNode(const ContentSet& content, const ContentSet::Asset& asset,
               const nlohmann::json& node, const std::string& path, Findings& findings) {
    if (!node.is_object()) return;
    if (auto c = node.find("components"); c != node.end() && c->is_array()) {
        for (const nlohmann::json& component : *c) {
            if (!component.is_object()) continue;
            const std::string type = TextField(component, "type");
            for (const NameField& rule : kNameFields) {
                if (type != rule.type) continue;
                // A Weapon_Hot on Muzzle, under the root's child Gun in a.json, gives "a.json:
                // Gun/Muzzle/Weapon_Hot.shell"; the root's own name is not part of the path.
                const std::string where = asset.path + ": " + path + type + "." + rule.field;
                auto value = component.find(rule.field);
                // Presence and type are tested first because get<std::string>() throws on a value
                // that is not a string.
                if (value == component.end() || !value->is_string() ||
                    value->get<std::string>().empty()) {
                    findings.Error(where, "names no template");
                    continue;
                }
                const std::string name = value->get<std::string>();
                const ContentSet::Asset* target = content.Find(name);
                // A name that belongs to an asset of another type counts as missing too.
                if (!target || target->type != engine::AssetType::Template)
                    findings.Error(where, "no template named '" + name + "'");
            }
        }
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const nlohmann::json& child : *children)
            CheckNode(content, asset, child, path + TextField(child, "name", "?") + "/", findings);
}

}  // namespace

void CheckShellReferences(const ContentSet& content, Findings& findings) {
    for (const auto& [name, asset] : content.assets) {
        if (asset.type != engine::AssetType::Template) continue;
        // With exceptions switched off, a syntax error yields a discarded value instead of a
        // throw.
        const nlohmann::json root =
            nlohmann::json::parse(asset.bytes.begin(), asset.bytes.end(), nullptr, false);
        if (root.is_discarded()) continue;  // rule 10 reports templates that do not parse
        CheckNode(content, asset, root, "", findings);
    }
}

}  // namespace tools
