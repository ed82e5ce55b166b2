#include "ragdoll/follow_mouse.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "ragdoll/input_polling.h"

namespace ragdoll {

void FollowMouse::OnMouseMove(const engine::InputActionContext& context) {
    pointerPosition_ = context.ReadValue();
}

bool FollowMouse::GetMouseInput(engine::Vector2& out) const {
    if (useNewInputSystem) {
        out = pointerPosition_;
        return true;
    }
    // While polling is off in this build the input-system switcher moves us to the action path;
    // until then the object stays where it is rather than jump to the screen's corner.
    if (!engine::Input::pollingEnabled()) return false;
    out = InputPolling::MousePosition();
    return true;
}

void FollowMouse::Update() {
    engine::Vector2 pointer;
    if (!GetMouseInput(pointer)) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;  // nothing maps the screen into the world yet
    transform()->SetPosition(camera->ScreenToWorldPoint({pointer.x, pointer.y, 0}));
}

}  // namespace ragdoll
