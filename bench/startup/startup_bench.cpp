#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/store/save_store.h"
#include "game/core/builtin_resources.h"
#include "game/core/game_const.h"
#include "game/core/game_set.h"
#include "game/core/main_scene.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// One process start-up: the first scene, the catalogue, the package (read, deciphered, verified,
// mounted), the languages, the user data (an in-memory store) and the first frame.
void StartOnce() {
    game::GameSet::ResetInstance();
    auto store = engine::SaveStore::OpenInMemory();
    engine::SaveStore::SetCurrent(store.get());
    {
        engine::Runtime runtime;
        if (!game::LoadMainScene(runtime.scene())) std::abort();
        runtime.RunFrames(1);
    }
    game::GameSet::ResetInstance();
    engine::SaveStore::SetCurrent(nullptr);
}

// Reading the same built-in resources' bytes and nothing else.
void ReadOnce() {
    for (std::string_view name :
         {game::GameConst::kMainSceneResource, game::GameConst::kCatalogueResource,
          game::GameConst::kPackageResource}) {
        auto bytes = game::BuiltinResources::ReadBytes(name);
        if (!bytes) std::abort();
        benchmark::DoNotOptimize(bytes->data());
    }
}

// Start-up against the raw read of its files; the ratio is what start-up adds.
void BM_StartUpVersusRawRead(benchmark::State& state) {
    game::BuiltinResources::SetFolder(std::filesystem::path(BRAWLSAND_BINARY_DIR) / "assets");
    engine::AudioSystem::UseRecording();
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    double startup = 0, raw = 0;
    for (auto _ : state) {
        Clock::time_point t0 = Clock::now();
        StartOnce();
        startup += Seconds(t0);
        Clock::time_point t1 = Clock::now();
        ReadOnce();
        raw += Seconds(t1);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["startup_ms"] = startup / n * 1e3;
    state.counters["raw_read_ms"] = raw / n * 1e3;
    state.counters["ratio"] = raw > 0 ? startup / raw : 0;
}

BENCHMARK(BM_StartUpVersusRawRead)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
