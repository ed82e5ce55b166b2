/*
 * Fills the engine's type registry with the types that the game's templates name. Engine component
 * groups go in first, then the catalogue records, then the game's own components with the fields
 * and methods they expose by name. Both scene loaders run this before they parse or load anything,
 * so the types are known by the time a template is read.
 */
#include "game/core/register_game_core.h"

#include "engine/anim/anim_components.h"
#include "engine/audio/audio_components.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component_registry.h"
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
#include "game/core/game_over_screen.h"
#include "game/core/game_screen.h"
#include "game/core/map.h"
#include "game/core/matter.h"
#include "game/core/resource_manager.h"
#include "game/core/screen.h"
#include "game/core/side_member.h"
#include "game/core/teach_screen.h"
#include "game/core/toast_screen.h"
#include "game/core/unlock_screen.h"

namespace game {

void RegisterGameCoreComponents() {
    using engine::RegisterComponent;
    // Runs again at each scene load; there is no guard here, so each registration has to accept
    // being repeated with the same type and name.
    engine::RegisterAudioComponents();
    engine::RegisterAnimComponents();
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterUiComponents();
    RegisterMatterRecords();
    // The quoted names are what templates use. They are separate from the C++ members, so a
    // renamed member must keep its text.
    RegisterComponent<Map>("Map")
        .Field("left", &Map::left)
        .Field("right", &Map::right)
        .Field("top", &Map::top)
        .Field("bottom", &Map::bottom)
        .Field("touchCenter", &Map::touchCenter);
    RegisterComponent<AutoDestroy>("AutoDestroy").Field("time", &AutoDestroy::time);
    // Call and Done are reachable by name, so a search for direct C++ calls does not show every
    // use.
    RegisterComponent<aniState>("aniState")
        .Field("ani", &aniState::ani)
        .Field("anitor", &aniState::anitor)
        .Method("Call", &aniState::Call)
        .Method("Done", &aniState::Done);
    RegisterComponent<GameFps>("GameFps");
    RegisterComponent<ResourceManager>("ResourceManager");
    RegisterComponent<AudioManager>("AudioManager").Field("source", &AudioManager::source);
    // The interfaces are named, not made: a reference that finds none says which one it wanted.
    using engine::ComponentRegistry;
    // A new screen interface needs its line here, or a failed reference to it cannot be reported
    // by name.
    ComponentRegistry::Add("IScreen", typeid(IScreen));
    ComponentRegistry::Add("IGameScreen", typeid(IGameScreen));
    ComponentRegistry::Add("IGameOverScreen", typeid(IGameOverScreen));
    ComponentRegistry::Add("ITeachScreen", typeid(ITeachScreen));
    ComponentRegistry::Add("IToastScreen", typeid(IToastScreen));
    ComponentRegistry::Add("IUnlockScreen", typeid(IUnlockScreen));
    ComponentRegistry::Add("ISideMember", typeid(ISideMember));
    // These fields are the scene's wiring: one left out here cannot be set from the template and
    // keeps its default.
    RegisterComponent<GameManager>("GameManager")
        .Field("mainPageUI", &GameManager::mainPageUI)
        .Field("settingUI", &GameManager::settingUI)
        .Field("gameOverUI", &GameManager::gameOverUI)
        .Field("teachUI", &GameManager::teachUI)
        .Field("ADUnlockItemUI", &GameManager::ADUnlockItemUI)
        .Field("gameUI", &GameManager::gameUI)
        .Field("BGM", &GameManager::BGM)
        .Field("mainCam", &GameManager::mainCam)
        .Field("mapNode", &GameManager::mapNode)
        .Field("nowMap", &GameManager::nowMap)
        .Field("TopUINode", &GameManager::TopUINode)
        .Field("CG", &GameManager::CG);
}

}  // namespace game
