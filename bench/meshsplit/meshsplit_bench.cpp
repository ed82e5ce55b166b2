// Time of one plane cut, with the cut faces closed, of a closed UV sphere of 2,000 triangles
// (40 slices x 26 stacks) and of 20,000 triangles (100 slices x 101 stacks), through a real scene:
// each cut takes a fresh object, made and started outside the timed part. BM_CutRatio times both
// sizes in the same run and reports the 20k cut's time over the 2k cut's (`ratio`). The counters
// `negTriangles` and `posTriangles` give the triangles of each half (cap included).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "meshsplit/meshsplit_components.h"
#include "meshsplit/split_object.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kPi = 3.14159265358979f;

// A closed unit sphere: one vertex per pole, no seam copies. 2 x slices x (stacks - 1) triangles.
std::shared_ptr<Mesh> UvSphere(int slices, int stacks) {
    auto mesh = std::make_shared<Mesh>();
    const auto add = [&](const Vector3& p, const Vector2& uv, float phi) {
        mesh->vertices.push_back(p);
        mesh->normals.push_back(p);
        mesh->uv.push_back(uv);
        mesh->tangents.emplace_back(-std::sin(phi), 0.0f, std::cos(phi), 1.0f);
    };
    add({0, 1, 0}, {0.5f, 1}, 0);
    for (int s = 1; s < stacks; ++s) {
        const float theta = kPi * static_cast<float>(s) / static_cast<float>(stacks);
        for (int l = 0; l < slices; ++l) {
            const float phi = 2 * kPi * static_cast<float>(l) / static_cast<float>(slices);
            add({std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)},
                {static_cast<float>(l) / slices, 1 - static_cast<float>(s) / stacks}, phi);
        }
    }
    add({0, -1, 0}, {0.5f, 0}, 0);
    const int south = static_cast<int>(mesh->vertices.size()) - 1;
    const auto ring = [slices](int s, int l) { return 1 + (s - 1) * slices + (l % slices); };
    for (int l = 0; l < slices; ++l) {
        // Counter-clockwise seen from outside.
        mesh->triangles.insert(mesh->triangles.end(), {0, ring(1, l + 1), ring(1, l)});
        for (int s = 1; s + 1 < stacks; ++s) {
            const int a = ring(s, l), b = ring(s, l + 1), c = ring(s + 1, l + 1),
                      d = ring(s + 1, l);
            mesh->triangles.insert(mesh->triangles.end(), {a, b, c, a, c, d});
        }
        mesh->triangles.insert(mesh->triangles.end(),
                               {south, ring(stacks - 1, l), ring(stacks - 1, l + 1)});
    }
    mesh->RecalculateBounds();
    return mesh;
}

struct CutScene {
    Runtime runtime;
    std::shared_ptr<Mesh> sphere;
    int negTriangles = 0;
    int posTriangles = 0;

    CutScene(int slices, int stacks) : sphere(UvSphere(slices, stacks)) {
        Log::SetMinimumLevel(LogLevel::Error);
        meshsplit::RegisterMeshSplitComponents();
        runtime.scene().MakeCurrent();
    }

    // A fresh started object, the previous pieces gone.
    meshsplit::SplitObject* Prepare() {
        for (auto* piece : runtime.scene().FindObjectsOfType<meshsplit::SplitObject>())
            runtime.scene().Destroy(piece->gameObject());
        GameObject* go = runtime.scene().CreateGameObject("Sphere");
        go->AddComponent<MeshFilter>()->mesh = sphere;
        go->AddComponent<MeshRenderer>();
        go->AddComponent<MeshCollider>();
        auto* object = go->AddComponent<meshsplit::SplitObject>();
        runtime.RunFrames(1);
        return object;
    }

    // A slanted plane through the centre, clear of the rings and slices.
    bool Cut(meshsplit::SplitObject* object) {
        const auto pieces = object->Split(Plane(Vector3(0.2f, 1, 0.1f).Normalized(), 0.013f));
        if (pieces.size() != 2 || !pieces[0] || !pieces[1]) return false;
        negTriangles =
            static_cast<int>(pieces[0]->GetComponent<MeshFilter>()->mesh->triangles.size() / 3);
        posTriangles =
            static_cast<int>(pieces[1]->GetComponent<MeshFilter>()->mesh->triangles.size() / 3);
        return true;
    }
};

void BM_CutSphere(benchmark::State& state) {
    CutScene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        meshsplit::SplitObject* object = scene.Prepare();
        state.ResumeTiming();
        if (!scene.Cut(object)) {
            state.SkipWithError("the cut made no pieces");
            return;
        }
    }
    state.counters["triangles"] = static_cast<double>(scene.sphere->triangles.size() / 3);
    state.counters["negTriangles"] = scene.negTriangles;
    state.counters["posTriangles"] = scene.posTriangles;
}

void BM_CutRatio(benchmark::State& state) {
    CutScene small(40, 26);
    CutScene large(100, 101);
    double smallSeconds = 0, largeSeconds = 0;
    for (auto _ : state) {
        double iteration = 0;
        for (CutScene* scene : {&small, &large}) {
            scene->runtime.scene().MakeCurrent();
            meshsplit::SplitObject* object = scene->Prepare();
            const Clock::time_point start = Clock::now();
            const bool ok = scene->Cut(object);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            if (!ok) {
                state.SkipWithError("the cut made no pieces");
                return;
            }
            (scene == &small ? smallSeconds : largeSeconds) += seconds;
            iteration += seconds;
        }
        state.SetIterationTime(iteration);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cut2k_ms"] = smallSeconds / n * 1e3;
    state.counters["cut20k_ms"] = largeSeconds / n * 1e3;
    state.counters["ratio"] = smallSeconds > 0 ? largeSeconds / smallSeconds : 0;
}

}  // namespace

BENCHMARK(BM_CutSphere)->Args({40, 26})->Args({100, 101})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutRatio)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
