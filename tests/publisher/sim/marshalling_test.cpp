/*
 * Checks the values that reach the native side when the kit or its Android bridge is called. The
 * simulated service from the base fixture records calls under their native method names, and
 * LastArgs reads back the newest one for comparison with a hand-written list. Two tests break the
 * native side on purpose, by removing a class or making a method fail, and expect a logged error
 * and a usable next call. The last test runs through a long list of bridge operations and accepts
 * no error in the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/native/native_class_registry.h"
#include "engine/render/screen.h"
#include "kit_fixture.h"
#include "publisher/analytics.h"
#include "publisher/android_ad_callbacks.h"
#include "publisher/android_listener_callbacks.h"
#include "publisher/mvz_native_interface_android.h"
#include "publisher/native_service_names.h"
#include "publisher/sim/sim_java_classes.h"

namespace publisher::testing {
namespace {

namespace n = native_names;
using engine::NativeArgs;
using engine::NativeValue;

class MarshallingTest : public KitFixture {
protected:
    // Gives an empty list when the method was never called, so a missing call fails the comparison
    // instead of reading back() of an empty record.
    NativeArgs LastArgs(std::string_view method) {
        auto calls = service->CallsTo(method);
        return calls.empty() ? NativeArgs{} : calls.back().args;
    }
};

TEST_F(MarshallingTest, ShakeSendsOneLongVibrationValue) {
    struct Case {
        int type;
        float intensity;
        int64_t value;
    };
    // The rows fit 20 * type * type + 10 * (type + 1) * intensity: type 1 at 0.5 gives 20 + 10 =
    // 30, and type 2 at 1 gives 80 + 30 = 110.
    const Case cases[] = {{0, 0, 0}, {0, 1, 10}, {1, 0.5f, 30}, {1, 1, 40}, {2, 1, 110}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Str(c.type, ", ", c.intensity));
        Kit().Shake(c.type, c.intensity);
        EXPECT_EQ(LastArgs(n::kVibrate), NativeArgs{NativeValue(c.value)});
    }
}

// The intensity part is held to the 32-bit range and then added to the type's part in 64 bits, so
// 1e30 for type 1 gives INT32_MAX + 20. NaN counts as no intensity. Type 100000 gives 20 * 10^10,
// which needs 64 bits, and type INT32_MAX would pass even those, so the result stops at INT64_MAX.
TEST_F(MarshallingTest, VibrationValueSaturatesInsteadOfOverflowing) {
    EXPECT_EQ(MVZNativeInterfaceAndroid::VibrationValue(1, 1e30f), int64_t{INT32_MAX} + 20);
    EXPECT_EQ(MVZNativeInterfaceAndroid::VibrationValue(1, -1e30f), int64_t{INT32_MIN} + 20);
    EXPECT_EQ(MVZNativeInterfaceAndroid::VibrationValue(0, std::nanf("")), 0);
    EXPECT_EQ(MVZNativeInterfaceAndroid::VibrationValue(100000, 0), int64_t{200000000000});
    EXPECT_EQ(MVZNativeInterfaceAndroid::VibrationValue(INT32_MAX, 0), INT64_MAX);
}

TEST_F(MarshallingTest, BannerAlignmentBecomesTopOrBottom) {
    struct Case {
        MVZBannerAlign align;
        int32_t sent;
    };
    // The native side is sent 1 for top and 2 for bottom. A number outside the enum, such as 99,
    // falls back to bottom.
    const Case cases[] = {{MVZBannerAlign::BannerCenterTopAlign, 1},
                          {MVZBannerAlign::BannerCenterBottomAlign, 2},
                          {static_cast<MVZBannerAlign>(99), 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.align));
        Kit().ShowBanner(c.align);
        EXPECT_EQ(LastArgs(n::kShowBanner), NativeArgs{c.sent});
    }
}

// Maps world points to screen points by a fixed offset, as a moved camera would.
class OffsetCamera : public ScreenProjector {
public:
    engine::Vector2 WorldToScreenPoint(const engine::Vector3& world) const override {
        return {world.x + 100, world.y + 500};
    }
};

TEST_F(MarshallingTest, NativeAdRectangleIsMeasuredFromTheTopOfTheScreen) {
    // The rectangle's y grows upward but the native side is given the distance from the top, so
    // the screen height matters: 1920 - 900 = 1020. The width is 500 - 100 = 400 and the height
    // 900 - 700 = 200.
    engine::Screen::SetSize(1080, 1920);
    OffsetCamera camera;
    struct Case {
        const char* name;
        NativeAdArea area;
        const ScreenProjector* camera;
    };
    // Top-left projects to (100, 900) and bottom-right to (500, 700) in both cases.
    const Case cases[] = {
        {"overlay canvas", NativeAdArea::FromScreenRect({100, 700, 400, 200}), nullptr},
        {"camera", NativeAdArea::FromScreenRect({0, 200, 400, 200}), &camera},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a camera the corners are already screen points. With one, each is projected
        // first: (0, 400) becomes (100, 900) and (400, 200) becomes (500, 700).
        Kit().ShowNative(c.area, c.camera, "stage_end");
        EXPECT_EQ(LastArgs(n::kShowNativeAd),
                  (NativeArgs{"stage_end", 100.0f, 1020.0f, 400.0f, 200.0f}));
        ASSERT_TRUE(service->NativeAdPlaceholder());
        EXPECT_EQ(service->NativeAdPlaceholder()->height, 200.0f);
    }
    Kit().RemoveNative();
    EXPECT_FALSE(service->NativeAdPlaceholder());
}

TEST_F(MarshallingTest, FunctionSwitchNamesAreJoinedAfterTheBlankText) {
    struct Case {
        std::vector<FunctionType> functions;
        std::string sent;
    };
    const std::string sep(n::kFunctionSwitchSeparator);
    const std::string blank(KitTexts::kBlank);
    // An empty list still sends the blank text, and separators stand only between names, never
    // before the first or after the last.
    const Case cases[] = {
        {{}, blank},
        {{FunctionType::Function_IP}, blank + "Function_IP"},
        {{FunctionType::Function_IA, FunctionType::Function_name},
         blank + "Function_IA" + sep + "Function_name"},
        {{FunctionType::Function_wangz, FunctionType::Function_bing, FunctionType::Function_other3},
         blank + "Function_wangz" + sep + "Function_bing" + sep + "Function_other3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        Kit().SetFunctionSwitchListener(c.functions, [](FunctionType, bool) {});
        NativeArgs args = LastArgs(n::kSetFunctionSwitchCallback);
        ASSERT_EQ(args.size(), 2u);
        EXPECT_EQ(args[0], NativeValue(c.sent));
        ASSERT_NE(args[1].AsProxy(), nullptr);
        EXPECT_EQ(args[1].AsProxy()->InterfaceName(), n::kFunctionSwitchListener);
        // Lets the service finish with this listener before the next row sets another.
        service->WaitIdle();
    }
}

TEST_F(MarshallingTest, EventsAndReportsSendTheirArgumentsInOrder) {
    Kit().LogEvent("a");
    EXPECT_EQ(LastArgs(n::kEvent), NativeArgs{"a"});
    Kit().LogEvent("a", "k", "v");
    EXPECT_EQ(LastArgs(n::kEvent), (NativeArgs{"a", "k", "v"}));
    Kit().LogEvent("a", "k1", "v1", "k2", "v2");
    EXPECT_EQ(LastArgs(n::kEvent), (NativeArgs{"a", "k1", "v1", "k2", "v2"}));
    Kit().LogRewardAdBtnShow("Get_Gun");
    EXPECT_EQ(LastArgs(n::kEvent),
              (NativeArgs{std::string(KitTexts::kRewardButtonEvent),
                          std::string(KitTexts::kRewardButtonPositionKey), "Get_Gun"}));
    // The segment crosses as its name, unlike the tracking event further down, which crosses as
    // its number.
    Kit().SetSegment(SegmentType::Other7);
    EXPECT_EQ(LastArgs(n::kSetSegment), NativeArgs{"Other7"});
    Kit().RegistNotification("id", "body", "2030-01-01", 3, "title", "sub");
    EXPECT_EQ(LastArgs(n::kRegisterNotification),
              (NativeArgs{"id", "body", "2030-01-01", int32_t{3}, "title", "sub"}));
    Kit().Share("hello");
    EXPECT_EQ(LastArgs(n::kShareText), NativeArgs{"hello"});
    Kit().Toast("toast");
    EXPECT_EQ(LastArgs(n::kToast), NativeArgs{"toast"});
    // Only the title is sent, as a toast; the content is dropped.
    MVZNativeInterface::Instance().dialogTips("title", "content");
    EXPECT_EQ(LastArgs(n::kToast), NativeArgs{"title"});
    MVZNativeInterface::Instance().LogTrackingEvent(TrackingEventType::FirstOperateGame);
    EXPECT_EQ(LastArgs(n::kTrackingEvent), NativeArgs{int32_t{2}});
    // Cleared so that the empty list below speaks for RegistAPNS alone, which makes no native call
    // here.
    service->ClearCalls();
    Kit().RegistAPNS();
    EXPECT_TRUE(service->CallNames().empty());
}

TEST_F(MarshallingTest, EventMapIsSentAsANativeHashMap) {
    Kit().LogEvent("buy", StringMap{{"item", "sword"}, {"price", "30"}});
    NativeArgs args = LastArgs(n::kEvent);
    ASSERT_EQ(args.size(), 2u);
    auto map = sim::SimJavaHashMap::From(args[1].AsObject());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->entries(),
              (std::map<std::string, NativeValue>{{"item", "sword"}, {"price", "30"}}));
    // An empty map is still sent as a second argument, an empty hash map, not left out or turned
    // into null.
    Kit().LogEvent("empty", StringMap{});
    auto empty = sim::SimJavaHashMap::From(LastArgs(n::kEvent).at(1).AsObject());
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->entries().empty());
}

// With the hash map class gone, the conversion fails. It has to happen inside the guarded call: if
// the map were built beforehand, the exception could reach the caller. The event is dropped whole,
// with the class named in the log, and a plain event still goes through.
TEST_F(MarshallingTest, EventMapConversionFailureIsCaughtInsideTheGuardedCall) {
    engine::NativeClassRegistry::Unregister(Analytics::kHashMapClass);
    engine::LogCapture capture;
    EXPECT_NO_THROW(Kit().LogEvent("buy", StringMap{{"item", "sword"}}));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, Analytics::kHashMapClass));
    EXPECT_TRUE(service->CallsTo(n::kEvent).empty());
    Kit().LogEvent("next");
    EXPECT_EQ(LastArgs(n::kEvent), NativeArgs{"next"});
}

TEST_F(MarshallingTest, FailingNativeMethodReturnsTheDefaultAndTheNextCallWorks) {
    // Only this one method is made to fail, so the other two queries show that the bridge stays
    // usable afterwards. False is the default that the failed query gives back.
    service->Configure(
        [](sim::SimSettings& s) { s.failingMethods.insert(std::string(n::kIsRewardedReady)); });
    engine::LogCapture capture;
    EXPECT_FALSE(Kit().IsReadyRewardAd());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, n::kIsRewardedReady));
    EXPECT_TRUE(Kit().IsReadyInterstitialAd());
    EXPECT_TRUE(Kit().IsReadyNativeAd());
}

TEST_F(MarshallingTest, ProductListMakesNoNativeCallAndIsANewEmptyMap) {
    // Cleared so that any recorded call would have to come from the product query, which answers
    // with an empty map rather than no value.
    service->ClearCalls();
    std::optional<StringMap> products = Kit().GetIAPProductList();
    ASSERT_TRUE(products);
    EXPECT_TRUE(products->empty());
    EXPECT_TRUE(service->CallNames().empty());
}

TEST_F(MarshallingTest, QueriesReturnWhatTheServiceAnswers) {
    service->Configure([](sim::SimSettings& s) {
        s.adsReady = false;
        s.debugMode = true;
    });
    EXPECT_FALSE(Kit().IsReadyRewardAd());
    EXPECT_FALSE(Kit().IsReadyInterstitialAd());
    EXPECT_FALSE(Kit().IsReadyNativeAd());
    // False is also the default of a failed query, so a true result is the stronger sign that an
    // answer came back.
    EXPECT_TRUE(Kit().IsDebugMode());
    EXPECT_TRUE(Kit().showMoreGameIcon());
    EXPECT_TRUE(Kit().showPictureCross());
}

TEST_F(MarshallingTest, ServiceAnswersEveryOperationTheBridgeSends) {
    MVZNativeInterface& bridge = MVZNativeInterface::Instance();
    // A failed native call is caught and logged, not thrown, so the log is where a wrong name or
    // argument list shows. The capture must exist before the first call. A new bridge operation
    // needs a line here to be covered.
    engine::LogCapture capture;
    bridge.Init([] {});
    bridge.showVideoAd("p", 1);
    bridge.showRewardAd("p", 1, StringMap{{"k", "v"}});
    bridge.showRewardAd("p", 1);
    bridge.RemoveNativeAd();
    bridge.shake(1, 1);
    bridge.cancelShake();
    bridge.GetChannel();
    bridge.RemoveNotification("n");
    bridge.RemoveAllNotifications();
    bridge.RegistNotification("n", "b", "d", 1, "t", "s");
    bridge.RegistAPNS();
    bridge.pushMsg();
    bridge.LevelStart("1");
    bridge.LevelEnd("1", StageResult::StageFail);
    bridge.IsReadyNativeAd();
    bridge.isBannerAdReady();
    bridge.isInterstitialAdReady();
    bridge.isRewardAdReady();
    bridge.isVideoAdReady();
    bridge.IsDebugMode();
    bridge.onEvent("e");
    bridge.onEvent("e", "k", "v");
    bridge.onEvent("e", "k", "v", "k2", "v2");
    bridge.onEvent("e", StringMap{{"k", "v"}});
    // The test keeps no reference of its own to the callback objects it passes here and below, so
    // their lifetime rests with whoever received them.
    bridge.setVideoAdCallback(std::make_shared<AndroidInterADMVZAdCallback>());
    bridge.showBannerAd(MVZBannerAlign::BannerCenterTopAlign);
    bridge.hideBannerAd();
    bridge.showInterstitialAd();
    bridge.showInterstitialAd("p", IVADType::IV2);
    bridge.loadVideoAD();
    bridge.loadInterstitialAD();
    bridge.loadRewardAD();
    bridge.dialogTips("t", "c");
    bridge.toast("t");
    bridge.showMoreGameIcon();
    bridge.removeMoreGameIcon();
    bridge.showPictureCross();
    bridge.removePictureCross();
    bridge.Review();
    bridge.SetSegment(SegmentType::T1);
    bridge.LogTrackingEvent(TrackingEventType::GuildEnd);
    bridge.GetConfigInt("k", 1);
    bridge.GetConfigBool("k", true);
    bridge.GetConfigString("k", std::string("d"));
    bridge.GetConfigString("k", std::nullopt);
    bridge.openUrlBrowser("u");
    bridge.openWebUrl("u");
    bridge.PurchasedRemoveAds();
    bridge.OpenPolicyPop();
    bridge.OpenMoreGame();
    bridge.OpenUserTermURL();
    bridge.OpenPrivacyURL();
    bridge.LogGlimmetCashOut();
    bridge.LogPurchasePrice("1.99");
    bridge.LogNoviceGuideFinish();
    bridge.ShareTxt("s");
    bridge.SetLogEnable(true);
    bridge.SetShowSDKToast(true);
    bridge.SetVantorSDKVersion("2");
    bridge.SetUserSourceCallback(std::make_shared<AndroidMVZUserSourceCalllback>());
    bridge.SetUserSourceCallback(std::make_shared<AndroidMVZUserSourceCalllbackWithCampaignName>());
    bridge.SetFunctionSwitchCalllback({FunctionType::Function_bing},
                                      std::make_shared<AndroidFunctionSwitchCalllback>());
    bridge.ShowNativeAd(NativeAdArea::FromScreenRect({1, 2, 3, 4}), nullptr, "p");
    // The service may still be working when the last call returns, and an error it logs late has
    // to be counted too.
    service->WaitIdle();
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    for (const engine::LogRecord& record : capture.Records())
        if (record.level == engine::LogLevel::Error) ADD_FAILURE() << record.message;
}

}  // namespace
}  // namespace publisher::testing
