#pragma once

#include <memory>

#include "app/app_options.h"
#include "engine/core/runtime.h"

namespace engine {
class LocalisationStore;
class SaveStore;
}  // namespace engine

namespace publisher {
class SaveStorePrefs;
}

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
    void UseGameSaveStore();
    void ReleasePublisher();
    bool LoadFirstScene();
    void RunLoop();

    AppOptions options_;
    // A scene other than the game's keeps the kit's counters in the game's save store; both
    // outlive the scene.
    std::unique_ptr<engine::SaveStore> store_;
    std::unique_ptr<publisher::SaveStorePrefs> kitPrefs_;
    engine::Runtime runtime_;
    bool windowed_ = false;
    std::unique_ptr<engine::LocalisationStore> localisation_;
};

}  // namespace app
