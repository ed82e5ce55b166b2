#pragma once

#include <memory>

#include "app/app_options.h"
#include "engine/core/runtime.h"

namespace engine {
class AssetPackage;
class LocalisationStore;
}  // namespace engine

namespace app {

// Wires the engine facilities, the publisher service and the game into one process and runs it,
// in a window or headless.
class GameApp {
public:
    explicit GameApp(AppOptions options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Returns the process exit code.
    int Run();

    engine::Runtime& runtime() { return runtime_; }

private:
    bool OpenDisplay();
    void InstallPublisher();
    bool LoadFirstScene();
    void RunLoop();

    AppOptions options_;
    engine::Runtime runtime_;
    bool windowed_ = false;
    std::unique_ptr<engine::LocalisationStore> localisation_;
    std::unique_ptr<engine::AssetPackage> package_;
};

}  // namespace app
