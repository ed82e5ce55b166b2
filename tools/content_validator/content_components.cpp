#include "tools/content_validator/content_components.h"

#include "engine/anim/anim_components.h"
#include "engine/audio/audio_components.h"
#include "engine/input/register_input_components.h"
#include "engine/nav/register_nav_components.h"
#include "engine/physics/register_physics_components.h"
#include "engine/render/register_render_components.h"
#include "engine/ui/ui_components.h"
#include "game/core/game_layers.h"
#include "game/core/register_game_core.h"
#include "publisher/publisher_components.h"
#include "publisher/sim/sim_components.h"

namespace tools {

void RegisterContentComponents() {
    engine::RegisterRenderComponents();
    engine::RegisterInputComponents();
    engine::RegisterAudioComponents();
    engine::RegisterAnimComponents();
    engine::RegisterNavComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterUiComponents();
    publisher::RegisterPublisherComponents();
    publisher::sim::RegisterPublisherSimComponents();
    game::RegisterGameCoreComponents();
    game::GameLayers::InstallNames();
}

}  // namespace tools
