#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Renderer;
class Scene;
}  // namespace engine

namespace app {

// Writes screenshots of the scene as it stands, with everything drawn over it (the UI, the ad
// overlay), in a window or headless, and says at once whether the file was written. Headless
// runs draw only the frames they need, so a shot draws one without running a frame.
class FrameShooter {
public:
    explicit FrameShooter(engine::Scene& scene);
    ~FrameShooter();
    FrameShooter(const FrameShooter&) = delete;
    FrameShooter& operator=(const FrameShooter&) = delete;

    // False with `error` when nothing could be drawn or the file could not be written.
    bool Shoot(const std::string& path, std::string& error);

private:
    struct Pending {
        std::string path;
        bool done = false;
        bool ok = false;
        std::string error;
    };

    engine::Scene& scene_;
    engine::Renderer& renderer_;
    // Removed by the destructor, so the overlay never outlives this.
    uint64_t overlay_ = 0;
    // The shot Shoot() asks the overlay for, while it draws.
    std::optional<Pending> pending_;
};

}  // namespace app
