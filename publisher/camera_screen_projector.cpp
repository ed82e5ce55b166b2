#include "publisher/camera_screen_projector.h"

#include "engine/render/camera.h"

namespace publisher {

CameraScreenProjector::CameraScreenProjector(engine::Camera* camera) : camera_(camera) {}

engine::Vector2 CameraScreenProjector::WorldToScreenPoint(const engine::Vector3& world) const {
    engine::Camera* camera = camera_.get();
    if (!camera) return {world.x, world.y};
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

}  // namespace publisher
