#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "game/core/map.h"
#include "tests/game/ui/game_ui_fixture.h"

namespace game::test {
namespace {

constexpr float kFrame = 0.02f;

// How many log lines hold `text`.
size_t Lines(const engine::LogCapture& log, std::string_view text) {
    size_t n = 0;
    for (const engine::LogRecord& record : log.Records())
        if (record.message.find(text) != std::string::npos) ++n;
    return n;
}

// The shipped sandbox with fingers fed through the scene's input system: the event system turns
// them into the touch layer's presses and drags, as on a device.
class CameraTest : public GameUIFixture {
protected:
    void SetUp() override {
        GameUIFixture::SetUp();
        StartReturning();
        OpenSandbox();
        input = Scene().FindSystem<engine::InputSystem>();
        ASSERT_NE(input, nullptr) << "the canvas brings the input system";
        input->SetSdlPolling(false);
        Map* map = Manager().nowMap.get();
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(map->left && map->right && map->bottom && map->top);
        left = map->left->position().x;
        right = map->right->position().x;
        bottom = map->bottom->position().y;
        top = map->top->position().y;
        ASSERT_LT(left + 4, right);
        ASSERT_LT(bottom + 4, top);
        PutCamera((left + right) / 2, (bottom + top) / 2);
        // The fingers land here: on the touch layer, clear of the buttons and the picker.
        field = engine::Vector2(Camera().pixelWidth() * 0.5f, Camera().pixelHeight() * 0.6f);
        engine::GameObject* hit = engine::EventSystem::Current()->Raycast(field);
        ASSERT_TRUE(hit && hit == Game()->touch->gameObject())
            << "the field point is on " << (hit ? hit->name() : std::string("nothing"));
    }

    void PutCamera(float x, float y) {
        engine::Transform* view = Camera().transform();
        const engine::Vector3 at = view->position();
        view->SetPosition(engine::Vector3(x, y, at.z));
    }
    engine::Vector3 CameraAt() { return Camera().transform()->position(); }
    float Size() { return Camera().orthographicSize; }

    // The queued input arrives in the next frame, which lasts kFrame.
    void Frame() { runtime->RunFrames(1, kFrame); }
    engine::ScriptedInput& Fingers() { return input->script(); }
    // Fingers 1 and 2 `distance` pixels apart about `centre`, along x.
    void PlaceTwo(const engine::Vector2& centre, float distance, bool down) {
        const engine::Vector2 half(distance / 2, 0);
        if (down) {
            Fingers().FingerDown(1, centre - half).FingerDown(2, centre + half);
        } else {
            Fingers().FingerMove(1, centre - half).FingerMove(2, centre + half);
        }
        Frame();
    }
    void LiftTwo(const engine::Vector2& centre, float distance) {
        const engine::Vector2 half(distance / 2, 0);
        Fingers().FingerUp(1, centre - half).FingerUp(2, centre + half);
        Frame();
    }

    engine::InputSystem* input = nullptr;
    engine::Vector2 field;
    float left = 0, right = 0, bottom = 0, top = 0;
};

// One finger dragged in one event moves the camera against it by the drag's delta x 2 x the
// frame's duration x 0.5, stopped by the map's markers on each side.
TEST_F(CameraTest, OneFingerPansAgainstTheDragWithinTheMapMarkers) {
    struct Case {
        const char* name;
        float startX, startY;  // world
        engine::Vector2 drag;  // screen pixels in one event
        float expectX, expectY;
    };
    const float cx = (left + right) / 2, cy = (bottom + top) / 2;
    const std::vector<Case> cases = {
        {"right", cx, cy, {100, 0}, cx - 2, cy},
        {"left", cx, cy, {-100, 0}, cx + 2, cy},
        {"up", cx, cy, {0, 100}, cx, cy - 2},
        {"down and right", cx, cy, {50, -150}, cx - 1, cy + 3},
        {"stopped by left", left + 0.5f, cy, {100, 0}, left, cy},
        {"stopped by right", right - 0.5f, cy, {-100, 0}, right, cy},
        {"stopped by bottom", cx, bottom + 0.5f, {0, 100}, cx, bottom},
        {"stopped by top", cx, top - 0.5f, {0, -100}, cx, top},
        {"at a corner", left, top, {100, -100}, left, top},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutCamera(c.startX, c.startY);
        const float z = CameraAt().z;
        Fingers().FingerDown(1, field);
        Frame();
        Fingers().FingerMove(1, field + c.drag);
        Frame();
        const engine::Vector3 at = CameraAt();
        EXPECT_NEAR(at.x, c.expectX, 1e-4f);
        EXPECT_NEAR(at.y, c.expectY, 1e-4f);
        EXPECT_FLOAT_EQ(at.z, z);
        Fingers().FingerUp(1, field + c.drag);
        Frame();
        EXPECT_EQ(CameraAt(), at) << "lifting the finger moves nothing";
    }
}

// Two fingers held apart at a ratio to their start divide the size by it at every drag event:
// both fingers move each frame, so each frame divides twice, until the size reaches 3.
TEST_F(CameraTest, APinchHeldApartCompoundsTheZoomUntilTheLeastSize) {
    Camera().orthographicSize = 10;
    PlaceTwo(field, 100, true);
    PlaceTwo(field, 200, false);  // the drags begin here: the start is 200 px
    EXPECT_FLOAT_EQ(Size(), 10) << "the events that begin the pinch do not zoom";
    const float ratio = 1.25f;
    PlaceTwo(field, 200 * ratio, false);
    EXPECT_NEAR(Size(), 10 / (ratio * ratio), 1e-3f);
    // Moving together keeps the fingers at 1.25 times their start.
    PlaceTwo(field + engine::Vector2(6, 0), 200 * ratio, false);
    EXPECT_NEAR(Size(), 10 / std::pow(ratio, 4.0f), 1e-3f);
    PlaceTwo(field + engine::Vector2(12, 0), 200 * ratio, false);
    EXPECT_FLOAT_EQ(Size(), GameUI::kLeastCamSize) << "10 / 1.25^6 is below the least size";
    PlaceTwo(field + engine::Vector2(18, 0), 200 * ratio, false);
    EXPECT_FLOAT_EQ(Size(), GameUI::kLeastCamSize);
    // Pinching in to half the start zooms out, doubling the size per event up to 10: finger 2
    // alone moves (one event), then both (two events).
    const engine::Vector2 first = field + engine::Vector2(18 - 100 * ratio, 0);
    Fingers().FingerMove(2, first + engine::Vector2(100, 0));
    Frame();
    EXPECT_FLOAT_EQ(Size(), 3 * 2);
    PlaceTwo(field, 100, false);
    EXPECT_FLOAT_EQ(Size(), GameUI::kMostCamSize) << "6 x 2 x 2 is above the most size";
    LiftTwo(field, 100);
    EXPECT_FLOAT_EQ(Size(), GameUI::kMostCamSize);
}

TEST_F(CameraTest, APinchHeldAtItsStartDistanceKeepsTheSize) {
    const float size = Size();
    PlaceTwo(field, 120, true);
    PlaceTwo(field + engine::Vector2(0, 20), 120, false);
    for (int step = 1; step <= 5; ++step) {
        PlaceTwo(field + engine::Vector2(4.0f * step, 20), 120, false);
        EXPECT_FLOAT_EQ(Size(), size) << "step " << step;
    }
    EXPECT_FLOAT_EQ(CameraAt().x, (left + right) / 2) << "two fingers do not pan";
}

// A second finger that lands during a one-finger drag gives no drag-begin for the first: the
// pinch begins at the first two-finger drag event, which does not zoom, and zooms from there.
TEST_F(CameraTest, ASecondFingerDuringAPanBeginsThePinchWithoutAJump) {
    const float size = Size();
    const engine::Vector2 a = field - engine::Vector2(100, 0);
    Fingers().FingerDown(1, a);
    Frame();
    Fingers().FingerMove(1, a + engine::Vector2(-40, 0));
    Frame();
    const engine::Vector3 panned = CameraAt();
    EXPECT_NE(panned.x, (left + right) / 2) << "the first finger pans";
    Fingers().FingerDown(2, field + engine::Vector2(100, 0));
    Frame();
    // Start: fingers at a - 40 and a + 200, so 240 px apart; the first finger's drag captures it.
    Fingers().FingerMove(1, a + engine::Vector2(-40, 2));
    Frame();
    EXPECT_FLOAT_EQ(Size(), size) << "the capture event does not zoom";
    EXPECT_TRUE(std::isfinite(Size()));
    EXPECT_EQ(CameraAt(), panned) << "two fingers do not pan";
    // Spreading to 480 px doubles the ratio: one drag event of the first finger halves the size.
    Fingers().FingerMove(1, a + engine::Vector2(-280, 2));
    Frame();
    EXPECT_NEAR(Size(), std::max(size / 2, GameUI::kLeastCamSize), 1e-3f);
    // Back to one finger: the other's drag pans again.
    Fingers().FingerUp(1, a + engine::Vector2(-280, 2));
    Frame();
    const float zoomed = Size();
    Fingers().FingerMove(2, field + engine::Vector2(150, 0));
    Frame();
    EXPECT_FLOAT_EQ(Size(), zoomed);
    EXPECT_NE(CameraAt().x, panned.x);
}

// Fingers that start on one point give a start under 1 px: no ratio is taken from it, however
// far they spread, and the size stays finite and as it was.
TEST_F(CameraTest, APinchFromOnePointChangesNothing) {
    const float size = Size();
    PlaceTwo(field, 0, true);
    PlaceTwo(field + engine::Vector2(30, 0), 0, false);  // both drags begin at one point
    for (float distance : {0.5f, 50.0f, 400.0f}) {
        PlaceTwo(field + engine::Vector2(30, 0), distance, false);
        EXPECT_FLOAT_EQ(Size(), size) << distance;
        EXPECT_TRUE(std::isfinite(CameraAt().x) && std::isfinite(CameraAt().y));
    }
}

// The zoom handler itself keeps a finite size for ratios that are not positive finite numbers.
TEST_F(CameraTest, TheZoomHandlerIgnoresRatiosThatAreNotPositiveAndFinite) {
    struct Case {
        float ratio;
        float expect;  // from a size of 5
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {{inf, 5},   {-inf, 5},    {nan, 5}, {0, 5},     {-2, 5},   {1, 5},
                          {1e30f, 3}, {1e-30f, 10}, {2, 3},   {0.5f, 10}, {1.25f, 4}};
    for (const Case& c : cases) {
        Camera().orthographicSize = 5;
        Game()->tapArmed = true;
        Game()->CamScale(c.ratio);
        EXPECT_FLOAT_EQ(Size(), c.expect) << c.ratio;
        EXPECT_FALSE(Game()->tapArmed) << "any zoom gesture cancels the tap, " << c.ratio;
    }
}

// Drags with no touch down (mouse events without touch emulation) and with three fingers change
// nothing.
TEST_F(CameraTest, DragsOfNoFingerOrThreeFingersChangeNothing) {
    const engine::Vector3 at = CameraAt();
    const float size = Size();
    TouchUI& layer = *Game()->touch;
    ASSERT_EQ(engine::Input::touchCount(), 0);
    engine::PointerEventData mouse;
    mouse.position = field;
    mouse.pressPosition = field - engine::Vector2(100, 0);
    mouse.delta = engine::Vector2(100, 40);
    layer.OnBeginDrag(mouse);
    layer.OnDrag(mouse);
    layer.OnEndDrag(mouse);
    EXPECT_EQ(CameraAt(), at);
    EXPECT_FLOAT_EQ(Size(), size);

    const engine::Vector2 spots[] = {field - engine::Vector2(120, 0), field,
                                     field + engine::Vector2(120, 0)};
    for (int i = 0; i < 3; ++i) Fingers().FingerDown(i + 1, spots[i]);
    Frame();
    for (int step = 1; step <= 3; ++step) {
        for (int i = 0; i < 3; ++i)
            Fingers().FingerMove(i + 1, spots[i] + engine::Vector2(40.0f * step * (i - 1), 30.0f));
        Frame();
        ASSERT_EQ(engine::Input::touchCount(), 3);
        EXPECT_EQ(CameraAt(), at) << "step " << step;
        EXPECT_FLOAT_EQ(Size(), size) << "step " << step;
    }
}

// A pan or a pinch between a press and its release leaves the release placing nothing; a finger
// that stays within the drag threshold still places.
TEST_F(CameraTest, APanOrAPinchCancelsTheTapAndAPlainTapPlaces) {
    Choose(ChooseKind::People, "Soldier");
    const size_t before = Game()->playerNode->childCount() + Game()->enemyNode->childCount();
    auto placed = [&] {
        return Game()->playerNode->childCount() + Game()->enemyNode->childCount() - before;
    };
    Fingers().FingerDown(1, field);
    Frame();
    Fingers().FingerMove(1, field + engine::Vector2(60, 0));
    Frame();
    Fingers().FingerUp(1, field + engine::Vector2(60, 0));
    Frame();
    EXPECT_EQ(placed(), 0u) << "after a pan";

    PlaceTwo(field, 100, true);
    PlaceTwo(field, 180, false);
    PlaceTwo(field, 240, false);
    LiftTwo(field, 240);
    EXPECT_EQ(placed(), 0u) << "after a pinch";
    EXPECT_TRUE(Events("place").empty());

    Fingers().FingerDown(1, field);
    Frame();
    Fingers().FingerMove(1, field + engine::Vector2(4, 3));  // under the drag threshold
    Frame();
    Fingers().FingerUp(1, field + engine::Vector2(4, 3));
    Frame();
    EXPECT_EQ(placed(), 1u) << "a plain tap places";
    EXPECT_EQ(Events("place").size(), 1u);
}

// A camera missing from the match controller, or a map not built yet, leaves the gestures
// without effect and is reported once.
TEST_F(CameraTest, WithoutCameraOrMapTheGesturesChangeNothing) {
    engine::Ref<engine::Camera> camera = Manager().mainCam;
    const engine::Vector3 at = CameraAt();
    const float size = Size();
    {
        engine::LogCapture log;
        Manager().mainCam = nullptr;
        for (int i = 0; i < 3; ++i) {
            Game()->CamMove(engine::Vector2(200, 0));
            Game()->CamScale(2);
        }
        Manager().mainCam = camera;
        EXPECT_EQ(CameraAt(), at);
        EXPECT_FLOAT_EQ(Size(), size);
        EXPECT_EQ(Lines(log, "camera cannot pan"), 1u);
        EXPECT_EQ(Lines(log, "camera cannot zoom"), 1u);
    }
    {
        engine::LogCapture log;
        engine::Ref<Map> map = Manager().nowMap;
        Manager().nowMap = nullptr;
        Game()->CamMove(engine::Vector2(200, 0));
        Game()->CamMove(engine::Vector2(200, 0));
        Manager().nowMap = map;
        EXPECT_EQ(CameraAt(), at);
        EXPECT_EQ(Lines(log, "before a map is built"), 1u);
    }
}

// A pinch whose second finger lifts and another lands before the next drag event keeps the touch
// count at 2 from one drag to the next: the new pair begins its own pinch (no zoom) instead of
// measuring against the old pair's start.
TEST_F(CameraTest, ANewSecondFingerBeginsANewPinchWithoutAJump) {
    Camera().orthographicSize = 6;
    const engine::Vector2 a = field - engine::Vector2(200, 0);
    const engine::Vector2 c = field + engine::Vector2(200, 0);
    ASSERT_EQ(engine::EventSystem::Current()->Raycast(c), Game()->touch->gameObject());
    Fingers().FingerDown(1, a).FingerDown(2, a + engine::Vector2(100, 0));
    Frame();
    // Both fingers drag; the start is 200 px.
    Fingers().FingerMove(1, a - engine::Vector2(20, 0)).FingerMove(2, a + engine::Vector2(180, 0));
    Frame();
    ASSERT_FLOAT_EQ(Size(), 6);
    Fingers().FingerUp(2, a + engine::Vector2(180, 0));
    Frame();
    Fingers().FingerDown(3, c);  // 420 px from the first finger: 2.1 times the old start
    Frame();
    ASSERT_EQ(engine::Input::touchCount(), 2);
    Fingers().FingerMove(1, a);
    Frame();
    EXPECT_FLOAT_EQ(Size(), 6) << "the new pair's first drag only begins its pinch";
    // Spreading the new pair to 800 px doubles its own start: one event halves the size.
    Fingers().FingerMove(1, a - engine::Vector2(400, 0));
    Frame();
    EXPECT_NEAR(Size(), 3, 1e-4f);
}

// Every two-finger drag event cancels the pending tap, also the one that only begins the pinch:
// a second finger that lands during a pan (and arms the tap) places nothing when it lifts.
TEST_F(CameraTest, ASecondFingerLandingDuringAPanPlacesNothingOnItsRelease) {
    Choose(ChooseKind::People, "Soldier");
    const engine::Vector2 a = field - engine::Vector2(200, 0);
    Fingers().FingerDown(1, a);
    Frame();
    Fingers().FingerMove(1, a + engine::Vector2(-40, 0));
    Frame();
    Fingers().FingerDown(2, field);  // still: its release would place
    Frame();
    EXPECT_TRUE(Game()->tapArmed) << "the new finger's press arms the tap";
    Fingers().FingerMove(1, a + engine::Vector2(-40, 3));
    Frame();
    EXPECT_FALSE(Game()->tapArmed);
    Fingers().FingerUp(2, field);
    Frame();
    Fingers().FingerUp(1, a + engine::Vector2(-40, 3));
    Frame();
    EXPECT_TRUE(Events("place").empty());
    EXPECT_EQ(Game()->playerNode->childCount() + Game()->enemyNode->childCount(), 0u);
}

// Three fingers that become two begin a pinch at the first two-finger drag (no zoom) and zoom
// from there.
TEST_F(CameraTest, ThreeFingersBecomingTwoBeginAPinchWithoutAJump) {
    Camera().orthographicSize = 8;
    const engine::Vector2 spots[] = {field - engine::Vector2(150, 0), field,
                                     field + engine::Vector2(150, 0)};
    for (int i = 0; i < 3; ++i) Fingers().FingerDown(i + 1, spots[i]);
    Frame();
    for (int i = 0; i < 3; ++i) Fingers().FingerMove(i + 1, spots[i] + engine::Vector2(0, 30));
    Frame();
    ASSERT_FLOAT_EQ(Size(), 8);
    Fingers().FingerUp(3, spots[2] + engine::Vector2(0, 30));
    Frame();
    // The first two-finger drag takes the fingers' 152 px as the start.
    Fingers().FingerMove(1, spots[0] + engine::Vector2(-2, 30));
    Frame();
    ASSERT_EQ(engine::Input::touchCount(), 2);
    EXPECT_FLOAT_EQ(Size(), 8);
    Fingers().FingerMove(1, spots[0] + engine::Vector2(-154, 30));  // 304 px: twice the start
    Frame();
    EXPECT_NEAR(Size(), 4, 1e-4f);
}

// A map lacking a bound marker leaves that side open to the pan while the others still bound
// it, and says so once for each map that lacks one.
TEST_F(CameraTest, AMissingMarkerLeavesOnlyThatSideUnbounded) {
    const char* warning = "a bound marker is missing";
    engine::LogCapture log;
    struct Case {
        const char* marker;
        engine::Ref<engine::Transform> Map::*field;
        engine::Vector2 drag;  // 2 units a step at 0.02 s, past that marker
        float engine::Vector3::*axis;
        float bound;
        bool below;  // the marker bounds from below
    };
    const Case cases[] = {
        {"left", &Map::left, {200, 0}, &engine::Vector3::x, left, true},
        {"right", &Map::right, {-200, 0}, &engine::Vector3::x, right, false},
        {"bottom", &Map::bottom, {0, 200}, &engine::Vector3::y, bottom, true},
        {"top", &Map::top, {0, -200}, &engine::Vector3::y, top, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        OpenSandbox();  // a new map each time
        Frame();        // the pan's steps take this frame's duration
        Map* map = Manager().nowMap.get();
        ASSERT_NE(map, nullptr);
        const size_t warned = Lines(log, warning);
        engine::Ref<engine::Transform> kept = map->*c.field;
        map->*c.field = nullptr;
        const float start = c.below ? c.bound + 1 : c.bound - 1;
        PutCamera(c.axis == &engine::Vector3::x ? start : (bottom + top) / 2,
                  c.axis == &engine::Vector3::y ? start : (left + right) / 2);
        for (int i = 0; i < 10; ++i) Game()->CamMove(c.drag);  // 0.02 s frames: 2 units each
        const float moved = CameraAt().*c.axis;
        EXPECT_NEAR(moved, c.below ? c.bound + 1 - 20 : c.bound - 1 + 20, 1e-3f);
        // The opposite way the other marker still stops it.
        for (int i = 0; i < 40; ++i) Game()->CamMove(engine::Vector2(-c.drag.x, -c.drag.y));
        const float other =
            c.axis == &engine::Vector3::x ? (c.below ? right : left) : (c.below ? top : bottom);
        EXPECT_FLOAT_EQ(CameraAt().*c.axis, other);
        EXPECT_EQ(Lines(log, warning), warned + 1) << "once for this map";
        map->*c.field = kept;
    }
}

// The map's art covers the whole view at the most zoomed-out size with the camera at each corner
// of its bounds, in a 16:9 and a 21:9 window.
TEST_F(CameraTest, TheMapArtFillsTheViewAtTheMostSizeAtEveryBound) {
    struct Window {
        int width, height;
    };
    for (const Window window : {Window{1280, 720}, Window{1680, 720}}) {
        SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
        ASSERT_NO_FATAL_FAILURE(OpenWindow(window.width, window.height));
        for (const char* mapID : {"Grassland", "Desert", "Snow"}) {
            SCOPED_TRACE(mapID);
            OpenSandbox(mapID);
            Map* map = Manager().nowMap.get();
            ASSERT_NE(map, nullptr);
            std::vector<engine::SpriteRenderer*> renderers;
            map->gameObject()->GetComponentsInChildren(renderers);
            std::vector<engine::Rect> art;
            for (engine::SpriteRenderer* renderer : renderers) {
                ASSERT_TRUE(renderer->sprite) << renderer->gameObject()->name();
                const engine::Transform* t = renderer->transform();
                const engine::Vector2 lo = renderer->sprite->localMin();
                const engine::Vector2 hi = renderer->sprite->localMax();
                const engine::Vector3 a = t->TransformPoint(engine::Vector3(lo.x, lo.y, 0));
                const engine::Vector3 b = t->TransformPoint(engine::Vector3(hi.x, hi.y, 0));
                art.push_back(engine::Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y),
                                                       std::max(a.x, b.x), std::max(a.y, b.y)));
            }
            ASSERT_GE(art.size(), 2u);
            Camera().orthographicSize = GameUI::kMostCamSize;
            const float halfH = GameUI::kMostCamSize;
            const float halfW = halfH * window.width / window.height;
            for (float x : {left, right}) {
                for (float y : {bottom, top}) {
                    PutCamera(x, y);
                    for (int i = 0; i <= 8; ++i) {
                        for (int j = 0; j <= 8; ++j) {
                            const float px = x - halfW + 2 * halfW * i / 8;
                            const float py = y - halfH + 2 * halfH * j / 8;
                            const bool covered =
                                std::any_of(art.begin(), art.end(), [&](const engine::Rect& r) {
                                    return px >= r.xMin() && px <= r.xMax() && py >= r.yMin() &&
                                           py <= r.yMax();
                                });
                            EXPECT_TRUE(covered) << "camera at " << x << ", " << y
                                                 << ": nothing drawn at " << px << ", " << py;
                        }
                    }
                }
            }
        }
    }
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    OpenSandbox();
    Camera().orthographicSize = GameUI::kMostCamSize;
    PutCamera(left, bottom);
    runtime->RunSeconds(0.5f);
    Screenshot("camera_most_size_left_bottom");
    PutCamera(right, top);
    Screenshot("camera_most_size_right_top");
}

}  // namespace
}  // namespace game::test
