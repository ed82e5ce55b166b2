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
#include "ragdoll/ragdoll_components.h"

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
    ragdoll::RegisterRagdollComponents();
    game::RegisterGameCoreComponents();
    game::GameLayers::InstallNames();
}

const std::vector<std::string>& PendingComponentTypes() {
    static const std::vector<std::string> types = {
        // Fighters, limbs, equipment and pick-ups.
        "People", "People_Toilet", "Body", "Shield", "DropItem", "Weapon_F", "Weapon_Cold",
        "Weapon_Fire", "Weapon_Hot", "Weapon_Hot_ShutNum", "Shell", "Shell_Arrow", "Shell_Boom",
        "Shell_Rock", "Shell_RPG", "Boom", "Boom_Gas", "Boom_Fly", "Boom_OnBody", "FlyBag",
        // Creatures and vehicles.
        "Animal", "Animal_Dragon", "Animal_ArrowCar", "Animal_ArrowCarShootMore", "Animal_RockCar",
        "Animal_Tank", "MoTo",
        // Screens and widgets.
        "UI", "GameUI", "MainPageUI", "SettingUI", "ToastUI", "GameOverUI", "TeachUI",
        "ADUnlockItemUI", "DropItemUI", "MapItemUI", "LangIma"};
    return types;
}

}  // namespace tools
