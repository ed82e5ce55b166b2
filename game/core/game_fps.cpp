#include "game/core/game_fps.h"

#include "engine/core/time.h"

namespace game {

void GameFps::Update() {
    frames += 1;
    if (engine::Time::realtimeSinceStartup() > nextTime) {
        fps = static_cast<int>(frames * (1.0f / kSampleInterval));
        frames = 0;
        nextTime += kSampleInterval;
    }
}

}  // namespace game
