/*
 * Checks the camera's conversions between screen pixels and world space, the choice of the main
 * camera and the viewport rectangle. Tests place cameras in the fixture's scene and either compare
 * projected points with values worked out by hand or send screen points to the world and back.
 * Screen x and y count pixels from the bottom left, and z is the signed distance along the view
 * direction. Only the viewport test draws a frame and reads pixels.
 */
#include <cmath>

#include "render_fixture.h"

using namespace engine;

namespace {

class CameraTest : public RenderFixture {};

// Compares axis by axis, so a failure tells which component is off while the message still prints
// both whole vectors.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance, const char* what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what << ": " << a << " vs " << b;
    EXPECT_NEAR(a.y, b.y, tolerance) << what << ": " << a << " vs " << b;
    EXPECT_NEAR(a.z, b.z, tolerance) << what << ": " << a << " vs " << b;
}

TEST_F(CameraTest, OrthographicScreenOriginIsBottomLeft) {
    Camera* cam = MakeOrthoCamera();
    // The camera stands away from the origin, so a conversion that ignored its position would
    // fail.
    cam->transform()->SetPosition({2, 1, -10});
    // Centre of the screen sees the camera's position; the top edge is orthographicSize above it.
    ExpectNear(cam->WorldToScreenPoint({2, 1, 0}), {kWidth / 2.0f, kHeight / 2.0f, -10}, 1e-3f,
               "centre");
    // With a half height of 5 the top edge lies at y = 1 + 5 = 6. The expected z is negative
    // because the point at z = 0 is 10 behind a camera at z = -10 that looks along -z.
    ExpectNear(cam->WorldToScreenPoint({2, 6, 0}), {kWidth / 2.0f, kHeight, -10}, 1e-3f,
               "top edge");
    // Half height times the aspect ratio; the bottom edge is at 1 - 5 = -4.
    const float halfWidth = 5.0f * kWidth / kHeight;
    ExpectNear(cam->WorldToScreenPoint({2 - halfWidth, -4, 0}), {0, 0, -10}, 1e-3f,
               "bottom-left corner");
    // z is the distance in front of the camera, which looks along -z: 10 ahead of z = -10 is z =
    // -20.
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 10}), {2 - halfWidth, -4, -20}, 1e-3f,
               "back from the corner");
}

TEST_F(CameraTest, RoundTripsForBothKinds) {
    struct Case {
        const char* what;
        bool orthographic;
        Vector3 position;
        Vector3 euler;
        Rect viewport;
    };
    const Case cases[] = {
        {"orthographic", true, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
        {"orthographic, turned and moved", true, {3, -2, 5}, {0, 0, 30}, {0, 0, 1, 1}},
        {"orthographic, corner viewport", true, {0, 0, 0}, {0, 0, 0}, {0.5f, 0.25f, 0.5f, 0.5f}},
        {"perspective", false, {0, 0, 10}, {0, 0, 0}, {0, 0, 1, 1}},
        {"perspective, tilted", false, {1, 2, 8}, {15, -20, 5}, {0, 0, 1, 1}},
        {"perspective, corner viewport", false, {0, 0, 6}, {0, 0, 0}, {0.5f, 0, 0.5f, 0.5f}},
    };
    // The same pixels serve every viewport, so (10, 10) falls outside those that start at half the
    // width: the conversions must hold beyond the viewport's edges too.
    const Vector3 screens[] = {{10, 10, 4}, {160, 120, 12}, {300, 30, 1}, {250, 200, 7.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* go = runtime.scene().CreateGameObject(c.what);
        go->transform()->SetPosition(c.position);
        go->transform()->SetEulerAngles(c.euler);
        auto* cam = go->AddComponent<Camera>();
        cam->orthographic = c.orthographic;
        cam->rect = c.viewport;
        for (const Vector3& s : screens) {
            const Vector3 world = cam->ScreenToWorldPoint(s);
            ExpectNear(cam->WorldToScreenPoint(world), s, 2e-3f, "screen -> world -> screen");
            // The point lies s.z in front of the camera along its view direction.
            const float along = Vector3::Dot(world - c.position, cam->viewDirection());
            EXPECT_NEAR(along, s.z, 1e-3f);
            // The ray through the screen point passes through the world point.
            const Ray ray = cam->ScreenPointToRay(s);
            const Vector3 toPoint = world - ray.origin;
            // Taking away the part along the ray leaves the perpendicular offset, whose length is
            // the point's distance from the ray's line. This relies on ray.direction having unit
            // length.
            const Vector3 off = toPoint - ray.direction * Vector3::Dot(toPoint, ray.direction);
            EXPECT_NEAR(off.Magnitude(), 0, 2e-3f);
            // The ray starts on the near plane, not at the camera's position, for both
            // projections.
            EXPECT_NEAR(Vector3::Dot(ray.origin - c.position, cam->viewDirection()),
                        cam->nearClipPlane, 1e-3f);
        }
    }
}

TEST_F(CameraTest, PerspectiveSeesAlongMinusZWithXToTheRight) {
    auto* go = runtime.scene().CreateGameObject("Eye");
    go->transform()->SetPosition({0, 0, 10});
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = false;
    cam->fieldOfView = 90;
    ExpectNear(cam->viewDirection(), {0, 0, -1}, 1e-5f, "view direction");
    const Vector3 right = cam->WorldToScreenPoint({1, 0, 0});
    const Vector3 up = cam->WorldToScreenPoint({0, 1, 0});
    EXPECT_GT(right.x, kWidth / 2.0f);
    EXPECT_GT(up.y, kHeight / 2.0f);
    // With a 90 degree field of view, a point as far above the axis as it is ahead sits on the top
    // edge.
    ExpectNear(cam->WorldToScreenPoint({0, 10, 0}), {kWidth / 2.0f, kHeight, 10}, 1e-3f,
               "top edge");
    const Ray ray = cam->ScreenPointToRay({kWidth / 2.0f, kHeight / 2.0f, 0});
    ExpectNear(ray.direction, {0, 0, -1}, 1e-5f, "centre ray");
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
    // The untagged camera is made first, so the tagged one winning below cannot come from creation
    // order.
    auto* plain = runtime.scene().CreateGameObject("Plain")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), plain) << "without a tagged camera the first enabled one serves";
    Camera* tagged = MakeOrthoCamera();
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), plain);
    // Enabled again first, so the last check rests on the destruction and not on the camera still
    // being disabled.
    tagged->SetEnabled(true);
    runtime.scene().DestroyImmediate(tagged->gameObject());
    EXPECT_EQ(Camera::main(), plain);
}

TEST_F(CameraTest, ViewportLimitsDrawingAndBackground) {
    Camera* cam = MakeOrthoCamera(Color::Blue());
    // The rect is x, y, width and height as fractions of the screen, here the left half. The black
    // pixel on the right shows that the background fill is limited to it as well.
    cam->rect = {0, 0, 0.5f, 1};
    Frame();
    EXPECT_PIXEL(10, 10, Color::Blue());
    EXPECT_PIXEL(kWidth - 10, 10, Color::Black());
}

}  // namespace
