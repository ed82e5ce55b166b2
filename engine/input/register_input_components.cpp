/*
 * Publishes the input types to the engine's type registry under string names, so templates can
 * refer to their fields by text. An enum and a plain record are registered first, then the two
 * components. The strings are what outside data matches against, so renaming a C++ member is
 * harmless while changing its string is not.
 */
#include "engine/input/register_input_components.h"

#include "engine/core/type_builder.h"
#include "engine/input/player_input_manager.h"

namespace engine {

void RegisterInputComponents() {
    RegisterEnum<InputActionType>("InputActionType",
                                  {{"Value", 0}, {"Button", 1}, {"PassThrough", 2}});
    RegisterRecord<InputActionDef>("InputActionDef")
        .Field("name", &InputActionDef::name)
        .Field("type", &InputActionDef::type)
        .Field("bindings", &InputActionDef::bindings)
        .Field("onAction", &InputActionDef::onAction)
        .Field("device", &InputActionDef::device);
    RegisterComponent<PlayerInput>("PlayerInput")
        .Field("actions", &PlayerInput::actions)
        .Field("playerIndex", &PlayerInput::playerIndex)
        .Field("device", &PlayerInput::device)
        .Field("onActionTriggered", &PlayerInput::onActionTriggered);
    // The join actions, the joined list and the next index are not registered, since they are
    // runtime state the manager builds itself. JoinPlayer is the one method callable by name.
    RegisterComponent<PlayerInputManager>("PlayerInputManager")
        .Field("playerTemplate", &PlayerInputManager::playerTemplate)
        .Field("joinBindings", &PlayerInputManager::joinBindings)
        .Field("maxPlayers", &PlayerInputManager::maxPlayers)
        .Field("onPlayerJoined", &PlayerInputManager::onPlayerJoined)
        .Field("onPlayerLeft", &PlayerInputManager::onPlayerLeft)
        .Method("JoinPlayer", &PlayerInputManager::JoinPlayer);
}

}  // namespace engine
