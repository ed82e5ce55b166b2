#include "game/core/register_game_core.h"

#include "engine/anim/anim_components.h"
#include "engine/audio/audio_components.h"
#include "engine/audio/audio_source.h"
#include "engine/core/type_builder.h"
#include "engine/physics/register_physics_components.h"
#include "engine/render/camera.h"
#include "engine/render/register_render_components.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_components.h"
#include "game/core/ani_state.h"
#include "game/core/audio_manager.h"
#include "game/core/auto_destroy.h"
#include "game/core/game_fps.h"
#include "game/core/game_manager.h"
#include "game/core/map.h"
#include "game/core/matter.h"
#include "game/core/resource_manager.h"

namespace game {

void RegisterGameCoreComponents() {
    using engine::RegisterComponent;
    engine::RegisterAudioComponents();
    engine::RegisterAnimComponents();
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterUiComponents();
    RegisterMatterRecords();
    RegisterComponent<Map>("Map")
        .Field("left", &Map::left)
        .Field("right", &Map::right)
        .Field("top", &Map::top)
        .Field("bottom", &Map::bottom)
        .Field("touchCenter", &Map::touchCenter);
    RegisterComponent<AutoDestroy>("AutoDestroy").Field("time", &AutoDestroy::time);
    RegisterComponent<aniState>("aniState")
        .Field("ani", &aniState::ani)
        .Field("anitor", &aniState::anitor)
        .Method("Call", &aniState::Call)
        .Method("Done", &aniState::Done);
    RegisterComponent<GameFps>("GameFps");
    RegisterComponent<ResourceManager>("ResourceManager");
    RegisterComponent<AudioManager>("AudioManager").Field("source", &AudioManager::source);
    RegisterComponent<GameManager>("GameManager")
        .Field("BGM", &GameManager::BGM)
        .Field("mainCam", &GameManager::mainCam)
        .Field("mapNode", &GameManager::mapNode)
        .Field("nowMap", &GameManager::nowMap)
        .Field("TopUINode", &GameManager::TopUINode)
        .Field("CG", &GameManager::CG);
}

}  // namespace game
