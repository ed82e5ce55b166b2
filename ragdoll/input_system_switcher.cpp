#include "ragdoll/input_system_switcher.h"

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace ragdoll {

void InputSystemSwitcher::Awake() {
    if (UseNewInputSystem) return;
    try {
        engine::Input::GetKeyDown(engine::KeyCode::T);
    } catch (const engine::InputPollingDisabled& e) {
        engine::Log::Error(e.what());
        engine::Log::Warning(kPollingUnavailableNotice);
        UseNewInputSystem = true;
        Switch();
    }
}

void InputSystemSwitcher::Update() {
    Switch();
}

void InputSystemSwitcher::Switch() {
    if (UseNewInputSystem == appliedUseNewInputSystem_) return;
    // Recorded per implementer: with none in the scene yet, the search runs again next frame.
    for (IInputSystem* input : Find<IInputSystem>()) {
        input->SetUseNewInputSystem(UseNewInputSystem);
        appliedUseNewInputSystem_ = UseNewInputSystem;
    }
}

}  // namespace ragdoll
