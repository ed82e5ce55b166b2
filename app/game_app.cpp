#include "app/game_app.h"

#include <cstdio>

#include "app/ad_overlay_view.h"
#include "app/browser_opener.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input_system.h"
#include "engine/render/renderer.h"
#include "engine/store/localisation_store.h"
#include "engine/store/save_store.h"
#include "engine/store/user_data_folder.h"
#include "game/core/game_events.h"
#include "game/core/main_scene.h"
#include "game/core/splash_screen.h"
#include "game/modules/all_components.h"
#include "publisher/mvz_native_interface.h"
#include "publisher/mvz_prefs.h"
#include "publisher/save_store_prefs.h"
#include "publisher/sim/sim_ad_overlay.h"
#include "publisher/sim/sim_publisher_service.h"
#include "publisher/sim/sim_settings.h"
#include "ragdoll/input_system_switcher.h"

namespace app {

namespace {
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
}  // namespace

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {}

GameApp::~GameApp() {
    // The sink reaches the runner and the file, which go before the scene: events of its
    // teardown are not recorded.
    if (events_ || runner_) game::GameEvents::SetSink({});
    ReleasePublisher();
    engine::AudioSystem::Shutdown();
}

bool GameApp::OpenDisplay() {
    engine::Scene& scene = runtime_.scene();
    auto& renderer = scene.GetSystem<engine::Renderer>();
    std::string error;
    if (!options_.headless) {
        engine::WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        if (renderer.OpenWindow(settings, &error)) {
            windowed_ = true;
            return true;
        }
        engine::Log::Warning(engine::Str("cannot open a window (", error, "); running headless"));
    }
    if (!renderer.OpenOffscreen(kWidth, kHeight, &error)) {
        engine::Log::Error(engine::Str("cannot open an offscreen target: ", error));
        return false;
    }
    // Headless runs draw only the frames something asks for (screenshots).
    renderer.SetDrawEveryFrame(false);
    return true;
}

void GameApp::InstallPublisher() {
    publisher::sim::SimSettings settings;
    if (auto outcome = publisher::sim::ParseSimAdOutcome(options_.ads))
        settings.adOutcome = *outcome;
    publisher::sim::SimPublisherService::Install(settings);
    engine::Scene& scene = runtime_.scene();
    publisher::sim::SimAdOverlay* overlay = publisher::sim::SimAdOverlay::Create(scene);
    engine::Ref<publisher::sim::SimAdOverlay> overlayRef(overlay);
    // Drawn above everything the game draws.
    scene.GetSystem<engine::Renderer>().AddOverlay(
        [overlayRef](engine::Canvas2D& canvas) {
            if (auto* o = overlayRef.get()) DrawAdOverlay(*o, canvas);
        },
        1000);
    auto& input = scene.GetSystem<engine::InputSystem>();
    input.onFocusChanged.AddListener([](bool focused) {
        if (auto service = publisher::sim::SimPublisherService::Installed())
            service->SetWindowFocus(focused);
    });
}

void GameApp::UseGameSaveStore() {
    std::string error;
    store_ = engine::SaveStore::OpenDefault(&error);
    if (!store_) {
        engine::Log::Error(
            engine::Str("no save store (", error, "): the kit's counters are kept in memory only"));
        return;
    }
    engine::SaveStore::SetCurrent(store_.get());
    kitPrefs_ = std::make_unique<publisher::SaveStorePrefs>(store_.get());
    publisher::MVZPrefs::SetCurrent(kitPrefs_.get());
}

// The simulated service calls back from a thread of its own, into the dispatcher's queues and the
// log, which live until the process ends. The service, and the bridge that holds it, go first, so
// no callback can outlive them; the thread is joined here.
void GameApp::ReleasePublisher() {
    publisher::MVZNativeInterface::SetInstance(nullptr);
    publisher::sim::SimPublisherService::Uninstall();
    if (windowed_) BrowserOpener::Uninstall();
    if (kitPrefs_ && &publisher::MVZPrefs::Current() == kitPrefs_.get())
        publisher::MVZPrefs::SetCurrent(nullptr);
    if (store_ && engine::SaveStore::Current() == store_.get())
        engine::SaveStore::SetCurrent(nullptr);
}

bool GameApp::PrepareRunFiles() {
    std::string error;
    if (!options_.scriptFile.empty()) {
        script_ = LoadScript(options_.scriptFile, error);
        if (!script_) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return false;
        }
    }
    if (!options_.eventsFile.empty()) {
        events_ = EventLogFile::Open(options_.eventsFile, error);
        if (!events_) {
            std::fprintf(stderr, "brawlsand: %s\n", error.c_str());
            return false;
        }
    }
    return true;
}

void GameApp::InstallEventSink() {
    if (!events_ && !runner_) return;
    game::GameEvents::SetSink([this](const game::GameEvents::Record& record) {
        if (events_) events_->Write(record);
        if (runner_) runner_->OnEvent(record);
    });
}

int GameApp::Run() {
    // A script or events file that cannot be used stops the run before anything starts.
    if (!PrepareRunFiles()) return 2;
    if (!options_.dataDir.empty()) engine::SetUserDataFolderOverride(options_.dataDir);
    // Every random choice of the battle draws from this one source.
    engine::Random::Global().SetSeed(options_.seed.value_or(kDefaultSeed));
    game::RegisterAllComponents();
    // Every kit component copies the choice when it is created, so it is made before any scene.
    ragdoll::InputSystemSwitcher::UseNewInputSystem = options_.input == "actions";
    game::SkipSplash::Register();
    game::SplashScreen::RunBeforeSplashHooks();

    if (!OpenDisplay()) return 1;
    engine::Scene& scene = runtime_.scene();
    auto& input = scene.GetSystem<engine::InputSystem>();
    input.onQuit.AddListener([this] { runtime_.Stop(); });
    if (windowed_) {
        std::string error;
        if (!engine::AudioSystem::UseMixer(&error))
            engine::Log::Warning(engine::Str("no sound: ", error));
        BrowserOpener::Install();
    }
    if (!options_.screenshotFile.empty()) shooter_ = std::make_unique<FrameShooter>(scene);
    if (script_) runner_ = std::make_unique<ScriptRunner>(scene, std::move(*script_));
    // Before the scene loads, so its start is recorded too.
    InstallEventSink();
    InstallPublisher();
    if (!options_.scene.empty()) UseGameSaveStore();
    if (!LoadFirstScene()) return 1;
    RunLoop();
    std::printf("brawlsand: ran %lld frames%s\n",
                static_cast<long long>(engine::Time::frameCount()), windowed_ ? "" : " headless");
    return Finish();
}

int GameApp::Finish() {
    int code = 0;
    if (shooter_) {
        std::string error;
        if (shooter_->Shoot(options_.screenshotFile, error)) {
            std::printf("brawlsand: screenshot %s\n", options_.screenshotFile.c_str());
        } else {
            std::fprintf(stderr, "brawlsand: screenshot '%s' failed: %s\n",
                         options_.screenshotFile.c_str(), error.c_str());
            code = 1;
        }
    }
    if (runner_) {
        switch (runner_->state()) {
            case ScriptRunner::State::Failed:
                std::fflush(stdout);
                std::fprintf(stderr, "%s\n", runner_->failure().c_str());
                code = 1;
                break;
            case ScriptRunner::State::Running:
                engine::Log::Warning(engine::Str("the run ended before its script did, at ",
                                                 options_.scriptFile, ":", runner_->currentLine()));
                // A check that never ran has not passed.
                if (const int line = runner_->firstUnplayedCheck()) {
                    std::fflush(stdout);
                    std::fprintf(stderr, "%s:%d: the run ended before this check was played\n",
                                 options_.scriptFile.c_str(), line);
                    code = 1;
                }
                break;
            case ScriptRunner::State::Finished:
            case ScriptRunner::State::Quit:
                break;
        }
    }
    // A log with events missing is no record of the run.
    if (events_ && !events_->good()) code = 1;
    return code;
}

bool GameApp::LoadFirstScene() {
    engine::Scene& scene = runtime_.scene();
    std::string error;
    if (options_.scene.empty()) {
        localisation_ = std::make_unique<engine::LocalisationStore>();
        engine::LocalisationStore::SetCurrent(localisation_.get());
        if (!game::LoadMainScene(scene, &error)) {
            engine::Log::Error(engine::Str("cannot start the game: ", error));
            return false;
        }
        if (!options_.language.empty() && !localisation_->SetLanguage(options_.language))
            engine::Log::Warning(engine::Str("language '", options_.language, "' is not shipped"));
        return true;
    }
    // Another scene of the game's package, such as the kit's demo screen.
    if (!game::LoadPackageScene(scene, options_.scene, &error)) {
        engine::Log::Error(error);
        return false;
    }
    return true;
}

void GameApp::RunLoop() {
    if (options_.fixedDt || !windowed_) {
        const float dt = options_.fixedDt.value_or(1.0f / 60.0f);
        engine::Scene& scene = runtime_.scene();
        while (!runtime_.stopRequested() && KeepGoing()) {
            scene.Frame(dt);
            ++framesRun_;
            secondsRun_ += dt;
        }
        return;
    }
    engine::Time::SetTargetFrameRate(60);
    runtime_.RunRealtime([this] { return KeepGoing(); });
}

bool GameApp::KeepGoing() {
    const bool fixed = options_.fixedDt || !windowed_;
    const long frames = fixed ? framesRun_ : static_cast<long>(engine::Time::frameCount());
    const double seconds = fixed ? secondsRun_ : engine::Time::unscaledTime();
    const bool bounded = options_.frames || options_.seconds;
    if (options_.frames) {
        if (frames >= *options_.frames) return false;
    } else if (options_.seconds) {
        if (seconds + 1e-9 >= *options_.seconds) return false;
    } else if (fixed && !runner_) {
        // A fixed-step run (headless, or in a window with --fixed-dt) without a script or a
        // length plays ten seconds.
        if (seconds + 1e-9 >= 10) return false;
    }
    if (runner_ && !runner_->BeforeFrame()) {
        // A script that has played out leaves the length to --frames or --seconds.
        return bounded && runner_->state() == ScriptRunner::State::Finished;
    }
    return true;
}

}  // namespace app
