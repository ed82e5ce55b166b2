#pragma once

#include "engine/core/ref.h"
#include "publisher/native_ad_area.h"

namespace engine {
class Camera;
}

namespace publisher {

// A scene camera as the native-ad call's projector, for a UI rectangle that lives in the world
// rather than on a screen-overlay canvas. The camera is held weakly: once it is gone, world points
// are taken as screen points, as with no camera at all.
class CameraScreenProjector : public ScreenProjector {
public:
    explicit CameraScreenProjector(engine::Camera* camera);

    engine::Camera* camera() const { return camera_.get(); }
    engine::Vector2 WorldToScreenPoint(const engine::Vector3& world) const override;

private:
    engine::Ref<engine::Camera> camera_;
};

}  // namespace publisher
