#pragma once

#include "engine/core/component.h"

namespace game {

// On-screen frame-rate counter: samples twice a second of real time.
class GameFps : public engine::Component {
public:
    static constexpr float kSampleInterval = 0.5f;

    float nextTime = 0.5f;  // real time of the next sample
    int fps = 0;            // the value shown
    float frames = 0;       // frames since the last sample

    void Update() override;
};

}  // namespace game
