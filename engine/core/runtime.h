#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "engine/core/scene.h"

namespace engine {

// A small host that owns a scene and drives its frames: a fixed frame time for tests and
// reproducible runs, or real time with a frame limiter for the app.
class Runtime {
public:
    Runtime();
    ~Runtime();

    Scene& scene() { return *scene_; }

    // Runs `frames` frames of `frameSeconds` each.
    void RunFrames(int frames, float frameSeconds = 1.0f / 60.0f);
    // Runs frames of `frameSeconds` until `seconds` of unscaled time have passed.
    void RunSeconds(float seconds, float frameSeconds = 1.0f / 60.0f);
    // Runs in real time until `keepGoing` returns false or Stop is called; honours
    // Time::targetFrameRate (sleeping between frames) unless it is <= 0.
    void RunRealtime(const std::function<bool()>& keepGoing = nullptr);
    // Safe from any thread and from inside a frame.
    void Stop() { stopRequested_ = true; }
    bool stopRequested() const { return stopRequested_; }

private:
    std::unique_ptr<Scene> scene_;
    std::atomic<bool> stopRequested_{false};
};

}  // namespace engine
