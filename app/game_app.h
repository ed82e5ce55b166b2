#pragma once

#include <memory>
#include <optional>

#include "app/app_options.h"
#include "app/event_log_file.h"
#include "app/frame_shooter.h"
#include "app/script_parser.h"
#include "app/script_runner.h"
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

    // Returns the process exit code: 0, 1 when the run failed (a script's check or target, a
    // check the run ended before, a screenshot, the events file), 2 when its script or events
    // file is unusable at start.
    int Run();

    engine::Runtime& runtime() { return runtime_; }

private:
    bool OpenDisplay();
    void InstallPublisher();
    void UseGameSaveStore();
    void ReleasePublisher();
    bool LoadFirstScene();
    // Reads the script and opens the events file; false (reported) when either is unusable.
    bool PrepareRunFiles();
    void InstallEventSink();
    void RunLoop();
    // Whether the run goes on into another frame.
    bool KeepGoing();
    // The result of what the run was asked to do beyond running (script, events, screenshot).
    int Finish();

    AppOptions options_;
    // A scene other than the game's keeps the kit's counters in the game's save store; both
    // outlive the scene.
    std::unique_ptr<engine::SaveStore> store_;
    std::unique_ptr<publisher::SaveStorePrefs> kitPrefs_;
    engine::Runtime runtime_;
    bool windowed_ = false;
    std::unique_ptr<engine::LocalisationStore> localisation_;
    std::optional<Script> script_;
    std::unique_ptr<EventLogFile> events_;
    // Both draw through the scene's renderer: declared after the runtime, they are destroyed
    // before its scene.
    std::unique_ptr<FrameShooter> shooter_;
    std::unique_ptr<ScriptRunner> runner_;
    // Frames run and unscaled seconds passed by the fixed-step loop.
    long framesRun_ = 0;
    double secondsRun_ = 0;
};

}  // namespace app
