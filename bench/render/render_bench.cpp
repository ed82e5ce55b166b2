// Frame time of the offscreen renderer at 1280 x 720 with 2,000 sprites.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

namespace {

struct SpriteScene {
    Runtime runtime;
    Renderer* renderer = nullptr;

    // `textures` distinct images; `turn` rotates and scales each sprite.
    SpriteScene(int count, int textures, bool turn) {
        runtime.scene().MakeCurrent();
        renderer = &runtime.scene().GetSystem<Renderer>();
        renderer->OpenOffscreen(1280, 720);
        auto* camGo = runtime.scene().CreateGameObject("Main Camera");
        camGo->SetTag("MainCamera");
        camGo->transform()->SetPosition({0, 0, -10});
        camGo->AddComponent<Camera>()->orthographicSize = 5;
        std::vector<std::shared_ptr<Sprite>> sprites;
        for (int i = 0; i < textures; ++i) {
            // 0.8f * i is a float, so the division keeps its fraction: with 8 textures red climbs
            // from 0.2 to 0.9 while blue falls from 1.0 to 0.3, and no two textures share a
            // colour.
            const Color c(0.2f + 0.8f * i / textures, 0.5f, 1.0f - 0.8f * i / textures, 0.9f);
            sprites.push_back(Sprite::Create(Texture::Solid(48, 48, c), 100.0f));
        }
        // The fixed seed repeats the same layout in each run. The scenes with one and eight
        // textures share it, but turned sprites don't: rotation and scale draw from the same
        // generator, which shifts the positions from the second sprite on.
        Random random(42);
        for (int i = 0; i < count; ++i) {
            auto* go = runtime.scene().CreateGameObject("Sprite");
            go->transform()->SetPosition({random.Range(-8.5f, 8.5f), random.Range(-4.8f, 4.8f), 0});
            if (turn) {
                go->transform()->SetEulerAngles({0, 0, random.Range(0.0f, 360.0f)});
                const float s = random.Range(0.5f, 1.5f);
                go->transform()->SetLocalScale({s, s, 1});
            }
            auto* sr = go->AddComponent<SpriteRenderer>();
            // Textures repeat every 8 sprites and sorting orders every 5, so with 8 textures all
            // 40 pairs occur, 50 sprites each out of 2000.
            sr->sprite = sprites[i % textures];
            sr->sortingOrder = i % 5;
            sr->flipX = i % 2 == 0;
        }
        // Two frames run before timing starts, which keeps first-frame work out of the
        // measurement.
        runtime.RunFrames(2, 1.0f / 60.0f);
    }
};

void RunFrames(benchmark::State& state, SpriteScene& scene) {
    for (auto _ : state) scene.runtime.RunFrames(1, 1.0f / 60.0f);
    // The counters describe the last frame alone. The item count multiplies its drawables by the
    // number of timed frames, which fits because nothing here changes the scene between them.
    state.counters["drawCalls"] = scene.renderer->lastFrame().drawCalls;
    state.counters["sprites"] = scene.renderer->lastFrame().drawables;
    state.SetItemsProcessed(state.iterations() * scene.renderer->lastFrame().drawables);
}

void BM_Sprites2000OneTexture(benchmark::State& state) {
    SpriteScene scene(2000, 1, false);
    RunFrames(state, scene);
}

void BM_Sprites2000EightTextures(benchmark::State& state) {
    SpriteScene scene(2000, 8, false);
    RunFrames(state, scene);
}

void BM_Sprites2000TurnedAndScaled(benchmark::State& state) {
    SpriteScene scene(2000, 8, true);
    RunFrames(state, scene);
}

// The same scene without a target: the cost of everything but drawing.
void BM_Sprites2000NoTarget(benchmark::State& state) {
    SpriteScene scene(2000, 8, true);
    // The constructor has already opened the target and run its two frames, so only the timed
    // frames go without one.
    scene.renderer->Close();
    RunFrames(state, scene);
}

}  // namespace

BENCHMARK(BM_Sprites2000OneTexture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sprites2000EightTextures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sprites2000TurnedAndScaled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sprites2000NoTarget)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
