#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "game/core/game_layers.h"
#include "game/core/register_game_core.h"
#include "game_fixture.h"
#include "stand_in_screens.h"

namespace game::test {

// The screen fields of GameManager and the stand-in that the test scene puts under the canvas for
// each, in an object named after the field.
struct ScreenSlot {
    const char* field;
    const char* type;
};
inline constexpr ScreenSlot kScreens[] = {
    {"mainPageUI", "StandInScreen"},           {"settingUI", "StandInScreen"},
    {"gameOverUI", "StandInGameOverScreen"},   {"teachUI", "StandInTeachScreen"},
    {"ADUnlockItemUI", "StandInUnlockScreen"}, {"gameUI", "StandInGameScreen"}};

// What HideAllUI hides, in its order.
inline const std::vector<std::string> kHiddenInOrder = {"mainPageUI", "gameUI", "settingUI",
                                                        "gameOverUI"};

// A headless game whose first scene is the shipped main scene with stand-in screens.
class ScreenSceneFixture : public GameFixture {
protected:
    // The shipped main scene with the stand-in screens under its canvas in place of its own
    // screens, bound by path the way the scene binds its screens; `unbound` screens are there but
    // not referenced.
    static nlohmann::json SceneWithScreens(const std::set<std::string>& unbound = {}) {
        std::string error;
        auto text = BuiltinResources::ReadText(GameConst::kMainSceneResource, &error);
        EXPECT_TRUE(text) << error;
        nlohmann::json scene = nlohmann::json::parse(text.value_or("{}"));
        // The scene's own screens, by the paths its GameManager binds.
        std::set<std::string> shipped;
        for (nlohmann::json& root : scene["roots"]) {
            if (root["name"] != "GameManager") continue;
            for (nlohmann::json& component : root["components"]) {
                if (component["type"] != "GameManager") continue;
                for (const ScreenSlot& slot : kScreens) {
                    if (component.contains(slot.field))
                        shipped.insert(component[slot.field].get<std::string>());
                    if (unbound.count(slot.field))
                        component.erase(slot.field);
                    else
                        component[slot.field] = std::string("Canvas/") + slot.field;
                }
            }
        }
        for (nlohmann::json& root : scene["roots"]) {
            if (root["name"] != "Canvas") continue;
            nlohmann::json children = nlohmann::json::array();
            for (nlohmann::json& child : root["children"])
                if (!shipped.count("Canvas/" + child["name"].get<std::string>()))
                    children.push_back(std::move(child));
            for (const ScreenSlot& slot : kScreens)
                children.push_back({{"name", slot.field},
                                    {"layer", "UI"},
                                    {"components", {{{"type", slot.type}}}}});
            root["children"] = std::move(children);
        }
        return scene;
    }

    // Loads `scene` as the first scene and runs its first frame (the scene start).
    bool StartScene(nlohmann::json scene, std::string* error = nullptr) {
        RegisterGameCoreComponents();
        GameLayers::InstallNames();
        RegisterStandIns();
        ScreenCalls().clear();
        auto tpl =
            engine::Template::FromJson(std::string(GameConst::kMainSceneName), std::move(scene));
        runtime->scene().MakeCurrent();
        if (!runtime->scene().LoadScene(tpl, error)) return false;
        runtime->RunFrames(1);
        return true;
    }

    GameManager& Manager() { return *Set().gameManager; }
    engine::GameObject* ScreenObject(const std::string& field) {
        return runtime->scene().Find("Canvas/" + field);
    }
    static std::vector<std::string> Calls(const std::vector<std::string>& screens,
                                          const std::string& call) {
        std::vector<std::string> calls;
        for (const std::string& screen : screens) calls.push_back(screen + "." + call);
        return calls;
    }
};

}  // namespace game::test
