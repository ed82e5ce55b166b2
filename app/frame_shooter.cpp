/*
 * Takes a screenshot by drawing one extra frame. Shoot() leaves a request in pending_, the overlay
 * callback answers it during the draw, and Shoot() then collects the result.
 */
#include "app/frame_shooter.h"

#include <climits>

#include "engine/core/scene.h"
#include "engine/render/renderer.h"

namespace app {

FrameShooter::FrameShooter(engine::Scene& scene)
    : scene_(scene), renderer_(scene.GetSystem<engine::Renderer>()) {
    // Last of all overlays, so the shot holds everything drawn.
    overlay_ = renderer_.AddOverlay(
        [this](engine::Canvas2D&) {
            // Ordinary frames carry no request, and a request already answered is not written a
            // second time.
            if (!pending_ || pending_->done) return;
            Pending& shot = *pending_;
            // While the renderer draws, a screenshot is written at once.
            shot.ok = renderer_.Screenshot(shot.path, &shot.error);
            shot.done = true;
        },
        INT_MAX);
}

FrameShooter::~FrameShooter() {
    renderer_.RemoveOverlay(overlay_);
}

bool FrameShooter::Shoot(const std::string& path, std::string& error) {
    if (!renderer_.isOpen()) {
        error = "no render target is open";
        return false;
    }
    pending_ = Pending{path};
    renderer_.RequestFrame();
    renderer_.Render(scene_);
    renderer_.PostRender(scene_);
    // Taken out and cleared before the result is examined, so no return below leaves a request for
    // a later frame.
    Pending shot = std::move(*pending_);
    pending_.reset();
    if (!shot.done) {
        error = "nothing was drawn";
        return false;
    }
    if (!shot.ok) error = shot.error;
    return shot.ok;
}

}  // namespace app
