/*
 * Starts a scene either from the built-in resources or from the asset package. Both paths register
 * the component types and make the target scene current before the package is opened, and the
 * parsed template is handed to the scene last. A package that cannot be opened is only logged for
 * the main scene but ends the load of a package scene.
 */
#include "game/core/main_scene.h"

#include "engine/assets/asset_package.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "game/core/builtin_resources.h"
#include "game/core/game_const.h"
#include "game/core/game_layers.h"
#include "game/core/game_set.h"
#include "game/core/register_game_core.h"
#include "game/core/resource_manager.h"

namespace game {

bool LoadMainScene(engine::Scene& scene, std::string* error) {
    RegisterGameCoreComponents();
    GameLayers::InstallNames();
    std::string message;
    auto text = BuiltinResources::ReadText(GameConst::kMainSceneResource, &message);
    std::shared_ptr<engine::Template> tpl;
    if (text)
        tpl = engine::Template::Parse(std::string(GameConst::kMainSceneName), *text, &message);
    // A document can parse and still not be a scene; message is then empty and the fallback text
    // is reported.
    if (!tpl || !tpl->isScene()) {
        if (error) *error = message.empty() ? "the main scene is not a scene" : message;
        return false;
    }
    // Reached only with a usable scene template, so a bad resource leaves the current scene
    // unchanged.
    scene.MakeCurrent();
    // The scene's screens name their sprites, which come from the package: open it before the
    // scene is read. Without it the scene still loads, with its sprites missing.
    message.clear();
    if (!GameSet::instance().OpenPackage(&message))
        engine::Log::Error("main scene: cannot open the asset package (" + message +
                           "); the screens load without their sprites");
    return scene.LoadScene(std::move(tpl), error);
}

bool LoadPackageScene(engine::Scene& scene, const std::string& name, std::string* error) {
    RegisterGameCoreComponents();
    // Current first: the package's nested templates resolve in the current scene.
    scene.MakeCurrent();
    GameSet& set = GameSet::instance();
    std::string reason;
    if (!set.OpenPackage(&reason)) {
        if (error) *error = "cannot open the asset package: " + reason;
        return false;
    }
    std::shared_ptr<engine::Template> tpl;
    // With no ResourceManager instance tpl stays null, and the error below then depends only on
    // whether the package lists the name.
    if (ResourceManager* resources = ResourceManager::Instance())
        tpl = resources->LoadRes<engine::Template>(name);
    if (!tpl) {
        if (error)
            *error = set.assetPackage->Contains(name, engine::AssetType::Template)
                         ? "scene '" + name + "' of the asset package cannot be loaded"
                         : "no scene named '" + name + "' in the asset package";
        return false;
    }
    if (!scene.LoadScene(std::move(tpl), error)) {
        if (error) *error = "cannot start scene '" + name + "': " + *error;
        return false;
    }
    return true;
}

}  // namespace game
