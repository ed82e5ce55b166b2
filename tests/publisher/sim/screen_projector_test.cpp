#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "kit_fixture.h"
#include "publisher/camera_screen_projector.h"
#include "publisher/native_ad_area.h"

namespace publisher::testing {
namespace {

// The native ad's placement as the service receives it, on a 1280 x 720 screen.
class NativeAdPlacementTest : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        engine::Screen::SetSize(1280, 720);
        StartKit();
    }

    std::optional<engine::Rect> Send(const NativeAdArea& area, const ScreenProjector* camera) {
        Kit().ShowNative(area, camera, "demo");
        service->WaitIdle();
        return service->NativeAdPlaceholder();
    }

    // An orthographic camera at the origin, 5 world units above and below it: 72 pixels a unit.
    engine::Camera* MakeCamera() {
        engine::GameObject* object = runtime->scene().CreateGameObject("Main Camera");
        object->transform()->SetPosition({0, 0, -10});
        auto* camera = object->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
        return camera;
    }
};

::testing::AssertionResult PlacedAt(const std::optional<engine::Rect>& sent,
                                    const engine::Rect& expected) {
    if (!sent) return ::testing::AssertionFailure() << "no native ad placed";
    const float tolerance = 0.01f;
    if (std::abs(sent->x - expected.x) <= tolerance &&
        std::abs(sent->y - expected.y) <= tolerance &&
        std::abs(sent->width - expected.width) <= tolerance &&
        std::abs(sent->height - expected.height) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "placed at " << *sent << ", expected " << expected;
}

// World corners x 1..3, y 0.5..1.5, in the corner order of a rect transform.
NativeAdArea WorldArea() {
    return {{engine::Vector3(1, 0.5f), engine::Vector3(1, 1.5f), engine::Vector3(3, 1.5f),
             engine::Vector3(3, 0.5f)}};
}

TEST_F(NativeAdPlacementTest, ACameraProjectsAWorldRectangleToScreenPixels) {
    CameraScreenProjector projector(MakeCamera());
    // x 640 + 72 .. 640 + 216; y 360 + 36 .. 360 + 108, whose top is 720 - 468 from the top.
    EXPECT_TRUE(PlacedAt(Send(WorldArea(), &projector), engine::Rect(712, 252, 144, 72)));
    const engine::Vector2 centre = projector.WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 640, 0.01f);
    EXPECT_NEAR(centre.y, 360, 0.01f);
}

TEST_F(NativeAdPlacementTest, WithItsCameraGoneTheProjectorTakesWorldPointsAsPixels) {
    engine::Camera* camera = MakeCamera();
    CameraScreenProjector projector(camera);
    runtime->scene().DestroyImmediate(camera->gameObject());
    EXPECT_EQ(projector.camera(), nullptr);
    EXPECT_EQ(projector.WorldToScreenPoint({3, 4, 5}), engine::Vector2(3, 4));
    EXPECT_EQ(Send(WorldArea(), &projector), Send(WorldArea(), nullptr));
}

TEST_F(NativeAdPlacementTest, ARectOnAScaledOverlayCanvasIsSentInScreenPixels) {
    engine::GameObject* canvasObject = runtime->scene().CreateGameObject("Canvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->scaleFactor = 2;
    engine::GameObject* image = runtime->scene().CreateGameObject("Ad", canvasObject->transform());
    auto* rect = image->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({100, 50});
    rect->SetAnchoredPosition({-100, 50});
    runtime->RunFrames(1);
    // Twice the size, centred 200 px left of and 100 px above the screen's centre:
    // x 340..540, y 410..510 from the bottom, so its top is 720 - 510 from the top.
    EXPECT_TRUE(PlacedAt(Send(NativeAdArea::FromRectTransform(*rect), nullptr),
                         engine::Rect(340, 210, 200, 100)));
}

}  // namespace
}  // namespace publisher::testing
