#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "kit_fixture.h"
#include "publisher/android_ad_callbacks.h"
#include "publisher/kit_screen.h"
#include "publisher/mvz_android_cn_hide.h"
#include "publisher/native_service_names.h"
#include "publisher/sim/sim_ad_overlay.h"
#include "publisher/velmor_sdk_demo.h"

namespace publisher::testing {
namespace {

namespace n = native_names;

class KitSceneTest : public KitFixture {
protected:
    // Runs frames of 1/60 s until `done` holds, at most `limit` of them.
    template <class F>
    int RunUntil(F done, int limit = 600) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return frame;
            service->WaitIdle();
            runtime->RunFrames(1);
        }
        return -1;
    }
};

TEST_F(KitSceneTest, WindowFocusLossPausesTheGameAndRegainingItResumes) {
    // The game's start-up rule: no focus, no game time.
    Kit().SetGameFocusListener([](bool focused) { engine::Time::SetTimeScale(focused ? 1 : 0); });
    StartKit();
    runtime->RunFrames(5);
    ASSERT_EQ(engine::Time::timeScale(), 1.0f);

    service->SetWindowFocus(false);
    // The pause arrives from the service thread and waits for the next frame.
    service->WaitIdle();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    runtime->RunFrames(1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    const float pausedAt = engine::Time::time();
    runtime->RunFrames(30);
    EXPECT_EQ(engine::Time::time(), pausedAt);

    service->SetWindowFocus(true);
    Deliver();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    runtime->RunFrames(3);
    EXPECT_GT(engine::Time::time(), pausedAt);
}

TEST_F(KitSceneTest, InterstitialShowsTheOverlayThenClosesIt) {
    sim::SimAdOverlay* overlay = sim::SimAdOverlay::Create(runtime->scene());
    overlay->seconds = 1.0f;
    StartKit();
    int closed = 0;
    Kit().ShowInterstitialAd(
        MVZIVAdPositionName::IV_Place, [&] { ++closed; }, IVADType::IV1);
    runtime->RunFrames(1);
    ASSERT_TRUE(overlay->shown());
    EXPECT_EQ(overlay->kind(), sim::SimAdKind::Interstitial);
    EXPECT_EQ(overlay->position(), "IV_Place");
    EXPECT_FLOAT_EQ(overlay->remaining(), 1.0f);
    runtime->RunFrames(30);
    EXPECT_TRUE(overlay->shown());
    EXPECT_NEAR(overlay->remaining(), 0.5f, 0.02f);
    EXPECT_EQ(closed, 0);

    int frames = RunUntil([&] { return closed > 0; });
    ASSERT_GE(frames, 0);
    EXPECT_FALSE(overlay->shown());
    EXPECT_EQ(closed, 1);
}

TEST_F(KitSceneTest, OverlayCountsRealTimeSoAnAdClosesWhileThePauseHolds) {
    sim::SimAdOverlay* overlay = sim::SimAdOverlay::Create(runtime->scene());
    overlay->seconds = 0.5f;
    StartKit();
    engine::Time::SetTimeScale(0);
    bool granted = false;
    Kit().ShowRewardAd(
        MVZRVPositionName::Get_Shield, [&](bool g) { granted = g; }, [] {}, false);
    runtime->RunFrames(1);
    EXPECT_EQ(overlay->kind(), sim::SimAdKind::Rewarded);
    ASSERT_GE(RunUntil([&] { return granted; }), 0);
}

struct OutcomeCase {
    sim::SimAdOutcome outcome;
    const char* expected;
};

TEST_F(KitSceneTest, RewardedOutcomeFollowsTheSetting) {
    const OutcomeCase cases[] = {{sim::SimAdOutcome::Grant, "granted"},
                                 {sim::SimAdOutcome::Decline, "declined"},
                                 {sim::SimAdOutcome::Fail, "failed"}};
    StartKit();
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(sim::SimAdOutcomeName(c.outcome));
        service->Configure([&](sim::SimSettings& s) { s.adOutcome = c.outcome; });
        std::string result;
        Kit().ShowRewardAd(
            "Get_Gun", [&](bool g) { result = g ? "granted" : "declined"; },
            [&] { result = "failed"; }, false);
        EXPECT_EQ(result, "");
        Deliver();
        EXPECT_EQ(result, c.expected);
        MVZSDKCallback::ClearAll();
    }
}

TEST_F(KitSceneTest, InitFailureStillRunsTheInitCallbackOnce) {
    service->Configure([](sim::SimSettings& s) { s.initSucceeds = false; });
    int inits = 0;
    Kit().InitSDK([&] { ++inits; });
    Deliver();
    EXPECT_EQ(inits, 1);
}

TEST_F(KitSceneTest, ChannelDecidesWhetherAGooglePlayOnlyObjectStaysVisible) {
    struct Case {
        std::optional<std::string> channel;
        bool visible;
    };
    const Case cases[] = {
        {"GooglePlay", true}, {"AppStore_GB", false}, {"None", false}, {std::nullopt, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel.value_or("(null)"));
        service->Configure([&](sim::SimSettings& s) { s.channel = c.channel; });
        engine::GameObject* object = runtime->scene().CreateGameObject("CNHidden");
        object->AddComponent<MVZAndroidCNHide>();
        EXPECT_EQ(object->activeSelf(), c.visible);
    }
}

std::string ReadAsset(const std::string& relative) {
    std::ifstream file(std::string(BRAWLSAND_SOURCE_DIR) + "/" + relative);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

struct ButtonCase {
    const char* handler;
    // The native method the handler reaches, or null when it reaches none.
    const char* nativeMethod;
};

TEST_F(KitSceneTest, DemoSceneLoadsStartsTheKitAndEveryButtonWorks) {
    std::string error;
    auto demo =
        engine::Template::Parse("kit-demo", ReadAsset("assets/scenes/kit-demo.json"), &error);
    ASSERT_TRUE(demo) << error;
    runtime->scene().LoadScene(demo);
    engine::GameObject* host = runtime->scene().Find("KitDemo");
    ASSERT_NE(host, nullptr);
    ASSERT_NE(host->GetComponent<VelmorSDKDemo>(), nullptr);
    {
        engine::LogCapture capture;
        runtime->RunFrames(1);
        service->WaitIdle();
        EXPECT_TRUE(capture.Contains("demo: debug mode false"));
    }
    Deliver();
    EXPECT_EQ(service->CallsTo(n::kInit).size(), 1u);
    EXPECT_EQ(service->CallsTo(n::kSetFunctionSwitchCallback).size(), 1u);

    const std::string none;
    const ButtonCase cases[] = {
        {"OnButton_Init", nullptr},
        {"OnButton_SetLogEnable", nullptr},
        {"OnButton_UserSource", n::kSetUserSourceCallback.data()},
        {"OnButton_CommonCallback", n::kSetCommonCallback.data()},
        {"OnButton_SetGameFocusListener", nullptr},
        {"OnButton_GetConfigInt", n::kGetRemoteInt.data()},
        {"OnButton_GetConfigStr", n::kGetRemoteString.data()},
        {"OnButton_GetConfigBool", n::kGetRemoteBool.data()},
        {"OnButton_GetChannel", n::kGetChannel.data()},
        {"OnButton_IsReadyIV", n::kIsInterstitialReady.data()},
        {"OnButton_IsReadyRV", n::kIsRewardedReady.data()},
        {"OnButton_ShowRewardAd", n::kShowRewardedAd.data()},
        {"OnButton_ShowInterstitialAd", nullptr},
        {"OnButton_ShowBanner", n::kShowBanner.data()},
        {"OnButton_HideBanner", n::kHideBanner.data()},
        {"OnShowNativeAd", n::kShowNativeAd.data()},
        {"removeNativeAd", n::kRemoveNativeAd.data()},
        {"OnButton_LogEventClick", n::kEvent.data()},
        {"OnButton_LevelStart", n::kLevelStart.data()},
        {"OnButton_LevelSucc", n::kLevelEnd.data()},
        {"OnButton_LevelFailed", n::kLevelEnd.data()},
        {"OnButton_LevelRetry", n::kLevelEnd.data()},
        {"OnButton_LevelBack", n::kLevelEnd.data()},
        {"OnButton_ReviewBtn", n::kReview.data()},
        {"OnButton_OpenPrivacyUrl", n::kOpenPolicyPopup.data()},
        {"OnButton_OpenUserTermBtn", nullptr},
        {"OnButton_OpenMoreGame", nullptr},
        {"OnButton_OpenLocalPush", nullptr},
        {"OnButton_showMoreGameIcon", n::kShowMoreGamesIcon.data()},
        {"OnButton_removeMoreGameIcon", n::kRemoveMoreGamesIcon.data()},
        {"OnButton_showPictureCross", n::kShowCrossPromo.data()},
        {"OnButton_removePictureCross", n::kRemoveCrossPromo.data()},
    };
    const engine::TypeInfo* type = engine::ComponentRegistry::Find("VelmorSDKDemo");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->methods.size(), std::size(cases));
    VelmorSDKDemo* screen = host->GetComponent<VelmorSDKDemo>();
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.handler);
        const engine::MethodInfo* method = type->FindMethod(c.handler);
        ASSERT_NE(method, nullptr);
        service->ClearCalls();
        method->invoke(screen, {});
        std::vector<std::string> calls = service->CallNames();
        if (c.nativeMethod) {
            EXPECT_NE(std::find(calls.begin(), calls.end(), c.nativeMethod), calls.end());
        } else {
            EXPECT_TRUE(calls.empty()) << calls.front();
        }
        if (std::string(c.handler) == "OnShowNativeAd") {
            // The native ad's rectangle comes from the screen's field.
            ASSERT_TRUE(service->NativeAdPlaceholder());
            EXPECT_EQ(*service->NativeAdPlaceholder(),
                      engine::Rect(40, float(KitScreen::Height()) - 400, 640, 360));
        }
        Deliver();
    }
    // The level buttons send 1, 2 and 3 and only the passed level counts.
    EXPECT_EQ(prefs.GetInt(KitTexts::kPassCountKey), 1);
    EXPECT_FALSE(service->NativeAdPlaceholder());
}

TEST_F(KitSceneTest, StartingTheDemoTwiceStartsTheKitOnce) {
    for (int i = 0; i < 2; ++i)
        runtime->scene().CreateGameObject("Demo")->AddComponent<VelmorSDKDemo>();
    runtime->RunFrames(1);
    Deliver();
    EXPECT_EQ(service->CallsTo(n::kInit).size(), 1u);
    EXPECT_EQ(service->CallsTo(n::kSetFunctionSwitchCallback).size(), 2u);
    EXPECT_EQ(prefs.GetInt(KitTexts::kLoginCountKey), 1);
}

TEST_F(KitSceneTest, DemoInterstitialButtonListsProductsAndShowsNothing) {
    VelmorSDKDemo* screen =
        runtime->scene().CreateGameObject("Demo")->AddComponent<VelmorSDKDemo>();
    runtime->RunFrames(1);
    Deliver();
    service->ClearCalls();
    engine::LogCapture capture;
    screen->OnButton_ShowInterstitialAd();
    EXPECT_TRUE(service->CallsTo(n::kShowInterstitial).empty());
    size_t demoLines = 0;
    for (const engine::LogRecord& record : capture.Records())
        if (record.message.rfind("demo:", 0) == 0) ++demoLines;
    EXPECT_EQ(demoLines, 1u);
}

}  // namespace
}  // namespace publisher::testing
