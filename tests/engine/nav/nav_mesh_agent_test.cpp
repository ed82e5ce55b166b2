/*
 * Drives a NavMeshAgent frame by frame over a field with a block in the middle and checks where it
 * goes. The fixture hands the mesh to the scene's NavMeshSystem first; a test then creates an
 * agent, gives it a destination and runs frames through the Runtime. Two positions matter
 * throughout: that of the transform and the agent's own nextPosition. They agree while
 * updatePosition is on, and the caller has to keep them together once it is off.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_system.h"
#include "engine/nav/register_nav_components.h"
#include "nav_test_scene.h"

using namespace engine;

namespace {

class NavMeshAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        mesh = BuildField();
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs without a
        // mesh.
        ASSERT_TRUE(mesh);
        scene().GetSystem<NavMeshSystem>().SetNavMesh(mesh);
    }
    Scene& scene() { return runtime.scene(); }
    // The position is set before the component is added, so the agent starts out at `at`.
    NavMeshAgent* MakeAgent(const Vector3& at) {
        GameObject* go = scene().CreateGameObject("walker");
        go->transform()->SetPosition(at);
        return go->AddComponent<NavMeshAgent>();
    }
    // Runs until the agent has arrived (or `seconds` pass); returns the frames run.
    int RunUntilArrived(NavMeshAgent* agent, float seconds, float dt = 1.0f / 60) {
        int frames = 0;
        // Running out of time is not reported, so a caller has to check afterwards where the agent
        // ended up. An agent that has already arrived gives 0 frames.
        while (!agent->arrived() && frames * dt < seconds) {
            runtime.RunFrames(1, dt);
            ++frames;
        }
        return frames;
    }

    Runtime runtime;
    std::shared_ptr<NavMesh> mesh;
};

TEST_F(NavMeshAgentTest, WalksAroundTheObstacleAndStopsWithinStoppingDistance) {
    NavMeshAgent* agent = MakeAgent({2, 0, 10});
    agent->speed = 4;
    agent->stoppingDistance = 0.5f;
    ASSERT_TRUE(agent->SetDestination({18, 0, 10}));
    // The path is there as soon as SetDestination returns, before a frame has run.
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(Vector3::Distance(agent->destination(), {18, 0, 10}), 0, 0.05f);
    const auto corners = agent->pathCorners();
    // Start, at least one bend and the goal; a straight line would have two corners.
    ASSERT_GE(corners.size(), 3u);
    // Read before the walk, since the remaining distance shrinks on the way. The straight line is
    // 16 units, so a path round the block must be longer.
    const float planned = agent->remainingDistance();
    EXPECT_GT(planned, 16.0f);

    Transform* t = agent->transform();
    Vector3 last = t->position();
    const float dt = 1.0f / 60;
    int frames = 0;
    while (!agent->arrived() && frames < 60 * 20) {
        runtime.RunFrames(1, dt);
        ++frames;
        const Vector3 now = t->position();
        EXPECT_FALSE(InBlock(now, 0.3f)) << now.x << ", " << now.z;
        // No frame may carry the agent farther than its speed allows, here 4 / 60 or about 0.067
        // units. A jump across a corner would show up here.
        EXPECT_LE(Vector3::Distance(now, last), agent->speed * dt + 1e-3f);
        last = now;
    }
    ASSERT_TRUE(agent->arrived());
    // Measured on the ground plane, so a small height difference of the mesh does not count.
    const float left = std::hypot(t->position().x - 18, t->position().z - 10);
    EXPECT_LE(left, 0.5f + 0.01f);
    EXPECT_GE(left, 0.5f - 0.05f);  // stops short instead of walking to the end
    EXPECT_NEAR(agent->remainingDistance(), 0.5f, 0.01f);
    EXPECT_EQ(agent->velocity(), Vector3::Zero());
    EXPECT_EQ(t->position(), agent->nextPosition());
    // About path length over speed, plus the time to speed up and brake.
    EXPECT_GT(frames * dt, (planned - 0.5f) / agent->speed);
    // With a path of 18 units the walk would take (18 - 0.5) / 4 = 4.375 seconds at full speed,
    // and may take up to 2 seconds more.
    EXPECT_LT(frames * dt, (planned - 0.5f) / agent->speed + 2);
    // An agent that has arrived stays exactly where it is, without drifting or creeping closer.
    runtime.RunFrames(30, dt);
    EXPECT_EQ(t->position(), last);
}

TEST_F(NavMeshAgentTest, TurnsToFaceWhereItWalksAtItsAngularSpeed) {
    NavMeshAgent* agent = MakeAgent({2, 0, 2});
    agent->angularSpeed = 90;
    ASSERT_TRUE(agent->SetDestination({2, 0, 18}));  // straight along +z: already facing it
    runtime.RunFrames(10);
    EXPECT_LT(Vector3::Angle(agent->transform()->forward(), Vector3::Forward()), 0.5f);
    // The goal has the agent's current z, so the new heading is exactly +x, a quarter turn away
    // from where it faces.
    ASSERT_TRUE(agent->SetDestination({7, 0, agent->transform()->position().z}));  // turn to +x
    runtime.RunFrames(30);  // half a second at 90 degrees a second
    EXPECT_NEAR(Vector3::Angle(agent->transform()->forward(), Vector3::Forward()), 45, 2);
    // The 45 degrees still missing need another 30 frames; the rest is slack.
    runtime.RunFrames(60);
    EXPECT_LT(Vector3::Angle(agent->transform()->forward(), Vector3::Right()), 0.5f);

    agent->updateRotation = false;
    // Compared exactly below: with updateRotation off the walk back must not touch the rotation at
    // all.
    const Quaternion held = agent->transform()->rotation();
    ASSERT_TRUE(agent->SetDestination({2, 0, 2}));
    runtime.RunFrames(30);
    EXPECT_EQ(agent->transform()->rotation(), held);
}

TEST_F(NavMeshAgentTest, WarpMovesOntoTheMeshAndDropsThePath) {
    NavMeshAgent* agent = MakeAgent({2, 0, 10});
    ASSERT_TRUE(agent->SetDestination({18, 0, 10}));
    runtime.RunFrames(5);
    // The target is half a unit above the ground, and the agent is set down on the mesh below it.
    EXPECT_TRUE(agent->Warp({15, 0.5f, 3}));
    EXPECT_NEAR(Vector3::Distance(agent->transform()->position(), {15, 0, 3}), 0, 0.15f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->velocity(), Vector3::Zero());
    // More frames show that the dropped path is not taken up again.
    runtime.RunFrames(5);
    EXPECT_NEAR(Vector3::Distance(agent->transform()->position(), {15, 0, 3}), 0, 0.15f);
    // A refused warp must leave the agent where it was, and still able to plan, as the last line
    // of the test checks.
    const Vector3 before = agent->transform()->position();
    EXPECT_FALSE(agent->Warp({50, 0, 50}));
    EXPECT_FALSE(agent->Warp({10, 0, 10}));  // inside the block
    EXPECT_EQ(agent->transform()->position(), before);
    EXPECT_TRUE(agent->SetDestination({15, 0, 17}));
}

TEST_F(NavMeshAgentTest, UpdatePositionOffLeavesTheTransformAlone) {
    NavMeshAgent* agent = MakeAgent({2, 0, 2});
    agent->updatePosition = false;
    agent->updateRotation = false;
    ASSERT_TRUE(agent->SetDestination({2, 0, 18}));
    runtime.RunFrames(60);
    // The agent walks in its own simulation meanwhile, which shows in nextPosition and velocity.
    EXPECT_EQ(agent->transform()->position(), Vector3(2, 0, 2));
    EXPECT_GT(agent->nextPosition().z, 4);
    EXPECT_GT(agent->velocity().z, 0);
    // The caller moves the object (root movement) and tells the agent where it is.
    agent->transform()->SetPosition({2, 0, 3});
    // Tells the agent its place without writing to the transform.
    agent->SetNextPosition(agent->transform()->position());
    EXPECT_NEAR(agent->nextPosition().z, 3, 1e-3f);
    EXPECT_EQ(agent->transform()->position(), Vector3(2, 0, 3));
    // With updatePosition off even a warp moves the agent's own position and leaves the object to
    // the caller.
    EXPECT_TRUE(agent->Warp({5, 0, 5}));
    EXPECT_EQ(agent->transform()->position(), Vector3(2, 0, 3));
    EXPECT_NEAR(agent->nextPosition().x, 5, 0.05f);
}

// A caller walking its own line round the block's end passes the first corner wide; told where it
// is, the agent plans on from there and steers for the next corner instead of back to the first.
TEST_F(NavMeshAgentTest, CallerPassingACornerWideSteersForTheNextOne) {
    NavMeshAgent* agent = MakeAgent({2, 0, 8});
    agent->updatePosition = false;
    agent->updateRotation = false;
    ASSERT_TRUE(agent->SetDestination({18, 0, 8}));
    const std::vector<Vector3> before = agent->pathCorners();
    // Start, two bends below the block and the goal.
    ASSERT_EQ(before.size(), 4u) << "round the block's lower end";
    const Vector3 first = before[1], second = before[2];
    EXPECT_LT(first.z, kBlock.yMin());
    EXPECT_LT(Vector3::Distance(agent->steeringTarget(), first), 1e-4f);
    // Down past the first corner's height, then along beneath it, a unit wide of it.
    agent->SetNextPosition({2, 0, first.z - 1});
    // Now 1.5 units beyond the first bend in x and a unit below it, so turning back to that bend
    // would be a detour.
    agent->SetNextPosition({first.x + 1.5f, 0, first.z - 1});
    EXPECT_NEAR(agent->nextPosition().x, first.x + 1.5f, 1e-3f);
    EXPECT_LT(Vector3::Distance(agent->steeringTarget(), second), 0.05f);
    // The bend that was passed has dropped out, which takes the path from four corners to three.
    EXPECT_EQ(agent->pathCorners().size(), 3u);
}

TEST_F(NavMeshAgentTest, MovedTransformIsFollowedWhenTheAgentOwnsThePosition) {
    NavMeshAgent* agent = MakeAgent({2, 0, 2});
    ASSERT_TRUE(agent->SetDestination({2, 0, 18}));
    runtime.RunFrames(10);
    agent->transform()->SetPosition({5, 0, 2});  // teleported by game code
    runtime.RunFrames(1);
    // The tolerance leaves room for the step the agent takes from its new place within the same
    // frame.
    EXPECT_NEAR(agent->transform()->position().x, 5, 0.2f);
    EXPECT_TRUE(agent->hasPath());
    RunUntilArrived(agent, 20);
    // The destination survives the teleport, and the agent still walks all the way to it.
    EXPECT_NEAR(Vector3::Distance(agent->transform()->position(), {2, 0, 18}), 0, 0.05f);
}

TEST_F(NavMeshAgentTest, StoppedAgentsAndTimeScaleZeroHoldStill) {
    NavMeshAgent* agent = MakeAgent({2, 0, 2});
    ASSERT_TRUE(agent->SetDestination({2, 0, 18}));
    runtime.RunFrames(20);
    const Vector3 here = agent->transform()->position();
    // Stopping takes effect at once: the position is compared exactly, so there is no room for
    // braking.
    agent->SetIsStopped(true);
    runtime.RunFrames(20);
    EXPECT_EQ(agent->transform()->position(), here);
    EXPECT_EQ(agent->desiredVelocity(), Vector3::Zero());
    agent->SetIsStopped(false);
    // Frames still run at time scale 0, but no game time passes in them.
    scene().clock().timeScale = 0;
    runtime.RunFrames(20);
    EXPECT_EQ(agent->transform()->position(), here);
    scene().clock().timeScale = 1;
    runtime.RunFrames(5);
    // The path outlasted both the stop and the halted clock, as no new destination was set.
    EXPECT_GT(agent->transform()->position().z, here.z);
    EXPECT_GT(agent->desiredVelocity().z, 0);
    EXPECT_NEAR(agent->steeringTarget().z, 18, 0.05f);
}

TEST_F(NavMeshAgentTest, RefusedDestinationsKeepTheCurrentPath) {
    NavMeshAgent* agent = MakeAgent({2, 0, 2});
    ASSERT_TRUE(agent->SetDestination({2, 0, 18}));
    EXPECT_FALSE(agent->SetDestination({60, 0, 60}));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_NEAR(agent->destination().z, 18, 0.05f);
    NavMeshPath path;
    // Reaches a different goal than the one being followed, so a mix-up of the two would show in
    // destination().
    EXPECT_TRUE(agent->CalculatePath({18, 0, 18}, path));
    EXPECT_NEAR(agent->destination().z, 18, 0.05f);  // calculating does not follow
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_TRUE(agent->pathCorners().empty());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
}

TEST_F(NavMeshAgentTest, AgentOffTheMeshOrWithoutAMeshRefuses) {
    NavMeshAgent* offMesh = MakeAgent({40, 0, 40});
    EXPECT_FALSE(offMesh->isOnNavMesh());
    EXPECT_FALSE(offMesh->SetDestination({5, 0, 5}));
    // Running frames must not pull an agent that is off the mesh onto it.
    runtime.RunFrames(3);
    EXPECT_EQ(offMesh->transform()->position(), Vector3(40, 0, 40));

    NavMeshAgent* agent = MakeAgent({2, 0, 2});
    ASSERT_TRUE(agent->SetDestination({2, 0, 18}));
    // A new mesh drops the old path; the agent finds its place again.
    scene().GetSystem<NavMeshSystem>().SetNavMesh(BuildField());
    runtime.RunFrames(1);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_TRUE(agent->isOnNavMesh());
    scene().GetSystem<NavMeshSystem>().SetNavMesh(nullptr);
    EXPECT_FALSE(agent->SetDestination({2, 0, 18}));
    // Nothing is checked after this; the frames have to run through without a mesh.
    runtime.RunFrames(3);
}

TEST_F(NavMeshAgentTest, TemplatesSetTheAgentFields) {
    RegisterNavComponents();
    // Registering a second time must do no harm, so the call is repeated on purpose.
    RegisterNavComponents();
    std::string error;
    auto tpl = Template::Parse("walker", R"({"name": "walker", "transform": {"position": [2, 0, 2]},
        "components": [{"type": "NavMeshAgent", "speed": 6, "stoppingDistance": 0.25,
                        "angularSpeed": 360, "acceleration": 20, "autoBraking": false,
                        "updateRotation": false, "areaMask": 1}]})",
                               &error);
    ASSERT_TRUE(tpl) << error;
    Ref<GameObject> go = scene().Instantiate(*tpl, nullptr, &error);
    ASSERT_TRUE(go) << error;
    auto* agent = go->GetComponent<NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->speed, 6);
    EXPECT_EQ(agent->stoppingDistance, 0.25f);
    EXPECT_EQ(agent->angularSpeed, 360);
    EXPECT_EQ(agent->acceleration, 20);
    EXPECT_FALSE(agent->autoBraking);
    EXPECT_FALSE(agent->updateRotation);
    // Not named in the template, so it keeps its default.
    EXPECT_TRUE(agent->updatePosition);
    EXPECT_EQ(agent->areaMask, 1);
    EXPECT_TRUE(agent->SetDestination({2, 0, 18}));
    RunUntilArrived(agent, 10);
    // The agent stops at the stopping distance from the template even with autoBraking off.
    EXPECT_NEAR(agent->remainingDistance(), 0.25f, 0.01f);
}

}  // namespace
