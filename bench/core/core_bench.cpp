// Object churn: create, update and destroy 10,000 objects with three components each.
#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"

using namespace engine;

namespace {

constexpr int kObjects = 10000;

struct Mover : Component {
    float x = 0;
    void Update() override { x += Time::deltaTime(); }
};
struct Spinner : Component {
    float angle = 0;
    void FixedUpdate() override { angle += 1; }
};
struct Counter : Component {
    int frames = 0;
    void LateUpdate() override { ++frames; }
};

void Populate(Scene& scene) {
    for (int i = 0; i < kObjects; ++i) {
        GameObject* go = scene.CreateGameObject("o");
        go->AddComponent<Mover>();
        go->AddComponent<Spinner>();
        go->AddComponent<Counter>();
    }
}

// Time per object for one full cycle: create, one frame, destroy (deferred, then collected).
void BM_CreateUpdateDestroy(benchmark::State& state) {
    Runtime runtime;
    Scene& scene = runtime.scene();
    for (auto _ : state) {
        Populate(scene);
        scene.Frame(0.02f);
        for (Transform* root : std::vector<Transform*>(scene.roots()))
            scene.Destroy(root->gameObject());
        scene.Frame(0.02f);
    }
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(kObjects) * state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CreateUpdateDestroy)->Unit(benchmark::kMillisecond);

// Time per object per frame for a steady scene (one fixed step per frame).
void BM_SteadyFrame(benchmark::State& state) {
    Runtime runtime;
    Populate(runtime.scene());
    runtime.RunFrames(2, 0.02f);
    for (auto _ : state) runtime.scene().Frame(0.02f);
    state.counters["ns_per_object_frame"] =
        benchmark::Counter(static_cast<double>(kObjects) * state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
