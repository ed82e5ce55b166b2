// The animator phase: 200 animators, each driving 12 float fields (4 limbs x 3) through smooth
// curves, with a walk/idle state machine and one event per loop.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/anim_components.h"
#include "engine/anim/animation_library.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_system.h"
#include "engine/core/runtime.h"
#include "engine/core/type_builder.h"

using namespace engine;

namespace {

// Measures what animators add to a scene frame and what one curve costs. Each benchmark calls
// Setup to register component types, clips and the controller, then Populate to build the
// fighters, and runs 30 frames before its timed loop. The pieces meet by name: curve paths match
// the limb objects, curve fields the registered Joint fields, and the clip event the registered
// Step method. Subtracting the frame time without animators from the one with them gives the
// animators' share.
constexpr int kAnimators = 200;
constexpr int kLimbs = 4;
constexpr float kFrame = 1.0f / 60.0f;

struct Joint : Component {
    float target = 0;
    float drive = 0;
    float lift = 0;
};

struct Feet : Component {
    int steps = 0;
    void Step() { ++steps; }
};

// Builds the clip as JSON text, one curve per limb and field, 12 in all. Each curve starts and
// ends at 0, so the loop joins without a jump.
std::string WalkClip(float scale) {
    std::string curves;
    for (int limb = 0; limb < kLimbs; ++limb) {
        for (const char* field : {"target", "drive", "lift"}) {
            // The comma goes before every curve but the first, so the array has no trailing comma.
            if (!curves.empty()) curves += ",";
            // The swing grows with the limb: scale 20 gives peaks of 20, 40, 60 and 80, scale 2
            // gives 2, 4, 6 and 8.
            const float a = scale * (limb + 1);
            curves += Str(R"({"path": "Limb)", limb, R"(", "type": "Joint", "field": ")", field,
                          R"(", "interpolation": "smooth", "keys": [[0, 0], [0.25, )", a,
                          "], [0.5, 0], [0.75, ", -a, "], [1, 0]]}");
        }
    }
    return Str(R"({"length": 1, "loop": true, "curves": [)", curves,
               R"(], "events": [{"time": 0.5, "function": "Step"}]})");
}

// Runs at the start of each benchmark function, which the library may call several times while it
// settles the iteration count, so the same names are registered again with the same contents.
void Setup() {
    RegisterComponent<Joint>("Joint")
        .Field("target", &Joint::target)
        .Field("drive", &Joint::drive)
        .Field("lift", &Joint::lift);
    RegisterComponent<Feet>("Feet").Method("Step", &Feet::Step);
    RegisterAnimComponents();
    AnimationLibrary::Register("BenchWalk", WalkClip(20));
    AnimationLibrary::Register("BenchIdle", WalkClip(2));
    AnimationLibrary::Register("BenchFighter",
                               R"({"parameters": [{"name": "walk", "type": "float"}],
        "defaultState": "Idle",
        "states": [
            {"name": "Idle", "clip": "BenchIdle", "transitions": [
                {"to": "Walk", "duration": 0.1, "conditions": [{"parameter": "walk", "mode": "Greater", "threshold": 0.5}]}]},
            {"name": "Walk", "clip": "BenchWalk", "transitions": [
                {"to": "Idle", "duration": 0.1, "conditions": [{"parameter": "walk", "mode": "Less", "threshold": 0.5}]}]}]})");
}

// 200 fighters with their limbs; with `animate`, an animator on each (half of them walking).
void Populate(Scene& scene, bool animate) {
    for (int i = 0; i < kAnimators; ++i) {
        GameObject* root = scene.CreateGameObject("Fighter");
        root->AddComponent<Feet>();
        // The names Limb0 to Limb3 must stay equal to the curve paths written by WalkClip.
        for (int limb = 0; limb < kLimbs; ++limb)
            scene.CreateGameObject(Str("Limb", limb), root->transform())->AddComponent<Joint>();
        if (!animate) continue;
        auto* animator = root->AddComponent<Animator>();
        animator->SetController(std::string("BenchFighter"));
        // Odd fighters get 1, above the 0.5 threshold for Walk; even ones get 0 and have no reason
        // to leave Idle.
        animator->SetFloat("walk", i % 2 ? 1.0f : 0.0f);
    }
}

// A whole frame of the scene with the 200 animators.
void BM_FrameWithAnimators(benchmark::State& state) {
    Setup();
    Runtime runtime;
    Populate(runtime.scene(), true);
    // Half a second of game time passes untimed, so the odd fighters can leave Idle before
    // measuring starts.
    runtime.RunFrames(30, kFrame);
    for (auto _ : state) runtime.scene().Frame(kFrame);
}
BENCHMARK(BM_FrameWithAnimators)->Unit(benchmark::kMicrosecond);

// The same objects without animators: the rest of the frame.
void BM_FrameWithoutAnimators(benchmark::State& state) {
    Setup();
    Runtime runtime;
    Populate(runtime.scene(), false);
    runtime.RunFrames(30, kFrame);
    for (auto _ : state) runtime.scene().Frame(kFrame);
}
BENCHMARK(BM_FrameWithoutAnimators)->Unit(benchmark::kMicrosecond);

// The animator phase alone: 200 animators x 12 curves evaluated once.
void BM_AnimatorPhase(benchmark::State& state) {
    Setup();
    Runtime runtime;
    Scene& scene = runtime.scene();
    Populate(scene, true);
    runtime.RunFrames(30, kFrame);
    AnimatorSystem& system = scene.GetSystem<AnimatorSystem>();
    for (auto _ : state) system.Animators(scene);
    // Rate and invert together give time per curve, in seconds: one iteration counts 200 x 4 x 3 =
    // 2400 curves, so 240 us per iteration comes out as 1e-7, or 100 ns.
    state.counters["ns_per_curve"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kAnimators * kLimbs * 3,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AnimatorPhase)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
