#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "meshsplit/meshsplit_components.h"
#include "meshsplit/split_input.h"
#include "meshsplit/split_object.h"
#include "tests/app/test_output_folder.h"

namespace meshsplit {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A perspective camera at z = 5 looking down -z at the origin, with the swipe input on it, drawing
// into a 1280 x 720 offscreen image; cubes are added by each test. Touches come from the mouse's
// left button (touch 0) through scripted input.
class SplitInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterMeshSplitComponents();
        engine::Screen::SetSize(kWidth, kHeight);
        runtime.scene().MakeCurrent();
        renderer = &runtime.scene().GetSystem<engine::Renderer>();
        ASSERT_TRUE(renderer->OpenOffscreen(kWidth, kHeight));
        input = &runtime.scene().GetSystem<engine::InputSystem>();
        input->SetSdlPolling(false);

        engine::GameObject* camGo = runtime.scene().CreateGameObject("Main Camera");
        camGo->SetTag("MainCamera");
        camGo->transform()->SetPosition({0, 0, 5});
        camera = camGo->AddComponent<engine::Camera>();
        camera->orthographic = false;
        camera->fieldOfView = 60;
        camera->backgroundColor = engine::Color::Black();
        swipe = camGo->AddComponent<SplitInput>();
    }

    void Frame(int n = 1) { runtime.RunFrames(n, 1.0f / 60.0f); }

    // A cube of edge `size` (the unit cube scaled), drawn and hit by rays; cuttable unless told.
    engine::GameObject* Cube(const std::string& name, const Vector3& position, float size = 1,
                             bool cuttable = true) {
        engine::GameObject* go = runtime.scene().CreateGameObject(name);
        go->transform()->SetPosition(position);
        go->transform()->SetLocalScale({size, size, size});
        go->AddComponent<engine::MeshFilter>()->mesh = engine::Mesh::Cube();
        go->AddComponent<engine::MeshRenderer>()->color = engine::Color(0.9f, 0.5f, 0.1f);
        go->AddComponent<engine::MeshCollider>();
        if (cuttable) go->AddComponent<SplitObject>();
        return go;
    }

    // Left-button swipe: press at `from`, `steps` moves, release at `to`; runs every frame of it.
    void Swipe(const Vector2& from, const Vector2& to, int steps = 4) {
        input->script().Drag(engine::MouseButton::Left, from, to, steps);
        Frame(steps + 2);
    }

    std::vector<SplitObject*> Cuttables() {
        return runtime.scene().FindObjectsOfType<SplitObject>();
    }

    // The world point of a screen pixel at the near clip distance.
    Vector3 NearPoint(const Vector2& screen) const {
        return camera->ScreenToWorldPoint({screen.x, screen.y, camera->nearClipPlane});
    }

    engine::Runtime runtime;
    engine::Renderer* renderer = nullptr;
    engine::InputSystem* input = nullptr;
    engine::Camera* camera = nullptr;
    SplitInput* swipe = nullptr;
};

TEST_F(SplitInputTest, StartTakesTheCameraOfItsObjectAndDrawingCapturesTheScreenSize) {
    EXPECT_EQ(swipe->screenSize.x, 0);
    EXPECT_EQ(swipe->screenSize.y, 0);
    Frame();
    EXPECT_EQ(swipe->cam.get(), camera);
    EXPECT_EQ(swipe->screenSize.x, static_cast<float>(kWidth));
    EXPECT_EQ(swipe->screenSize.y, static_cast<float>(kHeight));
    EXPECT_EQ(swipe->screenSize.z, 0);
}

TEST_F(SplitInputTest, TouchPhasesRecordThePointerAndOnlyAnEndedTouchCuts) {
    engine::Ref<engine::GameObject> cube(Cube("Box", Vector3::Zero(), 2));
    Frame();
    // Press, move, then hold still: nothing is cast before the finger lifts.
    input->script().MouseMove({100, 360}).MouseDown(engine::MouseButton::Left, {100, 360});
    input->script().Wait(1).MouseMove({700, 360}).Wait(1).MouseMove({1180, 360});
    Frame(3);
    EXPECT_EQ(swipe->startPos, Vector3(100, 360, 0));
    EXPECT_EQ(swipe->endPos, Vector3(1180, 360, 0));
    Frame(3);  // stationary
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Stationary);
    EXPECT_EQ(swipe->lastRayCount(), 0);
    EXPECT_TRUE(cube);
    EXPECT_EQ(Cuttables().size(), 1u);

    input->script().MouseUp(engine::MouseButton::Left, {1180, 360});
    Frame();
    // m = 1080 / 1280 = 0.84375: rays at 0, 0.2, 0.4, 0.6 and 0.8.
    EXPECT_EQ(swipe->lastRayCount(), 5);
    EXPECT_FALSE(cube);
    EXPECT_EQ(Cuttables().size(), 2u);
}

TEST_F(SplitInputTest, ACancelledTouchCutsNothing) {
    engine::Ref<engine::GameObject> cube(Cube("Box", Vector3::Zero(), 2));
    Frame();
    // A right-button drag makes touches that end cancelled.
    input->script().Drag(engine::MouseButton::Right, {0, 360}, {1280, 360}, 3);
    Frame(5);
    EXPECT_EQ(swipe->lastRayCount(), 0);
    EXPECT_TRUE(cube);
    EXPECT_EQ(Cuttables().size(), 1u);
}

TEST_F(SplitInputTest, FullWidthSwipeCastsSixRays) {
    Frame();
    Swipe({0, 360}, {1280, 360});
    EXPECT_EQ(swipe->startPos, Vector3(0, 360, 0));
    EXPECT_EQ(swipe->endPos, Vector3(1280, 360, 0));
    EXPECT_EQ(swipe->lastRayCount(), 6);
}

TEST_F(SplitInputTest, RayCountFollowsSwipeLengthAndSpacing) {
    Frame();
    struct Case {
        const char* what;
        float raySpace;
        Vector3 from, to;
        int rays;
    };
    const Case cases[] = {
        {"full width", 0.2f, {0, 360, 0}, {1280, 360, 0}, 6},
        {"full height", 0.2f, {640, 0, 0}, {640, 720, 0}, 6},
        {"right to left", 0.2f, {1280, 100, 0}, {0, 100, 0}, 6},
        {"half width", 0.2f, {320, 360, 0}, {960, 360, 0}, 3},
        {"exactly raySpace long", 0.2f, {0, 360, 0}, {256, 360, 0}, 2},
        {"shorter than raySpace", 0.2f, {0, 360, 0}, {243, 360, 0}, 0},
        {"shorter than a wider raySpace", 0.6f, {320, 360, 0}, {960, 360, 0}, 0},
        {"wider raySpace", 0.5f, {0, 360, 0}, {1280, 360, 0}, 3},
        {"diagonal corner to corner", 0.2f, {0, 0, 0}, {1280, 720, 0}, 8},
        {"no movement", 0.2f, {640, 360, 0}, {640, 360, 0}, 0},
        {"raySpace zero", 0.0f, {0, 360, 0}, {1280, 360, 0}, 0},
        {"raySpace negative", -0.2f, {0, 360, 0}, {1280, 360, 0}, 0},
        {"raySpace not a number", kNaN, {0, 360, 0}, {1280, 360, 0}, 0},
        {"raySpace infinite", kInf, {0, 360, 0}, {1280, 360, 0}, 0},
        {"start not a number", 0.2f, {kNaN, 360, 0}, {1280, 360, 0}, 0},
        {"end infinite", 0.2f, {0, 360, 0}, {kInf, 360, 0}, 0},
        {"both ends infinite", 0.2f, {-kInf, 360, 0}, {kInf, 360, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        swipe->raySpace = c.raySpace;
        swipe->SetSplitObject(c.from, c.to);
        EXPECT_EQ(swipe->lastRayCount(), c.rays);
    }
}

TEST_F(SplitInputTest, NothingIsCastBeforeTheScreenSizeIsCaptured) {
    engine::Ref<engine::GameObject> cube(Cube("Box", Vector3::Zero(), 2));
    // No frame is drawn, so the line never captures the screen size.
    renderer->SetDrawEveryFrame(false);
    Frame();
    Swipe({0, 360}, {1280, 360});
    EXPECT_EQ(swipe->screenSize.x, 0);
    EXPECT_EQ(swipe->lastRayCount(), 0);
    EXPECT_TRUE(cube);
    EXPECT_EQ(Cuttables().size(), 1u);
}

TEST_F(SplitInputTest, WithoutACameraOneErrorAndNothingCast) {
    engine::GameObject* go = runtime.scene().CreateGameObject("No Camera");
    auto* orphan = go->AddComponent<SplitInput>();
    engine::Ref<engine::GameObject> cube(Cube("Box", Vector3::Zero(), 2));
    Frame();
    EXPECT_FALSE(orphan->cam);
    orphan->screenSize = Vector3(kWidth, kHeight, 0);
    engine::LogCapture log;
    orphan->SetSplitObject({0, 360, 0}, {1280, 360, 0});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No Camera"));
    EXPECT_EQ(orphan->lastRayCount(), 0);
    Frame();
    EXPECT_TRUE(cube);
}

TEST_F(SplitInputTest, ACubeHitBySeveralRaysIsCutOnceIntoTwoPieces) {
    engine::Ref<engine::GameObject> cube(Cube("Box", Vector3::Zero(), 2));
    Frame();
    // The cube's front face spans screen x 484..796: the rays at 512 and 768 hit it. The second
    // one meets the pieces the first one made, right on their cut.
    Swipe({0, 360}, {1280, 360});
    EXPECT_EQ(swipe->lastRayCount(), 6);
    ASSERT_EQ(swipe->cutObjects.size(), 1u);
    EXPECT_FALSE(cube) << "the cut cube is destroyed at the end of the frame";
    const std::vector<SplitObject*> pieces = Cuttables();
    ASSERT_EQ(pieces.size(), 2u) << "the pieces made by this swipe are not cut again";
    for (SplitObject* piece : pieces) {
        // A horizontal swipe through the middle cuts at y = 0: each half spans 1 of the 2 units.
        const engine::Mesh& mesh = *piece->GetComponent<engine::MeshFilter>()->mesh;
        float lo = kInf, hi = -kInf;
        for (const Vector3& v : mesh.vertices) {
            const float y = piece->transform()->TransformPoint(v).y;
            lo = std::min(lo, y);
            hi = std::max(hi, y);
        }
        EXPECT_NEAR(hi - lo, 1.0f, 1e-4f);
    }
}

TEST_F(SplitInputTest, OneSwipeCutsEachOfTwoCubesOnce) {
    engine::Ref<engine::GameObject> left(Cube("Left", {-2, 0, 0}, 2));
    engine::Ref<engine::GameObject> right(Cube("Right", {2, 0, 0}, 2));
    engine::Ref<engine::GameObject> above(Cube("Above", {0, 1.5f, 0}, 1));
    Frame();
    // Rays every 0.1 of the width: two of them meet each cube.
    swipe->raySpace = 0.1f;
    Swipe({0, 360}, {1280, 360});
    EXPECT_EQ(swipe->cutObjects.size(), 2u);
    EXPECT_FALSE(left);
    EXPECT_FALSE(right);
    EXPECT_TRUE(above) << "a cube off the swipe is left whole";
    EXPECT_EQ(Cuttables().size(), 5u);
}

TEST_F(SplitInputTest, CutPlaneHoldsTheViewingRaysAndTheSwipe) {
    engine::Ref<engine::GameObject> cube(Cube("Box", Vector3::Zero(), 2));
    Frame();
    const Vector2 from(340, 160), to(940, 560);
    Swipe(from, to);
    ASSERT_EQ(swipe->cutObjects.size(), 1u);
    const engine::Plane& plane = swipe->cutPlane;
    EXPECT_NEAR(plane.normal.Magnitude(), 1.0f, 1e-5f);
    // The swipe's two ends at the near clip distance and the eye: every viewing ray through the
    // swipe, the hit sample's included, lies in the plane.
    EXPECT_NEAR(plane.GetDistanceToPoint(NearPoint(from)), 0, 1e-4f);
    EXPECT_NEAR(plane.GetDistanceToPoint(NearPoint(to)), 0, 1e-4f);
    EXPECT_NEAR(plane.GetDistanceToPoint(camera->transform()->position()), 0, 1e-4f);
    const engine::Ray middle = camera->ScreenPointToRay({640, 360, 0});
    EXPECT_NEAR(plane.GetDistanceToPoint(middle.origin + middle.direction * 5), 0, 1e-4f);
    // Parallel to the swipe's direction in the world.
    const Vector3 along = (NearPoint(to) - NearPoint(from)).Normalized();
    EXPECT_NEAR(Vector3::Dot(plane.normal, along), 0, 1e-5f);
    EXPECT_FALSE(cube);
    EXPECT_EQ(Cuttables().size(), 2u);
}

TEST_F(SplitInputTest, AHorizontalSwipeThroughTheCentreCutsAlongAPlaneWhoseSideFollowsTheSwipe) {
    // The camera looks down -z with +x to the right. Left to right, the swipe runs along +x and
    // the first ray to hit (x = 512, left of the centre) points (-a, 0, -b) with a, b > 0:
    // Cross((1, 0, 0), (-a, 0, -b)) = (0, b, 0), so the plane y = 0 faces up. Right to left, the
    // first hit is at x = 768, (a, 0, -b): Cross((-1, 0, 0), (a, 0, -b)) = (0, -b, 0), facing down.
    struct Case {
        const char* what;
        Vector2 from, to;
        Vector3 normal;
    };
    const Case cases[] = {{"left to right", {0, 360}, {1280, 360}, {0, 1, 0}},
                          {"right to left", {1280, 360}, {0, 360}, {0, -1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Ref<engine::GameObject> cube(Cube("Box", Vector3::Zero(), 2));
        Frame();
        Swipe(c.from, c.to);
        ASSERT_EQ(swipe->cutObjects.size(), 1u);
        EXPECT_FALSE(cube);
        const engine::Plane& plane = swipe->cutPlane;
        EXPECT_NEAR(plane.normal.x, c.normal.x, 1e-5f);
        EXPECT_NEAR(plane.normal.y, c.normal.y, 1e-5f);
        EXPECT_NEAR(plane.normal.z, c.normal.z, 1e-5f);
        EXPECT_NEAR(plane.distance, 0, 1e-5f);
        for (SplitObject* piece : Cuttables()) runtime.scene().Destroy(piece->gameObject());
        Frame();
    }
}

TEST_F(SplitInputTest, RaysAreSpreadOverTheWholeSwipeNotOnlyItsFirstScreenFractions) {
    // Half the width long: m = 0.5, so the rays at s = 0, 0.2 and 0.4 sample the swipe at 0, 0.4
    // and 0.8 of its length, x = 0, 256 and 512. A small cube sits where the last one looks.
    const engine::Ray last = camera->ScreenPointToRay({512, 360, 0});
    const Vector3 at = last.origin + last.direction * (-last.origin.z / last.direction.z);
    engine::Ref<engine::GameObject> cube(Cube("Small", at, 0.4f));
    Frame();
    Swipe({0, 360}, {640, 360});
    EXPECT_EQ(swipe->lastRayCount(), 3);
    ASSERT_EQ(swipe->cutObjects.size(), 1u);
    EXPECT_FALSE(cube);
    EXPECT_EQ(Cuttables().size(), 2u);
}

TEST_F(SplitInputTest, ARayOnAnObjectWithoutSplitObjectCutsNothing) {
    engine::Ref<engine::GameObject> wall(Cube("Wall", Vector3::Zero(), 2, /*cuttable=*/false));
    Frame();
    const size_t objects = runtime.scene().ObjectCount();
    Swipe({0, 360}, {1280, 360});
    EXPECT_EQ(swipe->lastRayCount(), 6);
    EXPECT_TRUE(swipe->cutObjects.empty());
    EXPECT_TRUE(wall);
    EXPECT_EQ(runtime.scene().ObjectCount(), objects);
}

TEST_F(SplitInputTest, ATouchThatEndsWithoutMovingCutsToThePreviousEnd) {
    engine::Ref<engine::GameObject> cube(Cube("Box", Vector3::Zero(), 2));
    Frame();
    // Along the top edge, over nothing.
    Swipe({0, 650}, {1280, 650});
    EXPECT_EQ(swipe->lastRayCount(), 6);
    EXPECT_TRUE(cube);
    // A tap at the bottom left: the cut runs from there to the previous end, through the centre.
    input->script().Click({0, 70});
    Frame(3);
    EXPECT_EQ(swipe->startPos, Vector3(0, 70, 0));
    EXPECT_EQ(swipe->endPos, Vector3(1280, 650, 0));
    // m = |(1, 580 / 720)| = 1.284: rays at 0 .. 1.2.
    EXPECT_EQ(swipe->lastRayCount(), 7);
    EXPECT_EQ(swipe->cutObjects.size(), 1u);
    EXPECT_FALSE(cube);
    EXPECT_NEAR(swipe->cutPlane.GetDistanceToPoint(NearPoint({0, 70})), 0, 1e-4f);
    EXPECT_NEAR(swipe->cutPlane.GetDistanceToPoint(NearPoint({1280, 650})), 0, 1e-4f);
}

TEST_F(SplitInputTest, TheSwipeIsDrawnAsAGreenLineAndTheCutFollowsIt) {
    Cube("Box", Vector3::Zero(), 2)->transform()->SetLocalEulerAngles({25, 35, 0});
    Frame();
    const Vector2 from(200, 150), to(1080, 570);
    Swipe(from, to);
    ASSERT_EQ(swipe->cutObjects.size(), 1u);
    const engine::Plane plane = swipe->cutPlane;
    const std::vector<SplitObject*> pieces = Cuttables();
    ASSERT_EQ(pieces.size(), 2u);
    // One piece on each side of the cut; pushed apart a little, so the picture shows the cut.
    float sides[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        float lo = kInf, hi = -kInf;
        for (const Vector3& v : pieces[i]->GetComponent<engine::MeshFilter>()->mesh->vertices) {
            const float d = plane.GetDistanceToPoint(pieces[i]->transform()->TransformPoint(v));
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        EXPECT_TRUE(lo > -1e-4f || hi < 1e-4f) << "piece " << i << " spans " << lo << ".." << hi;
        sides[i] = lo + hi > 0 ? 1.0f : -1.0f;
        pieces[i]->transform()->SetPosition(pieces[i]->transform()->position() +
                                            plane.normal * (0.15f * sides[i]));
    }
    EXPECT_EQ(sides[0], -sides[1]);
    Frame();
    auto green = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy) {
            const engine::Color c = renderer->ReadPixel(x, y + dy);
            if (c.g > 0.9f && c.r < 0.1f && c.b < 0.1f) return true;
        }
        return false;
    };
    for (const float f : {0.05f, 0.25f, 0.5f, 0.75f, 0.95f}) {
        const Vector2 p = Vector2::Lerp(from, to, f);
        EXPECT_TRUE(green(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))))
            << "at " << f << " of the swipe";
    }
    EXPECT_FALSE(green(200, 570)) << "off the line";
    EXPECT_FALSE(green(1080, 150)) << "off the line";
    EXPECT_FALSE(green(100, 100)) << "before the start";

    const std::string shot = (app::test::ShotFolder("meshsplit") / "swipe_line.png").string();
    std::string error;
    ASSERT_TRUE(renderer->Screenshot(shot, &error)) << error;
}

}  // namespace
}  // namespace meshsplit
