/*
 * Update counts frames and refreshes the value twice a second, while an overlay callback
 * registered with the renderer draws the latest value.
 */
#include "game/core/game_fps.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/canvas2d.h"
#include "engine/render/renderer.h"

namespace game {

void GameFps::Update() {
    frames += 1;
    // Frames in half a second are doubled: 30 counted frames show as 60.
    if (engine::Time::realtimeSinceStartup() > nextTime) {
        fps = static_cast<int>(frames * (1.0f / kSampleInterval));
        frames = 0;
        nextTime += kSampleInterval;
    }
}

}  // namespace game

namespace game {

void GameFps::OnEnable() {
    // The callback belongs to the renderer, so it holds a checked reference and draws nothing once
    // the counter is gone.
    engine::Ref<GameFps> self(this);
    overlay_ = scene()->GetSystem<engine::Renderer>().AddOverlay([self](engine::Canvas2D& canvas) {
        GameFps* counter = self.get();
        if (!counter) return;
        engine::TextStyle style;
        style.size = kFontSize;
        style.color = engine::Color::Black();
        // A 200 x 200 box whose top-left corner is 60 pixels left of the top-right corner.
        const float width = static_cast<float>(canvas.width());
        const float height = static_cast<float>(canvas.height());
        canvas.DrawText(std::to_string(counter->fps),
                        engine::Rect(width - 60, height - 200, 200, 200), style);
    });
    hasOverlay_ = true;
}

void GameFps::OnDisable() {
    if (!hasOverlay_) return;
    // The renderer may be absent by now; there is then nothing to unregister from.
    if (auto* renderer = scene()->FindSystem<engine::Renderer>()) renderer->RemoveOverlay(overlay_);
    hasOverlay_ = false;
}

}  // namespace game
