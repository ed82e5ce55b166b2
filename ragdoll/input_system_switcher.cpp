#include "ragdoll/input_system_switcher.h"

namespace ragdoll {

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
