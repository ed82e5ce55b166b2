/*
 * Builds a player's live input actions from their definitions and passes their callbacks on. Awake
 * builds, OnEnable and OnDisable switch the built actions, and SetActions runs the whole cycle
 * again, waiting until the next evaluation if an action is being raised.
 */
#include "engine/input/player_input.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace engine {

InputAction* PlayerInput::FindAction(const std::string& name) const {
    for (const auto& a : built_)
        if (a->name() == name) return a.get();
    return nullptr;
}

void PlayerInput::Awake() {
    built_.clear();
    for (size_t i = 0; i < actions.size(); ++i) {
        const InputActionDef& def = actions[i];
        // Skipped definitions make `built_` shorter than `actions`, so the two cannot share an
        // index. That is why `i` is captured below: if definition 1 is skipped, the second built
        // action raises `actions[2]`.
        if (def.device >= 0 && def.device != device) continue;
        auto action = std::make_unique<InputAction>(def.name, def.type);
        for (const std::string& path : def.bindings) {
            std::string error;
            if (!action->AddBinding(path, &error))
                Log::Error(Str("player input on '", gameObject()->name(), "': ", error));
        }
        for (auto* event : {&action->started, &action->performed, &action->canceled})
            event->AddListener(
                [this](const InputActionContext& c) { onActionTriggered.Invoke(c); });
        // By index: `actions` may be replaced (SetActions rebuilds these at the same time).
        action->raised.AddListener([this, i](const InputActionContext& c) {
            if (i < actions.size()) actions[i].onAction.Invoke(c);
        });
        built_.push_back(std::move(action));
    }
}

void PlayerInput::SetActions(std::vector<InputActionDef> defs) {
    if (InputAction::Raising()) {
        // The raising action may be one of ours, and its event one of `actions`: both must live
        // until the raise returns.
        const bool queued = pendingActions_.has_value();
        pendingActions_ = std::move(defs);
        // A second call before the next evaluation only swaps the waiting definitions, as the
        // callback is already queued. It holds a Ref because the component may be gone by then.
        if (!queued)
            InputAction::BeforeNextEvaluation([self = Ref<PlayerInput>(this)] {
                if (PlayerInput* p = self.get()) p->ApplyPendingActions();
            });
        return;
    }
    // Drops an older waiting set, which would otherwise replace this one later.
    pendingActions_.reset();
    Rebuild(std::move(defs));
}

void PlayerInput::ApplyPendingActions() {
    if (!pendingActions_) return;
    std::vector<InputActionDef> defs = std::move(*pendingActions_);
    pendingActions_.reset();
    Rebuild(std::move(defs));
}

void PlayerInput::Rebuild(std::vector<InputActionDef> defs) {
    // The old actions must be disabled before Awake destroys them.
    OnDisable();
    actions = std::move(defs);
    Awake();
    if (isActiveAndEnabled()) OnEnable();
}

void PlayerInput::OnEnable() {
    for (const auto& a : built_) a->Enable();
}

void PlayerInput::OnDisable() {
    for (const auto& a : built_) a->Disable();
}

}  // namespace engine
