/*
 * Checks that a walker steered by mouse clicks goes to the floor point under a right click, keeps
 * out of the block on its way and comes to rest there. SetUp adds a perspective camera and a floor
 * with a collider; the tests turn world points into screen points through that camera and hand
 * them to the input system's script as clicks. MakeClicker has to come before the click, since it
 * gives the new component its first frame. Tests that loop over cases destroy their walker at the
 * end of a case, so that the next case works with its own walker alone.
 */
#include <cmath>

#include "engine/input/input_system.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/creatures/gaitstride_nav.h"
#include "tests/game/creatures/nav_walker_fixture.h"

namespace game::test {
namespace {

using engine::Vector3;

// The click-to-move walker: a camera looks down at the fixture's floor, which carries a collider
// for the pointer's ray.
class GaitstrideNavTest : public NavWalkerFixture {
protected:
    void SetUp() override {
        NavWalkerFixture::SetUp();
        engine::GameObject* eye = scene().CreateGameObject("Main Camera");
        eye->SetTag("MainCamera");
        // Cameras look along their -z: this one looks down toward -z.
        eye->transform()->SetPositionAndRotation({10, 18, 24},
                                                 engine::Quaternion::Euler(-50, 0, 0));
        camera = eye->AddComponent<engine::Camera>();
        camera->orthographic = false;
        engine::GameObject* floor = scene().CreateGameObject("Floor");
        // With a cube of side 1, the scaled slab is 0.5 thick around y = -0.25, so its top lies at
        // y = 0, the height at which the walkers are placed. It covers 0 to 20 in x and z.
        floor->transform()->SetPosition({10, -0.25f, 10});
        floor->transform()->SetLocalScale({20, 0.5f, 20});
        floor->AddComponent<engine::MeshFilter>()->mesh = engine::Mesh::Cube();
        floor->AddComponent<engine::MeshCollider>();
    }

    GaitstrideNav* MakeClicker(const Vector3& at) {
        engine::GameObject* go = scene().CreateGameObject("Clicker");
        go->transform()->SetPosition(at);
        // EXPECT and not ASSERT: a gtest ASSERT returns without a value, which does not compile in
        // a function that returns a pointer.
        EXPECT_TRUE(go->AddComponent<engine::Animator>()->SetController(kController));
        go->AddComponent<engine::NavMeshAgent>();
        GaitstrideNav* nav = go->AddComponent<GaitstrideNav>();
        Frames(1);  // started
        return nav;
    }

    void Click(const Vector3& world, engine::MouseButton button) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        ClickScreen({screen.x, screen.y}, button);
    }
    void ClickScreen(const engine::Vector2& screen, engine::MouseButton button) {
        scene().GetSystem<engine::InputSystem>().script().Click(screen, button);
    }

    engine::Camera* camera = nullptr;
};

TEST_F(GaitstrideNavTest, StartsStandingWithTheAgentNotMovingTheObject) {
    GaitstrideNav* nav = MakeClicker({3, 0, 10});
    engine::NavMeshAgent* agent = nav->GetComponent<engine::NavMeshAgent>();
    EXPECT_FALSE(agent->updatePosition);
    EXPECT_FALSE(agent->hasPath());
    Frames(30);
    EXPECT_LT(Ground(nav->transform()->position(), {3, 0, 10}), 1e-4f);
    EXPECT_EQ(nav->GetComponent<engine::Animator>()->GetFloat(GameConst::kAniLocomotion), 0);
}

// A right click on the floor sends it there, round the block when it is in the way; it stops
// within 0.3 of the point and stays.
TEST_F(GaitstrideNavTest, RightClickOnTheFloorWalksThere) {
    struct Case {
        Vector3 from, to;
        float atLeast;  // the way it must walk
    };
    // The first walk is clear of the block and about 7.28 long in a straight line. The second
    // would be 14 straight through the block; round two of its corners it is about 7.8 + 4 + 7.8 =
    // 19.6, so a bound of 16 tells the detour from a walk through.
    const Case cases[] = {{{3, 0, 10}, {5, 0, 3}, 7}, {{3, 0, 10}, {17, 0, 10}, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to.x);
        GaitstrideNav* nav = MakeClicker(c.from);
        engine::Transform* t = nav->transform();
        Click(c.to, engine::MouseButton::Right);
        float walked = 0;
        Vector3 last = t->position();
        // The condition also does the measuring: as it is polled it adds the ground covered since
        // the last poll and checks that the walker is outside the block, x 8 to 12 and z 4 to 16.
        const bool arrived = RunUntil(
            [&] {
                const Vector3 now = t->position();
                EXPECT_FALSE(now.x > 8 && now.x < 12 && now.z > 4 && now.z < 16)
                    << now.x << ", " << now.z;
                walked += Ground(now, last);
                last = now;
                return Ground(now, c.to) < 0.3f;
            },
            30);
        ASSERT_TRUE(arrived) << "at " << t->position().x << ", " << t->position().z;
        EXPECT_GT(walked, c.atLeast);
        // Arrival only means being within 0.3, perhaps still in motion, so the walker gets 60
        // frames to settle before its resting place is compared over 30 more.
        Frames(60);
        const Vector3 rest = t->position();
        Frames(30);
        EXPECT_LT(Ground(t->position(), rest), 1e-3f) << "standing";
        EXPECT_LT(Ground(rest, c.to), 0.3f);
        EXPECT_NEAR(rest.y, 0, 0.05f);
        scene().DestroyImmediate(nav->gameObject());
    }
}

TEST_F(GaitstrideNavTest, OtherClicksDoNotMoveIt) {
    struct Case {
        const char* name;
        engine::Vector2 screen;
        engine::MouseButton button;
    };
    // The same floor point that a right click walks to in the test above, so in the first case
    // only the button differs.
    const Vector3 floorPoint = camera->WorldToScreenPoint({5, 0, 3});
    const Case cases[] = {
        {"left button on the floor", {floorPoint.x, floorPoint.y}, engine::MouseButton::Left},
        {"right button on the sky", {640, 715}, engine::MouseButton::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GaitstrideNav* nav = MakeClicker({3, 0, 10});
        ClickScreen(c.screen, c.button);
        Frames(90);
        EXPECT_LT(Ground(nav->transform()->position(), {3, 0, 10}), 1e-4f);
        EXPECT_FALSE(nav->GetComponent<engine::NavMeshAgent>()->hasPath());
        scene().DestroyImmediate(nav->gameObject());
    }
}

// The locomotion value by the distance to the point last clicked (its own start until then):
// standing within 0.3, a quarter of the distance up to 2, a cruise of 0.5 beyond.
TEST_F(GaitstrideNavTest, LocomotionByTheDistanceToThePoint) {
    struct Case {
        float distance, locomotion;
    };
    // One case for each branch: 0.2 is below 0.3 and gives 0, 1 gives 1 / 4 = 0.25, and 3 is
    // beyond 2 and gives 0.5. At 2 the quarter is 0.5 too, so the value does not jump there.
    for (const Case& c : {Case{0.2f, 0}, Case{1, 0.25f}, Case{3, 0.5f}}) {
        SCOPED_TRACE(c.distance);
        GaitstrideNav* nav = MakeClicker({3, 0, 10});
        engine::Animator* animator = nav->GetComponent<engine::Animator>();
        animator->speed = 0;  // the root motion holds it where it is put
        // Nothing has been clicked, so the distance is measured from the start at x = 3; moving
        // the object sets it without a walk.
        nav->transform()->SetPosition({3 + c.distance, 0, 10});
        Frames(1);
        EXPECT_NEAR(nav->transform()->position().x, 3 + c.distance, 1e-4f);
        EXPECT_NEAR(animator->GetFloat(GameConst::kAniLocomotion), c.locomotion, 1e-5f);
        scene().DestroyImmediate(nav->gameObject());
    }
}

}  // namespace
}  // namespace game::test
