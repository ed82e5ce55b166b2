/*
 * Checks the bridge that stands in when there is no native service: it answers with fixed values,
 * runs the init callback at once and stores no listener. One test calls it directly, the other
 * lets MVZNativeInterface choose it and runs the whole kit on top. Both touch global state, namely
 * the callback slots, the current bridge and the current prefs, and clear it again before they
 * end.
 */
#include "publisher/mvz_native_interface_default.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/native/native_class_registry.h"
#include "publisher/android_ad_callbacks.h"
#include "publisher/kit_texts.h"
#include "publisher/memory_prefs.h"
#include "publisher/mvz_native_interface.h"
#include "publisher/mvz_sdk_callback.h"
#include "publisher/mvz_sdk_manager.h"
#include "publisher/native_service_names.h"

namespace publisher {
namespace {

TEST(InertBridgeTest, AnswersFixedValuesAndDoesNothingElse) {
    MVZSDKCallback::ClearAll();
    MVZNativeInterfaceDefault bridge;
    int inits = 0;
    // The callback runs inside the call, so the count is checked without running a frame, and the
    // global init slot stays empty.
    bridge.Init([&] { ++inits; });
    EXPECT_EQ(inits, 1);
    EXPECT_FALSE(MVZSDKCallback::initCallback.HasValue());
    // A null callback must be accepted without a crash.
    bridge.Init(nullptr);
    bridge.SetGameFocusListener([](bool) {});
    bridge.SetRewardClickListener([] {});
    EXPECT_FALSE(MVZSDKCallback::gameFocusCallback.HasValue());
    EXPECT_FALSE(MVZSDKCallback::rewardClickCallback.HasValue());

    // Integers and texts come back as the caller's default, but a bool is false even when the
    // default is true.
    EXPECT_EQ(bridge.GetConfigInt("k", 17), 17);
    EXPECT_EQ(bridge.GetConfigString("k", std::string("d")), std::optional<std::string>("d"));
    EXPECT_EQ(bridge.GetConfigString("k", std::nullopt), std::nullopt);
    EXPECT_FALSE(bridge.GetConfigBool("k", true));
    EXPECT_FALSE(bridge.GetConfigBool("k", false));
    for (bool ready : {bridge.isBannerAdReady(), bridge.isInterstitialAdReady(),
                       bridge.isRewardAdReady(), bridge.isVideoAdReady(), bridge.IsReadyNativeAd(),
                       bridge.IsDebugMode(), bridge.showMoreGameIcon(), bridge.showPictureCross()})
        EXPECT_FALSE(ready);
    EXPECT_EQ(bridge.GetIAPProductList(), std::nullopt);
    EXPECT_EQ(bridge.GetChannel(), std::optional<std::string>(std::string(KitTexts::kBlank)));
    EXPECT_EQ(bridge.version(), KitTexts::kKitVersion);

    // Requests never report back through it.
    bool rewarded = false;
    // Filled so that the checks below can show both that the callback did not run and that it was
    // not taken out of its slot.
    MVZSDKCallback::rewardCallback.Set([&](bool) { rewarded = true; });
    bridge.showRewardAd("pos", -1);
    bridge.SetRewardAdCallback(std::make_shared<AndroidRewardADMVZAdCallback>());
    EXPECT_FALSE(rewarded);
    EXPECT_TRUE(MVZSDKCallback::rewardCallback.HasValue());
    MVZSDKCallback::ClearAll();
}

TEST(InertBridgeTest, KitRunsOnItWhenTheNativeObjectCannotBeObtained) {
    // No native service is registered in this process.
    ASSERT_EQ(engine::NativeClassRegistry::Find(native_names::kServiceClass), nullptr);
    // Drops any bridge chosen earlier in this process, so that the next Instance call has to
    // choose again.
    MVZNativeInterface::SetInstance(nullptr);
    MemoryPrefs prefs;
    MVZPrefs::SetCurrent(&prefs);
    engine::Runtime runtime;
    engine::LogCapture capture;

    // The first call finds no native object, logs one error and falls back. The second returns the
    // same bridge without trying again, so the error count stays at one.
    MVZNativeInterface& first = MVZNativeInterface::Instance();
    EXPECT_NE(dynamic_cast<MVZNativeInterfaceDefault*>(&first), nullptr);
    EXPECT_EQ(&MVZNativeInterface::Instance(), &first);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);

    int inits = 0;
    MVZSDKManager* kit = MVZSDKManager::Instance();
    EXPECT_NO_THROW(kit->InitSDK([&] { ++inits; }));
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(kit->GetChannel(), AppChannel::None);
    // The bridge only echoes the default it is given, so the 4 here and the level list below come
    // from the kit's own defaults.
    EXPECT_EQ(kit->GetConfigInt(MVZParamKey::RemoveAdsShowCount), 4);
    EXPECT_EQ(kit->GetConfigStr(MVZParamKey::LevelList), KitTexts::kLevelListDefault);
    EXPECT_FALSE(kit->GetConfigBool(MVZParamKey::HasBlock));
    EXPECT_FALSE(kit->IsReadyRewardAd());
    EXPECT_FALSE(kit->GetIAPProductList());
    EXPECT_TRUE(kit->LevelEnd(1, StageResult::StageSucc));
    // The prefs started empty, so a count of 1 means that the run recorded exactly one login.
    EXPECT_EQ(prefs.GetInt(KitTexts::kLoginCountKey), 1);
    // Running the kit on this bridge adds no further errors.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);

    MVZNativeInterface::SetInstance(nullptr);
    // The prefs object is local to this test, so the global pointer to it must be reset before it
    // goes out of scope.
    MVZPrefs::SetCurrent(nullptr);
    MVZSDKCallback::ClearAll();
}

}  // namespace
}  // namespace publisher
