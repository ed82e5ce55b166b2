/*
 * Finds what lies under the mouse pointer by casting a ray from the main camera through it.
 */
#include "game/creatures/pointer_hit.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace game {

std::optional<engine::RaycastHit> PointerHit(float reach) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Vector2 pointer = engine::Input::mousePosition();
    engine::RaycastHit hit;
    // An empty result covers both a missing camera and no hit within reach.
    if (!engine::Physics::Raycast(camera->ScreenPointToRay({pointer.x, pointer.y, 0}), hit, reach,
                                  engine::LayerMask::All()))
        return std::nullopt;
    return hit;
}

}  // namespace game
