#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/core/game_manager.h"
#include "game/core/game_set.h"
#include "game/core/map.h"
#include "game/ui/game_ui.h"

namespace game {

namespace {

// `value` within the markers' coordinate `axis`, for the markers there are.
float WithinMarkers(float value, const engine::Transform* low, const engine::Transform* high,
                    float engine::Vector3::*axis) {
    if (low && value < low->position().*axis) return low->position().*axis;
    if (high && value > high->position().*axis) return high->position().*axis;
    return value;
}

}  // namespace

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
        ReportMissing("map (the camera cannot pan before a map is built)");
        return;
    }
    if (!map->left || !map->right || !map->bottom || !map->top)
        ReportMissing(
            "bound marker on the current map (the camera pans unbounded where one is lacking)");
    engine::Transform* view = camera->transform();
    engine::Vector3 at = view->position();
    const float dt = engine::Time::deltaTime();
    at.x = WithinMarkers(at.x - dt * delta.x * 0.5f, map->left.get(), map->right.get(),
                         &engine::Vector3::x);
    at.y = WithinMarkers(at.y - dt * delta.y * 0.5f, map->bottom.get(), map->top.get(),
                         &engine::Vector3::y);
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
    if (!std::isfinite(size)) return;
    camera->orthographicSize = std::clamp(size, kLeastCamSize, kMostCamSize);
}

}  // namespace game
