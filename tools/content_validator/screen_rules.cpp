#include <algorithm>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/core/component_registry.h"
#include "game/core/game_const.h"
#include "game/core/matter.h"
#include "game/ui/kind_ui.h"
#include "tools/content_validator/content_set.h"
#include "tools/content_validator/json_text.h"

namespace tools {

namespace {

using engine::AssetType;

// The screens the match flow opens, by the GameManager field that binds each and the type the
// bound object must carry.
struct ScreenField {
    const char* field;
    const char* type;
};
constexpr ScreenField kBoundScreens[] = {
    {"mainPageUI", "MainPageUI"},         {"gameUI", "GameUI"},
    {"gameOverUI", "GameOverUI"},         {"settingUI", "SettingUI"},
    {"ADUnlockItemUI", "ADUnlockItemUI"}, {"teachUI", "TeachUI"}};
constexpr std::string_view kManagerType = "GameManager";

// The first entry of the list `list` of `node` whose text `key` is `value`; null when there is
// none, or the document is not shaped that way.
const nlohmann::json* Entry(const nlohmann::json& node, std::string_view list, std::string_view key,
                            std::string_view value) {
    if (!node.is_object()) return nullptr;
    auto entries = node.find(list);
    if (entries == node.end() || !entries->is_array()) return nullptr;
    for (const nlohmann::json& entry : *entries)
        if (TextField(entry, key) == value) return &entry;
    return nullptr;
}

const nlohmann::json* FindComponent(const nlohmann::json& node, std::string_view type) {
    return Entry(node, "components", "type", type);
}

// The object a scene path names: its first part is a root's name.
const nlohmann::json* SceneObject(const nlohmann::json& scene, const std::string& path) {
    if (path.empty()) return nullptr;
    size_t start = 0;
    const nlohmann::json* node = nullptr;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        node = node ? Entry(*node, "children", "name", part) : Entry(scene, "roots", "name", part);
        if (!node) return nullptr;
        start = end + 1;
    }
    return node;
}

// Whether a field's value binds something: a non-empty reference or asset name, a non-empty list.
bool Bound(const nlohmann::json& value) {
    if (value.is_string()) return !value.get<std::string>().empty();
    if (value.is_array()) return !value.empty();
    return !value.is_null();
}

// Every registered field of the component `type` in `component` (base fields included) must be
// bound; records listed in a field must bind every reference of theirs. Types nobody registered
// are reported by the template rule.
void CheckFieldsBound(const nlohmann::json& component, std::string_view type,
                      const std::string& where, Findings& findings) {
    const engine::TypeInfo* info = engine::ComponentRegistry::Find(type);
    if (!info) return;
    const engine::RecordInfo* kindRow =
        engine::ComponentRegistry::FindRecord(std::type_index(typeid(game::KindUI)));
    for (const engine::FieldInfo& field : info->fields) {
        const std::string at = where + std::string(type) + "." + field.name;
        auto value = component.find(field.name);
        if (value == component.end() || !Bound(*value)) {
            findings.Error(at, "is not bound");
            continue;
        }
        if (!value->is_array() || !kindRow || field.kind.find("KindUI") == std::string::npos)
            continue;
        for (size_t i = 0; i < value->size(); ++i) {
            const nlohmann::json& row = (*value)[i];
            for (const engine::RecordFieldInfo& rowField : kindRow->fields) {
                auto rowValue = row.is_object() ? row.find(rowField.name) : row.end();
                if (!row.is_object() || rowValue == row.end() || !Bound(*rowValue))
                    findings.Error(at + "[" + std::to_string(i) + "]." + rowField.name,
                                   "is not bound");
            }
        }
    }
}

// The template named by `urlField` carries the component `type` on its root, every field bound.
void CheckItemTemplate(const ContentSet& content, const std::string& urlField,
                       const std::string& name, std::string_view type, Findings& findings) {
    const ContentSet::Asset* asset = content.Find(name);
    if (!asset || asset->type != AssetType::Template) return;  // rule 4 names it
    const nlohmann::json root = nlohmann::json::parse(content.Text(*asset), nullptr, false);
    if (!root.is_object()) return;  // rule 10 reports it
    const nlohmann::json* component = FindComponent(root, type);
    if (!component) {
        findings.Error("catalogue.json: " + urlField,
                       "template '" + name + "' has no " + std::string(type) + " on its root");
        return;
    }
    CheckFieldsBound(*component, type, asset->path + ": ", findings);
}

void CheckMainScene(const ContentSet& content, Findings& findings) {
    const ContentSet::Asset* asset = content.Find(game::GameConst::kMainSceneName);
    if (!asset || asset->type != AssetType::Template) {
        findings.Error(std::string(game::GameConst::kMainSceneName), "the main scene is missing");
        return;
    }
    const nlohmann::json scene = nlohmann::json::parse(content.Text(*asset), nullptr, false);
    if (!scene.is_object()) return;  // rule 10 reports it
    const nlohmann::json* manager = nullptr;
    if (auto roots = scene.find("roots"); roots != scene.end() && roots->is_array())
        for (const nlohmann::json& root : *roots)
            if (!manager) manager = FindComponent(root, kManagerType);
    if (!manager) {
        findings.Error(asset->path, "no root carries the GameManager");
        return;
    }
    for (const ScreenField& screen : kBoundScreens) {
        const std::string where = asset->path + ": GameManager." + screen.field;
        const std::string path = TextField(*manager, screen.field);
        if (path.empty()) {
            findings.Error(where, "is not bound");
            continue;
        }
        const nlohmann::json* object = SceneObject(scene, path);
        const nlohmann::json* component = object ? FindComponent(*object, screen.type) : nullptr;
        if (!component) {
            findings.Error(where, "'" + path + "' carries no " + screen.type);
            continue;
        }
        CheckFieldsBound(*component, screen.type, asset->path + ": " + path + ": ", findings);
    }
}

}  // namespace

void CheckScreens(const ContentSet& content, const game::Matter& matter, Findings& findings) {
    CheckItemTemplate(content, "dropItemUI_Url", matter.dropItemUI_Url, "DropItemUI", findings);
    CheckItemTemplate(content, "mapItemUI_Url", matter.mapItemUI_Url, "MapItemUI", findings);
    CheckItemTemplate(content, "toastUI_Url", matter.toastUI_Url, "ToastUI", findings);
    CheckMainScene(content, findings);
}

}  // namespace tools
