#include "ragdoll/follow_mouse.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace ragdoll {

void FollowMouse::OnMouseMove(const engine::InputActionContext& context) {
    pointerPosition_ = context.ReadValue();
}

bool FollowMouse::GetMouseInput(engine::Vector2& out) const {
    if (useNewInputSystem) {
        out = pointerPosition_;
        return true;
    }
    try {
        out = engine::Input::mousePosition();
        return true;
    } catch (const engine::InputPollingDisabled&) {
        // Polling is off in this build; the input-system switcher moves us to the action path.
        return false;
    }
}

void FollowMouse::Update() {
    engine::Vector2 pointer;
    if (!GetMouseInput(pointer)) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;  // nothing maps the screen into the world yet
    transform()->SetPosition(camera->ScreenToWorldPoint({pointer.x, pointer.y, 0}));
}

}  // namespace ragdoll
