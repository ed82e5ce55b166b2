/*
 * Compares the component types named in the shipped scene and template JSON with the engine's
 * component registry. CollectTypes gathers names from one document, ShippedComponentTypes merges
 * them over the asset folders, and RequiredTypes drops the pending ones; the tests then look up
 * what remains. The registry outlives a single test, so the first test must run before anything
 * else in the process registers these types.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/component_registry.h"
#include "game/core/game_const.h"
#include "game/modules/all_components.h"
#include "tools/content_validator/content_components.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = fs::path(BRAWLSAND_SOURCE_DIR) / "assets";

// Adds to the set instead of returning one, so the recursion shares a single result and duplicates
// collapse. A component object without a "type" adds an empty name and is not skipped.
void CollectTypes(const nlohmann::json& node, std::set<std::string>& types) {
    if (!node.is_object()) return;
    if (auto c = node.find("components"); c != node.end() && c->is_array())
        for (const auto& component : *c)
            if (component.is_object()) types.insert(component.value("type", std::string()));
    // Both keys are tried at every level, so one walk serves any nesting: a root's child that
    // names "Animator" is reached through "roots", then "children".
    for (const char* list : {"children", "roots"})
        if (auto children = node.find(list); children != node.end() && children->is_array())
            for (const auto& child : *children) CollectTypes(child, types);
}

// Component type -> the first shipped scene or template that names it.
std::map<std::string, std::string> ShippedComponentTypes() {
    std::map<std::string, std::string> named;
    for (const char* folder : {"scenes", "templates"})
        for (const auto& entry : fs::recursive_directory_iterator(kAssets / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            std::set<std::string> types;
            // Malformed JSON makes parse throw, so a broken asset fails the test and is not passed
            // over.
            CollectTypes(nlohmann::json::parse(in), types);
            // emplace keeps the entry already there, so a type used in many files is reported with
            // one of them. Scenes are scanned before templates, but the order within a folder is
            // unspecified.
            for (const std::string& type : types)
                named.emplace(type, fs::relative(entry.path(), kAssets).string());
        }
    return named;
}

// The types that the build must register: all named ones but those of modules not built yet.
std::map<std::string, std::string> RequiredTypes() {
    const auto& pending = tools::PendingComponentTypes();
    std::map<std::string, std::string> required;
    // A type on the pending list is dropped even when shipped content names it, so it has to leave
    // that list before these tests demand its registration.
    for (const auto& [type, file] : ShippedComponentTypes())
        if (std::find(pending.begin(), pending.end(), type) == pending.end())
            required.emplace(type, file);
    return required;
}

TEST(AllComponents, RegisterEveryTypeTheMainSceneAndTheTemplatesName) {
    const auto required = RequiredTypes();
    const std::string mainScene =
        "scenes/" + std::string(game::GameConst::kMainSceneName) + ".json";
    // The scan takes whatever files it finds, so a renamed main scene would go unnoticed without
    // this check.
    ASSERT_TRUE(fs::exists(kAssets / mainScene)) << mainScene;
    // Types of every module the main scene and the templates use (engine, kit, ragdoll, core).
    for (const char* type : {"Canvas", "AudioSource", "GameManager", "Rigidbody2D", "HingeJoint2D",
                             "RagdollLimb", "Animator", "SpriteRenderer"})
        ASSERT_TRUE(required.count(type)) << type << " is no longer named by shipped content";
    for (const auto& [type, file] : required)
        ASSERT_EQ(engine::ComponentRegistry::Find(type), nullptr)
            << type << " is registered before the call: this test would prove nothing";

    game::RegisterAllComponents();
    // EXPECT, unlike the ASSERT above, lets the loop go on, so one run lists every missing type
    // with a file that names it.
    for (const auto& [type, file] : required)
        EXPECT_NE(engine::ComponentRegistry::Find(type), nullptr)
            << "'" << type << "', named in " << file << ", is not registered";
}

TEST(AllComponents, RegisteringAgainKeepsEveryTypeAsItWas) {
    game::RegisterAllComponents();
    // Holds copies of the names in registration order, so the first snapshot stays valid whatever
    // the second registration does to the TypeInfo objects.
    struct Shape {
        std::vector<std::string> fields, methods;
        bool operator==(const Shape&) const = default;
    };
    auto shapes = [] {
        std::map<std::string, Shape> found;
        for (const auto& [type, file] : RequiredTypes()) {
            const engine::TypeInfo* info = engine::ComponentRegistry::Find(type);
            // Unregistered types are skipped here, since finding them is the first test's job.
            if (!info) continue;
            Shape& shape = found[type];
            for (const auto& field : info->fields) shape.fields.push_back(field.name);
            for (const auto& method : info->methods) shape.methods.push_back(method.name);
        }
        return found;
    };
    const auto first = shapes();
    ASSERT_FALSE(first.empty());
    game::RegisterAllComponents();
    const auto second = shapes();
    ASSERT_EQ(second.size(), first.size());
    // A second call that appended would turn fields a, b into a, b, a, b and fail here; a changed
    // order fails too.
    for (const auto& [type, shape] : first) {
        EXPECT_EQ(second.at(type).fields, shape.fields) << type;
        EXPECT_EQ(second.at(type).methods, shape.methods) << type;
    }
}

// The content validator checks the shipped content with the set the game registers.
TEST(AllComponents, ContentValidatorRegistersTheWholeSet) {
    // The validator's own entry point is called here in place of the game's, and it is held to the
    // same required list.
    tools::RegisterContentComponents();
    for (const auto& [type, file] : RequiredTypes())
        EXPECT_NE(engine::ComponentRegistry::Find(type), nullptr)
            << "'" << type << "', named in " << file << ", is not registered";
}

}  // namespace
