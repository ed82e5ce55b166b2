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

constexpr const char* kScene = "scenes/Scene_Main.json";
constexpr const char* kDropItem = "templates/ui/UI_DropItem.json";
constexpr const char* kMapItem = "templates/ui/UI_MapItem.json";

// The scene object at `path` (its first part a root's name), through the first object of each
// name, as the game and the validator look it up.
nlohmann::json& SceneObject(nlohmann::json& scene, const std::string& path) {
    nlohmann::json* node = nullptr;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        nlohmann::json& list = node ? (*node)["children"] : scene["roots"];
        nlohmann::json* next = nullptr;
        for (nlohmann::json& child : list)
            if (child["name"] == part) {
                next = &child;
                break;
            }
        if (!next) {
            ADD_FAILURE() << "no " << path;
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
    EditComponent(SceneObject(scene, path), type, edit);
    copy.Write(kScene, scene);
}

TEST(ContentValidatorScreens, UnboundScreensAndItemTemplatesAreNamed) {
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
    };
    ExpectEachNamed(cases);
}

// A screen path resolves as the game's scene look-up does: through the first root of its name.
TEST(ContentValidatorScreens, AScreenPathGoesThroughTheFirstRootOfItsName) {
    TempCopy copy;
    nlohmann::json scene = copy.Read(kScene);
    scene["roots"].push_back({{"name", "Canvas"}});
    copy.Write(kScene, scene);
    ContentReport report = Validator().ValidateFolder(copy.root());
    EXPECT_TRUE(report.ok()) << report.Text();
}

// The toast template belongs to the toast screen: pending while that type is still to be built,
// required once it is off the pending list.
TEST(ContentValidatorScreens, TheToastTemplateIsRequiredOnceItsScreenIsNoLongerPending) {
    TempCopy copy;
    fs::remove(copy.root() / "templates/ui/UI_Toast.json");
    const std::string where = "catalogue.json: toastUI_Url";

    std::vector<std::string> built = tools::PendingComponentTypes();
    std::erase(built, "ToastUI");
    ContentReport required = tools::ContentValidator(tools::RegisterContentComponents, built)
                                 .ValidateFolder(copy.root());
    EXPECT_FALSE(required.ok());
    EXPECT_TRUE(required.Mentions("no template named 'UI_Toast'")) << required.Text();

    ContentReport pending = Validator().ValidateFolder(copy.root());
    if (engine::ComponentRegistry::Find("ToastUI"))
        GTEST_SKIP() << "ToastUI is built: its template is required, which the first half checks";
    EXPECT_TRUE(pending.ok()) << pending.Text();
    bool toastPending = false;
    for (const ContentIssue& issue : pending.issues)
        toastPending |= issue.severity == ContentIssue::Severity::Pending && issue.where == where;
    EXPECT_TRUE(toastPending) << pending.Text();
}

}  // namespace
