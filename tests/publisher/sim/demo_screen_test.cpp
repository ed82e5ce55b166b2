/*
 * Drives the demo screen against a simulated publisher service and checks which native call each
 * of its handlers makes. The table kButtons pairs each handler with its scene button and expected
 * native method, and the handler, scene and drawing tests walk it from top to bottom. Service
 * state and saved counts carry over from one row to the next, so the row order matters. A test
 * builds a small demo in code or loads the shipped scene, runs a frame so that the demo starts,
 * and calls Deliver to bring the service's answers back. The drawing tests render the scene
 * offscreen at two sizes and compare pixels with object rectangles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/render/register_render_components.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_components.h"
#include "kit_fixture.h"
#include "publisher/native_service_names.h"
#include "publisher/velmor_sdk_demo.h"

namespace publisher::testing {
namespace {

namespace n = native_names;

// One row of the button table. The handler text must equal the method name in the component
// registry as well as the method name stored in the scene button's click event.
struct ButtonCase {
    const char* handler;
    // The scene object bound to the handler.
    const char* button;
    // The native method the handler reaches, or null when it reaches none.
    const char* nativeMethod;
};

// The size of this table is the expected number of handlers and of scene buttons, so a handler
// added to the demo needs a row here and a button in the scene. Show rows stand before their
// remove or hide rows, which is why no banner or native ad is left at the end. The names are
// passed as bare pointers from data(), so each must end in a null character.
const ButtonCase kButtons[] = {
    {"OnButton_Init", "OnButton_InitBtn", nullptr},
    {"OnButton_SetLogEnable", "OnButton_SetLogEnableBtn", nullptr},
    {"OnButton_UserSource", "OnButton_UserSourceBtn", n::kSetUserSourceCallback.data()},
    {"OnButton_CommonCallback", "OnButton_CommonCallbackBtn", n::kSetCommonCallback.data()},
    {"OnButton_SetGameFocusListener", "OnButton_SetGameFocusListenerBtn", nullptr},
    {"OnButton_GetConfigInt", "OnButton_GetConfigIntBtn", n::kGetRemoteInt.data()},
    {"OnButton_GetConfigStr", "OnButton_GetConfigStrBtn", n::kGetRemoteString.data()},
    {"OnButton_GetConfigBool", "OnButton_GetConfigBoolBtn", n::kGetRemoteBool.data()},
    {"OnButton_GetChannel", "OnButton_GetChannelBtn", n::kGetChannel.data()},
    {"OnButton_IsReadyIV", "OnButton_IsReadyIVBtn", n::kIsInterstitialReady.data()},
    {"OnButton_IsReadyRV", "OnButton_IsReadyRVBtn", n::kIsRewardedReady.data()},
    {"OnButton_ShowRewardAd", "OnButton_ShowRewardAdBtn", n::kShowRewardedAd.data()},
    {"OnButton_ShowInterstitialAd", "OnButton_ShowInterstitialAdBtn", nullptr},
    {"OnButton_ShowBanner", "OnButton_ShowBannerBtn", n::kShowBanner.data()},
    {"OnButton_HideBanner", "OnButton_HideBannerBtn", n::kHideBanner.data()},
    {"OnShowNativeAd", "OnShowNativeAdBtn", n::kShowNativeAd.data()},
    {"removeNativeAd", "removeNativeAdBtn", n::kRemoveNativeAd.data()},
    {"OnButton_LogEventClick", "OnButton_LogEventBtn", n::kEvent.data()},
    {"OnButton_LevelStart", "OnButton_LevelStartBtn", n::kLevelStart.data()},
    {"OnButton_LevelSucc", "OnButton_LevelSuccBtn", n::kLevelEnd.data()},
    {"OnButton_LevelFailed", "OnButton_LevelFailedBtn", n::kLevelEnd.data()},
    {"OnButton_LevelRetry", "OnButton_LevelRetryBtn", n::kLevelEnd.data()},
    {"OnButton_LevelBack", "OnButton_LevelBackBtn", n::kLevelEnd.data()},
    {"OnButton_ReviewBtn", "OnButton_ReviewBtnBtn", n::kReview.data()},
    {"OnButton_OpenPrivacyUrl", "OnButton_OpenPrivacyUrlBtn", n::kOpenPolicyPopup.data()},
    {"OnButton_OpenUserTermBtn", "OnButton_OpenUserTermBtnBtn", nullptr},
    {"OnButton_OpenMoreGame", "OnButton_OpenMoreGameBtn", nullptr},
    {"OnButton_OpenLocalPush", "OnButton_OpenLocalPushBtn", nullptr},
    {"OnButton_showMoreGameIcon", "OnButton_showMoreGameIconBtn", n::kShowMoreGamesIcon.data()},
    {"OnButton_removeMoreGameIcon", "OnButton_removeMoreGameIconBtn",
     n::kRemoveMoreGamesIcon.data()},
    {"OnButton_showPictureCross", "OnButton_showPictureCrossBtn", n::kShowCrossPromo.data()},
    {"OnButton_removePictureCross", "OnButton_removePictureCrossBtn", n::kRemoveCrossPromo.data()},
};

// Whether the service saw `method` since its calls were last cleared (every call when null: none).
::testing::AssertionResult MadeTheCall(const sim::SimPublisherService& service,
                                       const char* method) {
    std::vector<std::string> calls = service.CallNames();
    // Null is the strict case: a single recorded call is enough to fail. A named method only has
    // to be among the calls, so a handler may make other calls beside it.
    if (!method) {
        if (calls.empty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "unexpected native call " << calls.front();
    }
    if (std::find(calls.begin(), calls.end(), method) != calls.end())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no native call " << method;
}

// Reads a whole file below the source folder. A file that cannot be opened gives an empty string
// and no error here, so the caller notices only through what it does with the text.
std::string ReadAsset(const std::string& relative) {
    std::ifstream file(std::string(BRAWLSAND_SOURCE_DIR) + "/" + relative);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class DemoScreenTest : public KitFixture {
protected:
    // Component types are registered before a test builds or parses a scene that uses them. The
    // 1280 x 720 size is what the native ad rectangle expected in the handler test is worked out
    // from.
    void SetUp() override {
        KitFixture::SetUp();
        engine::RegisterRenderComponents();
        engine::RegisterUiComponents();
        engine::Screen::SetSize(1280, 720);
    }

    engine::Scene& scene() { return runtime->scene(); }

    // The demo built in code: a 400 x 200 native image in the middle of a 1280 x 720 canvas.
    VelmorSDKDemo* BuildDemo() {
        engine::GameObject* canvas = scene().CreateGameObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* imageObject =
            scene().CreateGameObject("nativeImage", canvas->transform());
        imageObject->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 200});
        auto* image = imageObject->AddComponent<engine::Image>();
        auto* demo = scene().CreateGameObject("KitDemo")->AddComponent<VelmorSDKDemo>();
        // Assigned before the first frame runs, so the demo already has its image when it starts.
        demo->nativeImage = image;
        return demo;
    }

    // The shipped scene, started, with the kit's start-up results delivered.
    VelmorSDKDemo* LoadDemoScene() {
        // Gives null when the scene text does not parse or holds no object named KitDemo, so
        // callers assert on the result before going on. A parse error is also reported with the
        // parser's own message.
        std::string error;
        auto demo =
            engine::Template::Parse("kit-demo", ReadAsset("assets/scenes/kit-demo.json"), &error);
        EXPECT_TRUE(demo) << error;
        if (!demo) return nullptr;
        scene().LoadScene(demo);
        engine::GameObject* host = scene().Find("KitDemo");
        if (!host) return nullptr;
        // The frame has to come before Deliver: it makes the demo start the kit, and the answers
        // to those start-up requests are what Deliver hands back.
        runtime->RunFrames(1);
        Deliver();
        return host->GetComponent<VelmorSDKDemo>();
    }
};

// Calls the handlers through their registered method entries, with no button or click involved.
// The scene test further down covers the way from a click to the handler.
TEST_F(DemoScreenTest, EveryHandlerMakesItsNativeCall) {
    VelmorSDKDemo* screen = BuildDemo();
    {
        // The capture must exist before the frame that starts the demo, or the line would be
        // missed. The line is expected before Deliver has run, so it must not depend on delivered
        // answers.
        engine::LogCapture capture;
        runtime->RunFrames(1);
        service->WaitIdle();
        EXPECT_TRUE(capture.Contains("demo: debug mode false"));
    }
    Deliver();
    EXPECT_EQ(service->CallsTo(n::kInit).size(), 1u);
    EXPECT_EQ(service->CallsTo(n::kSetFunctionSwitchCallback).size(), 1u);

    const engine::TypeInfo* type = engine::ComponentRegistry::Find("VelmorSDKDemo");
    ASSERT_NE(type, nullptr);
    // Equal counts, together with a successful lookup for each row, mean that the table and the
    // registered methods match one to one, provided no handler is listed twice.
    EXPECT_EQ(type->methods.size(), std::size(kButtons));
    for (const ButtonCase& c : kButtons) {
        SCOPED_TRACE(c.handler);
        const engine::MethodInfo* method = type->FindMethod(c.handler);
        ASSERT_NE(method, nullptr);
        // Leaves only this handler's calls in the record. Without it a null row would fail on
        // calls of earlier rows, and the failed, retry and back rows would pass on the level-end
        // call made by the passed row.
        service->ClearCalls();
        method->invoke(screen, {});
        EXPECT_TRUE(MadeTheCall(*service, c.nativeMethod));
        if (std::string(c.handler) == "OnShowNativeAd") {
            // The image spans x 440..840 and y 260..460 from the bottom; the native side
            // measures its top edge from the top of the screen.
            ASSERT_TRUE(service->NativeAdPlaceholder());
            // The left edge is (1280 - 400) / 2 = 440. The top edge lies 460 above the bottom, so
            // it is 720 - 460 = 260 below the top. The last two numbers are the width and height,
            // not a far corner.
            EXPECT_EQ(*service->NativeAdPlaceholder(), engine::Rect(440, 260, 400, 200));
        }
        // Answers are delivered within their own row, so any call made while they arrive is wiped
        // by the next ClearCalls and not counted against the next handler.
        Deliver();
    }
    // The level buttons send 1, 2 and 3 and only the passed level counts.
    EXPECT_EQ(prefs.GetInt(KitTexts::kPassCountKey), 1);
    // The show row set a placeholder and the remove row right after it took it away. Swapping
    // those two rows would leave it set here.
    EXPECT_FALSE(service->NativeAdPlaceholder());
}

TEST_F(DemoScreenTest, NativeAdWithoutAnImageIsNotRequested) {
    VelmorSDKDemo* screen = BuildDemo();
    runtime->RunFrames(1);
    Deliver();
    // The object is gone only after another frame, so one is run before the image reference is
    // looked at.
    engine::Destroy(screen->nativeImage->gameObject());
    runtime->RunFrames(1);
    // Nothing assigned null to the field: the reference itself tests false once its object is
    // destroyed. The assertion makes sure that the handler below really meets a missing image.
    ASSERT_FALSE(screen->nativeImage);
    service->ClearCalls();
    engine::LogCapture capture;
    screen->OnShowNativeAd();
    EXPECT_TRUE(service->CallsTo(n::kShowNativeAd).empty());
    EXPECT_TRUE(capture.Contains("no native ad image"));
}

// Each demo component registers its own function switch callback, hence two registrations, while
// the kit's init call and the login count must stay at one however many demos ask for a start.
TEST_F(DemoScreenTest, StartingTheDemoTwiceStartsTheKitOnce) {
    for (int i = 0; i < 2; ++i) scene().CreateGameObject("Demo")->AddComponent<VelmorSDKDemo>();
    runtime->RunFrames(1);
    Deliver();
    EXPECT_EQ(service->CallsTo(n::kInit).size(), 1u);
    EXPECT_EQ(service->CallsTo(n::kSetFunctionSwitchCallback).size(), 2u);
    EXPECT_EQ(prefs.GetInt(KitTexts::kLoginCountKey), 1);
}

// The table only says that this handler makes no native call. Here it must also write exactly one
// log line of its own, which tells a working handler from one that does nothing.
TEST_F(DemoScreenTest, InterstitialButtonListsProductsAndShowsNothing) {
    VelmorSDKDemo* screen = scene().CreateGameObject("Demo")->AddComponent<VelmorSDKDemo>();
    runtime->RunFrames(1);
    Deliver();
    service->ClearCalls();
    engine::LogCapture capture;
    screen->OnButton_ShowInterstitialAd();
    EXPECT_TRUE(service->CallsTo(n::kShowInterstitial).empty());
    size_t demoLines = 0;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. A line with the same text further in is not counted.
    for (const engine::LogRecord& record : capture.Records())
        if (record.message.rfind("demo:", 0) == 0) ++demoLines;
    EXPECT_EQ(demoLines, 1u);
}

// Goes the whole way from a button in the shipped scene through the event system to the native
// call, so it also checks the handler names stored in the scene file.
TEST_F(DemoScreenTest, PressingEveryButtonOfTheSceneMakesItsHandlersNativeCall) {
    ASSERT_TRUE(scene().GetSystem<engine::Renderer>().OpenOffscreen(1280, 720));
    ASSERT_NE(LoadDemoScene(), nullptr);
    EXPECT_EQ(service->CallsTo(n::kInit).size(), 1u);

    // Every handler has its button, and the scene has no other.
    EXPECT_EQ(scene().FindObjectsOfType<engine::Button>().size(), std::size(kButtons));
    // The loop further down goes from the table to the scene. This one goes from the component to
    // the table, so a handler without a row is reported by name.
    std::set<std::string> handlers;
    for (const ButtonCase& c : kButtons) handlers.insert(c.handler);
    const engine::TypeInfo* type = engine::ComponentRegistry::Find("VelmorSDKDemo");
    ASSERT_NE(type, nullptr);
    for (const engine::MethodInfo& method : type->methods)
        EXPECT_TRUE(handlers.count(method.name)) << method.name << " has no button";

    engine::EventSystem* events = engine::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    for (const ButtonCase& c : kButtons) {
        SCOPED_TRACE(c.button);
        // All objects of that name are fetched, so a duplicate fails the test instead of hiding
        // behind the first match.
        std::vector<engine::GameObject*> found = scene().FindAllByName(c.button);
        ASSERT_EQ(found.size(), 1u);
        engine::GameObject* object = found.front();
        auto* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr);
        // A second stored call would run another handler on the same click, and its native calls
        // would be mixed with the expected ones.
        ASSERT_EQ(button->onClick.persistentCalls().size(), 1u);
        EXPECT_EQ(button->onClick.persistentCalls().front().method, c.handler);
        auto* label = object->GetComponentInChildren<engine::Text>();
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->text.empty());

        service->ClearCalls();
        // The result is asserted because a click that nobody handled would look correct for rows
        // that expect no native call.
        ASSERT_TRUE(events->ExecuteClick(object));
        EXPECT_TRUE(MadeTheCall(*service, c.nativeMethod));
        if (std::string(c.handler) == "OnShowNativeAd") {
            // Only the presence of a rectangle is checked, since its place depends on the scene's
            // layout. The drawing test compares it with the picture.
            EXPECT_TRUE(service->NativeAdPlaceholder());
        }
        Deliver();
    }
    EXPECT_EQ(prefs.GetInt(KitTexts::kPassCountKey), 1);
    EXPECT_FALSE(service->NativeAdPlaceholder()) << "the remove button took the native ad away";
    EXPECT_FALSE(service->BannerShown()) << "the hide button came after the show button";
}

bool Near(const engine::Color& a, const engine::Color& b, float tolerance = 0.06f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The shipped scene drawn offscreen at a 16:9 size.
class DemoSceneDrawTest : public DemoScreenTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        DemoScreenTest::SetUp();
        width = GetParam();
        // Multiplying first keeps the whole-number division exact: 1280 * 9 / 16 is 720 and 1920 *
        // 9 / 16 is 1080, while 9 / 16 on its own would be 0.
        height = width * 9 / 16;
        renderer = &scene().GetSystem<engine::Renderer>();
        // The target gets the tested size before the scene is loaded and runs its first frame. A
        // fatal failure in set-up makes GoogleTest skip the test body, which uses the renderer and
        // the scene without checking them again.
        ASSERT_TRUE(renderer->OpenOffscreen(width, height));
        ASSERT_NE(LoadDemoScene(), nullptr);
    }

    ::testing::AssertionResult PixelIs(float x, float y, const engine::Color& expected) const {
        // Coordinates are cut to whole pixels, so callers probe a few pixels away from an edge
        // rather than on it.
        const engine::Color actual = renderer->ReadPixel(static_cast<int>(x), static_cast<int>(y));
        if (Near(actual, expected)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") is " << actual << ", expected " << expected;
    }
    // Pixels in the area (bottom-left origin) close to `c`.
    int CountNear(const engine::Rect& area, const engine::Color& c) const {
        // The upper bounds are left out: an area from x 10.6 to 20.2 covers columns 10 to 19. The
        // tolerance of 0.2 is 51 of 255 steps, so for white each channel must reach about 204.
        // That accepts slightly blended letter edges but not the button face, whose blue is 158.
        int count = 0;
        for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y)
            for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x)
                count += Near(renderer->ReadPixel(x, y), c, 0.2f);
        return count;
    }
    // Where an object's rectangle is on the screen.
    static engine::Rect ScreenRect(engine::GameObject* object) {
        // Corners 0 and 2 are used as the bottom-left and top-right ones, which is enough for a
        // rectangle that is not rotated. World units are taken as pixels.
        engine::Vector3 corners[4];
        object->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }

    int width = 0;
    int height = 0;
    engine::Renderer* renderer = nullptr;
};

TEST_P(DemoSceneDrawTest, ButtonsAreDrawnWithTheirLabelsAndTheNativeAreaIsWhatIsReported) {
    const std::filesystem::path folder =
        std::filesystem::path(BRAWLSAND_BINARY_DIR) / "test-output" / "publisher";
    std::filesystem::create_directories(folder);
    const std::string path =
        (folder / ("kit-demo-" + std::to_string(width) + "x" + std::to_string(height) + ".png"))
            .string();
    // A picture left by an earlier run would otherwise satisfy the checks below.
    std::filesystem::remove(path);
    std::string error;
    ASSERT_TRUE(renderer->Screenshot(path, &error)) << error;
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);

    const engine::Color background = engine::Color::FromBytes(0x1c, 0x22, 0x2c);
    const engine::Color face = engine::Color::FromBytes(0x33, 0x66, 0x9e);
    // Positions are given for a height of 720. The scale is 1 at that height and 1.5 at 1080,
    // where the margin probe moves from x 4 to x 6.
    const float scale = static_cast<float>(height) / 720.0f;
    EXPECT_TRUE(PixelIs(4 * scale, height / 2.0f, background)) << "the left margin";
    for (const ButtonCase& c : kButtons) {
        SCOPED_TRACE(c.button);
        engine::GameObject* object = scene().FindAllByName(c.button).front();
        const engine::Rect r = ScreenRect(object);
        // The rectangle is on screen and scales with it.
        EXPECT_NEAR(r.width, 200 * scale, 1);
        EXPECT_GE(r.xMin(), 0);
        EXPECT_LE(r.yMax(), height);
        // The face fills the rectangle; the gap beside it shows the background.
        EXPECT_TRUE(PixelIs(r.xMin() + 3, r.yMin() + 3, face));
        // Together with the opposite corner this shows that the face reaches across the whole
        // rectangle.
        EXPECT_TRUE(PixelIs(r.xMax() - 3, r.yMax() - 3, face));
        EXPECT_TRUE(PixelIs(r.xMax() + 5 * scale, r.center().y, background));
        // The white label is drawn inside the face, clear of its edges.
        const engine::Rect inner(r.xMin() + r.width * 0.2f, r.yMin() + r.height * 0.15f,
                                 r.width * 0.6f, r.height * 0.7f);
        // The number of white pixels grows with the area, so the limit uses the scale twice: 20 at
        // a height of 720 and 45 at 1080. For a 200 wide button the searched part starts 40 in and
        // is 120 wide.
        EXPECT_GT(CountNear(inner, engine::Color::White()), 20 * scale * scale);
        // A strip 4 pixels wide just inside the left edge must hold no white at all, so a label
        // that runs too wide is caught.
        EXPECT_EQ(CountNear(engine::Rect(r.xMin() + 1, r.yMin() + 1, 4, r.height - 2),
                            engine::Color::White()),
                  0);
    }

    // The native ad area the demo reports is the image as drawn.
    const engine::Color native = engine::Color::FromBytes(0xd8, 0x9a, 0x2b);
    // No frame is run after this click, so the reported rectangle is compared with the scene as it
    // was already drawn.
    auto* events = engine::EventSystem::Current();
    ASSERT_TRUE(events->ExecuteClick(scene().FindAllByName("OnShowNativeAdBtn").front()));
    ASSERT_TRUE(service->NativeAdPlaceholder());
    const engine::Rect sent = *service->NativeAdPlaceholder();
    EXPECT_NEAR(sent.width, 380 * scale, 1);
    EXPECT_NEAR(sent.height, 300 * scale, 1);
    // Top edge measured from the top: back to the bottom-left origin of the frame.
    const engine::Rect drawn(sent.x, static_cast<float>(height) - sent.y - sent.height, sent.width,
                             sent.height);
    // Two opposite corners are probed just inside and all four sides just outside, which pins
    // every edge to within a few pixels. A top edge reported at 100 on a 720 high screen, with a
    // height of 300, would put the bottom edge at 720 - 100 - 300 = 320.
    EXPECT_TRUE(PixelIs(drawn.xMin() + 2, drawn.yMin() + 2, native));
    EXPECT_TRUE(PixelIs(drawn.xMax() - 2, drawn.yMax() - 2, native));
    EXPECT_TRUE(PixelIs(drawn.xMin() - 3, drawn.center().y, background));
    EXPECT_TRUE(PixelIs(drawn.xMax() + 3, drawn.center().y, background));
    EXPECT_TRUE(PixelIs(drawn.center().x, drawn.yMax() + 3, background));
    EXPECT_TRUE(PixelIs(drawn.center().x, drawn.yMin() - 3, background));
}

// The suffixes come out as 1280x720 and 1920x1080. GoogleTest wants them unique and made of
// letters, digits and underscores, so a second entry with the same width would clash.
INSTANTIATE_TEST_SUITE_P(Sizes, DemoSceneDrawTest, ::testing::Values(1280, 1920),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "x" +
                                    std::to_string(info.param * 9 / 16);
                         });

}  // namespace
}  // namespace publisher::testing
