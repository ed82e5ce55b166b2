/*
 * Each loop calls Scene::Frame until its own limit is reached or Stop has been called. The flag is
 * tested between frames, so a frame under way completes, and nothing here clears it, so later runs
 * return at once.
 */
#include "engine/core/runtime.h"

#include <chrono>
#include <thread>

namespace engine {

Runtime::Runtime() : scene_(std::make_unique<Scene>()) {}

Runtime::~Runtime() = default;

void Runtime::RunFrames(int frames, float frameSeconds) {
    for (int i = 0; i < frames && !stopRequested_; ++i) scene_->Frame(frameSeconds);
}

void Runtime::RunSeconds(float seconds, float frameSeconds) {
    if (frameSeconds <= 0) return;
    double elapsed = 0;
    // The tolerance keeps rounding in the sum from adding a frame: 1 s in steps of 0.25 s runs 4.
    while (elapsed + 1e-9 < seconds && !stopRequested_) {
        scene_->Frame(frameSeconds);
        elapsed += frameSeconds;
    }
}

void Runtime::RunRealtime(const std::function<bool()>& keepGoing) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!stopRequested_ && (!keepGoing || keepGoing())) {
        auto frameStart = Clock::now();
        float delta = std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        scene_->Frame(delta);
        int fps = scene_->clock().targetFrameRate;
        if (fps > 0) {
            auto budget = std::chrono::duration<double>(1.0 / fps);
            // Only the rest of the budget is slept: at 50 fps, a frame that took 5 ms sleeps 15
            // ms.
            auto spent = Clock::now() - frameStart;
            if (spent < budget)
                std::this_thread::sleep_for(
                    std::chrono::duration_cast<Clock::duration>(budget - spent));
        }
    }
}

}  // namespace engine
