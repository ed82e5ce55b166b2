#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace game {

// On-screen frame-rate counter: samples twice a second of real time and shows the value in black,
// 40 pixels high, at the screen's top right.
class GameFps : public engine::Component {
public:
    static constexpr float kSampleInterval = 0.5f;
    static constexpr int kFontSize = 40;

    float nextTime = 0.5f;  // real time of the next sample
    int fps = 0;            // the value shown
    float frames = 0;       // frames since the last sample

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t overlay_ = 0;
    bool hasOverlay_ = false;
};

}  // namespace game
