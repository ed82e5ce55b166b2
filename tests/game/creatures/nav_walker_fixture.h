#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_library.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/quaternion.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_system.h"
#include "game/core/game_const.h"
#include "game/creatures/gaitstride_nav_mesh_agent.h"
#include "game/creatures/ground_plane.h"
#include "game/modules/all_components.h"

namespace game::test {

// Walkers on a real navigation mesh in a headless scene: a 20 x 20 floor (x and z from 0 to 20)
// with a 4 x 12 block standing in its middle (x 8 to 12, z 4 to 16), so that the way from the left
// half to the right half goes round one end of the block. The walkers' animator walks them by root
// motion: its Walk clip moves the object forward at kWalkSpeed units a second times the locomotion
// value.
class NavWalkerFixture : public ::testing::Test {
protected:
    static constexpr float kWalkSpeed = 3.0f;
    static constexpr const char* kController = "TestNavWalker";

    void SetUp() override {
        RegisterAllComponents();
        engine::AnimationLibrary::Register("TestNavWalker_Walk",
                                           R"({"length": 1, "loop": true,
            "rootMotion": {"velocity": [0, 0, 3]}})");
        engine::AnimationLibrary::Register(kController, R"({
            "parameters": [{"name": "Locomotion", "type": "float"}],
            "defaultState": "Walk",
            "states": [{"name": "Walk", "clip": "TestNavWalker_Walk",
                        "speedParameter": "Locomotion"}]})");
        runtime = std::make_unique<engine::Runtime>();
        engine::NavMeshGeometry geometry;
        geometry.AddFieldRect({0, 0, 20, 20});
        geometry.AddFieldObstacle({8, 4, 4, 12}, 2);
        std::string error;
        mesh = engine::NavMesh::Build(geometry, {}, &error);
        ASSERT_TRUE(mesh) << error;
        scene().GetSystem<engine::NavMeshSystem>().SetNavMesh(mesh);
    }
    void TearDown() override {
        runtime.reset();
        engine::AnimationLibrary::Clear();
    }

    engine::Scene& scene() { return runtime->scene(); }

    // A walker standing at `at` facing +z: animator (by default the walking one), path agent, then
    // the steering component.
    GaitstrideNavMeshAgent* MakeWalker(const engine::Vector3& at, float stoppingDistance = 0.1f,
                                       const char* controller = kController) {
        engine::GameObject* go = scene().CreateGameObject("Walker");
        go->transform()->SetPosition(at);
        engine::Animator* animator = go->AddComponent<engine::Animator>();
        EXPECT_TRUE(animator->SetController(controller));
        engine::NavMeshAgent* nav = go->AddComponent<engine::NavMeshAgent>();
        nav->stoppingDistance = stoppingDistance;
        nav->angularSpeed = 360;
        return go->AddComponent<GaitstrideNavMeshAgent>();
    }

    void Frames(int n, float dt = kDt) { runtime->RunFrames(n, dt); }

    // Runs frames until `done` holds or `seconds` pass; true when it held.
    template <class Done>
    bool RunUntil(Done done, float seconds, float dt = kDt) {
        for (int i = 0; i * dt < seconds; ++i) {
            if (done()) return true;
            Frames(1, dt);
        }
        return done();
    }

    // Puts the walker at `at` (on the ground) facing `facing`, as its root motion would.
    static void Place(GaitstrideNavMeshAgent* walker, const engine::Vector3& at,
                      const engine::Vector3& facing = engine::Vector3::Forward()) {
        walker->transform()->SetPositionAndRotation(
            at, engine::Quaternion::LookRotation(facing.Normalized(), engine::Vector3::Up()));
    }

    static float Ground(const engine::Vector3& a, const engine::Vector3& b) {
        return GroundDistance(a, b);
    }

    // A callback that records what it hears.
    struct Heard {
        std::vector<bool> calls;
        GaitstrideNavMeshAgent::StopCallback Callback() {
            return [this](bool result) { calls.push_back(result); };
        }
    };

    static constexpr float kDt = 1.0f / 60;

    std::unique_ptr<engine::Runtime> runtime;
    std::shared_ptr<engine::NavMesh> mesh;
};

}  // namespace game::test
