/*
 * Pans and zooms the main camera for the touch layer's gestures. Both handlers disarm tapArmed
 * before anything else, so a gesture cancels the pending tap even when the camera cannot move.
 * CamMove also needs a current map to clamp against, while CamScale needs only the camera.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/core/game_manager.h"
#include "game/core/game_set.h"
#include "game/core/map.h"
#include "game/ui/game_ui.h"

namespace game {

void GameUI::CamMove(engine::Vector2 delta) {
    tapArmed = false;
    GameManager* manager = GameSet::instance().gameManager.get();
    engine::Camera* camera = manager ? manager->mainCam.get() : nullptr;
    if (!camera) {
        ReportMissing("GameManager.mainCam (the camera cannot pan)");
        return;
    }
    Map* map = manager->nowMap.get();
    if (!map) {
        if (!panWithoutMapReported_)
            engine::Log::Warning("in-game screen: the camera cannot pan before a map is built");
        panWithoutMapReported_ = true;
        return;
    }
    panWithoutMapReported_ = false;
    if ((!map->left || !map->right || !map->bottom || !map->top) &&
        markerGapReported_.get() != map) {
        markerGapReported_.Reset(map);
        engine::Log::Warning(engine::Str("map '", map->gameObject()->name(),
                                         "': a bound marker is missing; the camera pans "
                                         "unbounded on that side"));
    }
    engine::Transform* view = camera->transform();
    engine::Vector3 at = view->position();
    const float dt = engine::Time::deltaTime();
    // With a 0.02 s frame, a finger moving 100 pixels right shifts the camera 1 unit left, so the
    // scene follows the finger.
    at.x -= dt * delta.x * 0.5f;
    at.y -= dt * delta.y * 0.5f;
    at = map->ClampInside(at);
    // A step that is still not finite after the clamp is dropped whole, leaving the camera where
    // it was.
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) return;
    view->SetPosition(at);
}

void GameUI::CamScale(float ratio) {
    tapArmed = false;
    if (!std::isfinite(ratio) || ratio <= 0) return;
    GameManager* manager = GameSet::instance().gameManager.get();
    engine::Camera* camera = manager ? manager->mainCam.get() : nullptr;
    if (!camera) {
        ReportMissing("GameManager.mainCam (the camera cannot zoom)");
        return;
    }
    const float size = camera->orthographicSize / ratio;
    // A tiny positive ratio can overflow the quotient to infinity, which the clamp would turn into
    // the widest view. Ordinary values are clamped: size 8 with ratio 2 gives 4, with ratio 4 it
    // gives 2 and is raised to 3.
    if (!std::isfinite(size)) return;
    camera->orthographicSize = std::clamp(size, kLeastCamSize, kMostCamSize);
}

}  // namespace game
