/*
 * Damages copies of the shipped content, one fault per table row, and expects the validator to
 * name the screen, field or template at fault. Rows about template files edit the component on the
 * template's root, while rows about the main scene first walk to an object by its path and then
 * edit a component there. The last test goes the other way: it makes a harmless change to the
 * scene and expects the content to pass.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/component_registry.h"
#include "tests/tools/content_validator/broken_content.h"
#include "tests/tools/content_validator/temp_copy.h"

namespace fs = std::filesystem;
using tools::ContentIssue;
using tools::ContentReport;
using tools::test::BrokenContent;
using tools::test::EditComponent;
using tools::test::EditRootComponent;
using tools::test::ExpectEachNamed;
using tools::test::TempCopy;
using tools::test::Validator;

namespace {

// These paths are relative to the content root, because TempCopy joins them to its own folder for
// reading and writing.
constexpr const char* kScene = "scenes/Scene_Main.json";
constexpr const char* kDropItem = "templates/ui/UI_DropItem.json";
constexpr const char* kMapItem = "templates/ui/UI_MapItem.json";
constexpr const char* kToast = "templates/ui/UI_Toast.json";

// The scene object at `path` (its first part a root's name), through the first object of each
// name, as the game and the validator look it up.
nlohmann::json& SceneObject(nlohmann::json& scene, const std::string& path) {
    // Null means the walk is still at the top, so the first part is looked up in "roots" and later
    // parts in the "children" of the object found so far. For "Canvas/GameUI", the first pass
    // reads "Canvas" and moves start to 7; the second reads "GameUI" and moves start to 14, past
    // the size of 13, which ends the loop.
    nlohmann::json* node = nullptr;
    size_t start = 0;
    // With <= the body runs at least once, even for an empty path, so node is set by the time it
    // is dereferenced after the loop.
    while (start <= path.size()) {
        // For the last part find returns npos, and min turns that into the end of the path.
        // Without it, end + 1 would wrap round to 0 and the walk would start again.
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        // On an object without "children" the non-const operator[] gives a null value. Iterating
        // null visits nothing, so such a path ends in the failure below.
        nlohmann::json& list = node ? (*node)["children"] : scene["roots"];
        nlohmann::json* next = nullptr;
        for (nlohmann::json& child : list)
            if (child["name"] == part) {
                // Points into the scene itself, not at a copy, so that the caller's edit reaches
                // the document it writes back.
                next = &child;
                break;
            }
        if (!next) {
            ADD_FAILURE() << "no " << path;
            // The function has to return a reference, so a failed look-up hands out this
            // placeholder. EditComponent finds no component on it and records a second failure,
            // and the test goes on without dereferencing null.
            static nlohmann::json none;
            return none;
        }
        node = next;
        start = end + 1;
    }
    return *node;
}

// Rewrites the component `type` of the main scene's object at `path`.
void EditSceneComponent(const TempCopy& copy, const std::string& path, const std::string& type,
                        const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json scene = copy.Read(kScene);
    // SceneObject returns a reference into the local scene, so this edit is what the Write below
    // saves.
    EditComponent(SceneObject(scene, path), type, edit);
    copy.Write(kScene, scene);
}

TEST(ContentValidatorScreens, UnboundScreensAndItemTemplatesAreNamed) {
    // Each row holds a label, an edit that damages the copy, and pieces of text that identify the
    // fault. Passing nullptr as the edit removes the whole component, while erase drops a single
    // field. Where a row deletes a template file, other templates remain in templates/ui, so the
    // catalogue rule reports an error and not a pending template.
    const BrokenContent cases[] = {
        {"picker entry without its price label",
         [](const TempCopy& c) {
             EditRootComponent(c, kDropItem, "DropItemUI", [](auto& ui) { ui.erase("priceLab"); });
         },
         {"templates/ui/UI_DropItem.json: DropItemUI.priceLab", "is not bound"}},
        {"picker entry template without its component",
         [](const TempCopy& c) { EditRootComponent(c, kDropItem, "DropItemUI", nullptr); },
         {"catalogue.json: dropItemUI_Url", "'UI_DropItem' has no DropItemUI on its root"}},
        {"map button with a blank picture",
         [](const TempCopy& c) {
             // Assigns the field instead of erasing it, so a key that is present is covered as
             // well as one that is absent.
             EditRootComponent(c, kMapItem, "MapItemUI", [](auto& ui) { ui["headIma"] = ""; });
         },
         {"templates/ui/UI_MapItem.json: MapItemUI.headIma", "is not bound"}},
        {"flying coin template missing",
         [](const TempCopy& c) { fs::remove(c.root() / "templates/ui/UI_FlyCoin.json"); },
         {"catalogue.json: flyCoin_Url", "no template named 'UI_FlyCoin'"}},
        {"game-over screen not bound",
         [](const TempCopy& c) {
             EditSceneComponent(c, "GameManager", "GameManager",
                                [](auto& manager) { manager.erase("gameOverUI"); });
         },
         {"scenes/Scene_Main.json: GameManager.gameOverUI", "is not bound"}},
        {"main page bound to another screen",
         [](const TempCopy& c) {
             // The path leads to an object that exists but carries a different screen, so
             // resolving the path is not enough: the component's type must match too.
             EditSceneComponent(c, "GameManager", "GameManager",
                                [](auto& manager) { manager["mainPageUI"] = "Canvas/GameOverUI"; });
         },
         {"GameManager.mainPageUI", "'Canvas/GameOverUI' carries no MainPageUI"}},
        {"in-game screen without its touch layer",
         [](const TempCopy& c) {
             EditSceneComponent(c, "Canvas/GameUI", "GameUI", [](auto& ui) { ui.erase("touch"); });
         },
         {"scenes/Scene_Main.json: Canvas/GameUI: GameUI.touch", "is not bound"}},
        {"category row without its tips label",
         [](const TempCopy& c) {
             // Index 3 is the fourth entry, and the expected text repeats it, so the message has
             // to single out the entry and not just the list.
             EditSceneComponent(c, "Canvas/GameUI", "GameUI",
                                [](auto& ui) { ui["allKindUI"][3].erase("tipsLab"); });
         },
         {"GameUI.allKindUI[3].tipsLab", "is not bound"}},
        {"main page without its backdrop",
         [](const TempCopy& c) {
             EditSceneComponent(c, "Canvas/MainPageUI", "MainPageUI",
                                [](auto& ui) { ui.erase("bg"); });
         },
         {"Canvas/MainPageUI: MainPageUI.bg", "is not bound"}},
        {"game-over screen without its loss background",
         [](const TempCopy& c) {
             EditSceneComponent(c, "Canvas/GameOverUI", "GameOverUI",
                                [](auto& ui) { ui["red"] = ""; });
         },
         {"Canvas/GameOverUI: GameOverUI.red", "is not bound"}},
        {"toast template missing",
         [](const TempCopy& c) { fs::remove(c.root() / kToast); },
         {"catalogue.json: toastUI_Url", "no template named 'UI_Toast'"}},
        {"toast template without its screen",
         [](const TempCopy& c) { EditRootComponent(c, kToast, "ToastUI", nullptr); },
         {"catalogue.json: toastUI_Url", "'UI_Toast' has no ToastUI on its root"}},
        {"toast without its message label",
         [](const TempCopy& c) {
             EditRootComponent(c, kToast, "ToastUI", [](auto& ui) { ui.erase("msg"); });
         },
         {"templates/ui/UI_Toast.json: ToastUI.msg", "is not bound"}},
        {"settings not bound",
         [](const TempCopy& c) {
             EditSceneComponent(c, "GameManager", "GameManager",
                                [](auto& manager) { manager.erase("settingUI"); });
         },
         {"scenes/Scene_Main.json: GameManager.settingUI", "is not bound"}},
        {"settings without the sound-off look",
         [](const TempCopy& c) {
             EditSceneComponent(c, "Canvas/SettingUI", "SettingUI",
                                [](auto& ui) { ui.erase("audioOffNode"); });
         },
         {"Canvas/SettingUI: SettingUI.audioOffNode", "is not bound"}},
        {"ad-unlock prompt bound to the settings",
         [](const TempCopy& c) {
             EditSceneComponent(c, "GameManager", "GameManager", [](auto& manager) {
                 manager["ADUnlockItemUI"] = "Canvas/SettingUI";
             });
         },
         {"GameManager.ADUnlockItemUI", "'Canvas/SettingUI' carries no ADUnlockItemUI"}},
        {"ad-unlock prompt without its watch button",
         [](const TempCopy& c) {
             EditSceneComponent(c, "Canvas/ADUnlockItemUI", "ADUnlockItemUI",
                                [](auto& ui) { ui.erase("btn"); });
         },
         {"Canvas/ADUnlockItemUI: ADUnlockItemUI.btn", "is not bound"}},
    };
    ExpectEachNamed(cases);
}

// A screen path resolves as the game's scene look-up does: through the first root of its name.
TEST(ContentValidatorScreens, AScreenPathGoesThroughTheFirstRootOfItsName) {
    TempCopy copy;
    nlohmann::json scene = copy.Read(kScene);
    // The extra root has a name and no children, and it goes after the shipped roots. A look-up
    // that took the last "Canvas" would find none of the screens below it and report them, so a
    // passing report shows that the first one is used.
    scene["roots"].push_back({{"name", "Canvas"}});
    copy.Write(kScene, scene);
    ContentReport report = Validator().ValidateFolder(copy.root());
    EXPECT_TRUE(report.ok()) << report.Text();
}

}  // namespace
