#include "game/core/main_scene.h"

#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "game/core/builtin_resources.h"
#include "game/core/game_const.h"
#include "game/core/game_layers.h"
#include "game/core/register_game_core.h"

namespace game {

bool LoadMainScene(engine::Scene& scene, std::string* error) {
    RegisterGameCoreComponents();
    GameLayers::InstallNames();
    std::string message;
    auto text = BuiltinResources::ReadText(GameConst::kMainSceneResource, &message);
    std::shared_ptr<engine::Template> tpl;
    if (text)
        tpl = engine::Template::Parse(std::string(GameConst::kMainSceneName), *text, &message);
    if (!tpl || !tpl->isScene()) {
        if (error) *error = message.empty() ? "the main scene is not a scene" : message;
        return false;
    }
    scene.MakeCurrent();
    return scene.LoadScene(std::move(tpl), error);
}

}  // namespace game
