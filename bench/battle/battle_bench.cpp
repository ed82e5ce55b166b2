// A 10 v 10 battle of mixed cold and hot weapons on the shipped content, stepped without
// rendering; BM_BattleMixed adds one creature and one vehicle a side. Reports the whole game's time
// per physics step against the time spent inside the physics engine's own world step in the same
// run (`ratio`), and game seconds per wall second
// (`realtime`).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "bench/battle/battle_scenario.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world_2d.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPerSide = 10;
constexpr float kWarmupSeconds = 1.0f;
constexpr float kMeasuredSeconds = 10.0f;

// `withUnits`: one creature and one vehicle a side join the fighters.
void RunBattle(benchmark::State& state, bool withUnits) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    double gameSeconds = 0, wallSeconds = 0, solverSeconds = 0;
    long long steps = 0;
    for (auto _ : state) {
        game::scenario::BattleScenario battle(
            1, std::filesystem::path(BRAWLSAND_BINARY_DIR) / "assets");
        if (!battle.ok()) {
            state.SkipWithError(battle.error().c_str());
            return;
        }
        battle.PlaceMixed(kPerSide);
        if (withUnits) battle.PlaceCreatureAndVehicle(kPerSide, 3);
        if (!battle.ok()) {
            state.SkipWithError(battle.error().c_str());
            return;
        }
        battle.StartFight();
        battle.RunSeconds(kWarmupSeconds);
        engine::PhysicsWorld2D& world = battle.scene().GetSystem<engine::PhysicsWorld2D>();
        const double solverBefore = world.solverSeconds();
        const long long stepsBefore = world.solverSteps();
        const Clock::time_point start = Clock::now();
        battle.RunSeconds(kMeasuredSeconds);
        wallSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        solverSeconds += world.solverSeconds() - solverBefore;
        steps += world.solverSteps() - stepsBefore;
        gameSeconds += kMeasuredSeconds;
        if (battle.NonFinitePoses() > 0) {
            state.SkipWithError("a pose became NaN");
            return;
        }
    }
    state.counters["ratio"] = solverSeconds > 0 ? wallSeconds / solverSeconds : 0;
    state.counters["realtime"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["step_us"] = steps > 0 ? wallSeconds / static_cast<double>(steps) * 1e6 : 0;
    state.counters["solver_step_us"] =
        steps > 0 ? solverSeconds / static_cast<double>(steps) * 1e6 : 0;
}

void BM_Battle10v10(benchmark::State& state) {
    RunBattle(state, false);
}
void BM_BattleMixed(benchmark::State& state) {
    RunBattle(state, true);
}

BENCHMARK(BM_Battle10v10)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BattleMixed)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
