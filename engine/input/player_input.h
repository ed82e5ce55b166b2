#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/input/input_action.h"

namespace engine {

// One action of a player's input, as templates describe it.
struct InputActionDef {
    std::string name;
    InputActionType type = InputActionType::Value;
    std::vector<std::string> bindings;
    // Raised on the action's started, performed and canceled, after the action's own listeners.
    Event<const InputActionContext&> onAction;
    // -1: every player has this action; otherwise only the player who joined with that binding.
    int device = -1;
};

// A player's own set of input actions, made from `actions` when the component wakes and enabled
// while it is (an action for another device is left out). Each callback of any action is also
// raised on `onActionTriggered`.
class PlayerInput : public Component {
public:
    // Read when the component wakes; change them only through SetActions (the built actions
    // raise each one's `onAction` by its place in this list).
    std::vector<InputActionDef> actions;
    int playerIndex = 0;
    // Which join binding of the manager brought this player in; 0 for one that joined no manager.
    int device = 0;
    Event<const InputActionContext&> onActionTriggered;

    // Null when there is no action of that name.
    InputAction* FindAction(const std::string& name) const;
    // Replaces the actions (rebuilt, enabled while the component is). Called from an action
    // callback, the old actions run to the end of this frame and the new ones are built at the
    // start of the next input phase (the last call wins).
    void SetActions(std::vector<InputActionDef> defs);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Rebuild(std::vector<InputActionDef> defs);
    void ApplyPendingActions();

    std::vector<std::unique_ptr<InputAction>> built_;
    std::optional<std::vector<InputActionDef>> pendingActions_;
};

}  // namespace engine
