/*
 * Exercises the kit's manager against a simulated native service. A test makes requests through
 * Kit() and then compares the recorded native calls, the values its callbacks saw and the stored
 * preferences with what it expects. Several tests walk a table and clear or reconfigure the
 * service for each row, so that one row's calls and settings do not leak into the next. Answers
 * from the service wait until Deliver is called. RestartProcess followed by StartKit plays a new
 * launch in which the preferences survive, which the login count and the review prompt depend on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "kit_fixture.h"
#include "publisher/kit_texts.h"
#include "publisher/native_service_names.h"

namespace publisher::testing {
namespace {

namespace n = native_names;
using engine::NativeValue;

class FacadeTest : public KitFixture {};

// The four combinations of two independent switches. NoAllAds blocks rewarded ads too and grants
// the reward at once, while RemoveAds lets them through. With both on, the stricter NoAllAds
// decides.
enum class Switches { None, NoAllAds, RemoveAds, Both };

const char* SwitchName(Switches s) {
    switch (s) {
        case Switches::None:
            return "none";
        case Switches::NoAllAds:
            return "no-ads";
        case Switches::RemoveAds:
            return "remove-ads";
        case Switches::Both:
            return "both";
    }
    // Reached only by a number outside the enumeration. The switch has no default, so compilers
    // that warn about unhandled enumerators can point at a value added without a name.
    return "?";
}

struct SwitchCase {
    Switches switches;
    // One of the five request names set up in the test. The chain there compares the text, and its
    // last branch, taken when nothing else matched, removes the native ad.
    const char* request;
    // The native method the request must reach, or null when it must reach none.
    const char* nativeMethod;
    // What the game's callback saw before the request returned: "" none, else its argument.
    const char* immediate;
};

TEST_F(FacadeTest, SwitchMatrixDecidesWhatReachesTheNativeSide) {
    StartKit();
    const char* reward = "reward";
    const char* interstitial = "interstitial";
    const char* banner = "banner";
    const char* native = "native";
    const char* removeNative = "remove-native";
    // The table rows keep bare pointers into these strings, so the strings have to stay alive and
    // unchanged for as long as the table is used.
    const std::string showReward(n::kShowRewardedAd), showInter(n::kShowInterstitial),
        showBanner(n::kShowBanner), showNative(n::kShowNativeAd),
        removeNativeAd(n::kRemoveNativeAd);
    // Five requests under each of the four settings. A blocked interstitial still reports closed
    // and a blocked reward still reports granted, so a game waiting on its callback goes on.
    // Blocked banners and native ads just do nothing, and removing a native ad gets through under
    // every setting.
    const SwitchCase cases[] = {
        {Switches::None, reward, showReward.c_str(), ""},
        {Switches::None, interstitial, showInter.c_str(), ""},
        {Switches::None, banner, showBanner.c_str(), ""},
        {Switches::None, native, showNative.c_str(), ""},
        {Switches::None, removeNative, removeNativeAd.c_str(), ""},
        {Switches::NoAllAds, reward, nullptr, "granted"},
        {Switches::NoAllAds, interstitial, nullptr, "closed"},
        {Switches::NoAllAds, banner, nullptr, ""},
        {Switches::NoAllAds, native, nullptr, ""},
        {Switches::NoAllAds, removeNative, removeNativeAd.c_str(), ""},
        {Switches::RemoveAds, reward, showReward.c_str(), ""},
        {Switches::RemoveAds, interstitial, nullptr, "closed"},
        {Switches::RemoveAds, banner, nullptr, ""},
        {Switches::RemoveAds, native, nullptr, ""},
        {Switches::RemoveAds, removeNative, removeNativeAd.c_str(), ""},
        {Switches::Both, reward, nullptr, "granted"},
        {Switches::Both, interstitial, nullptr, "closed"},
        {Switches::Both, banner, nullptr, ""},
        {Switches::Both, native, nullptr, ""},
        {Switches::Both, removeNative, removeNativeAd.c_str(), ""},
    };
    const std::vector<std::string> adMethods = {showReward, showInter, showBanner, showNative,
                                                removeNativeAd};
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(std::string(SwitchName(c.switches)) + " / " + c.request);
        MVZSDKManager& kit = Kit();
        // Both switches are written for each row, because the kit may still hold the values of the
        // row before.
        kit.SetIsNoAllAD(c.switches == Switches::NoAllAds || c.switches == Switches::Both);
        kit.SetIsRemoveAds(c.switches == Switches::RemoveAds || c.switches == Switches::Both);
        // Turning a switch on makes native calls of its own, so the record is cleared after the
        // switches are set and before the request is made.
        service->ClearCalls();

        std::string seen;
        bool showFailed = false;
        const std::string request = c.request;
        if (request == reward) {
            kit.ShowRewardAd(
                MVZRVPositionName::Get_Gun,
                [&](bool granted) { seen = granted ? "granted" : "no"; },
                [&] { showFailed = true; }, false);
        } else if (request == interstitial) {
            kit.ShowInterstitialAd(
                MVZIVAdPositionName::IV_Place, [&] { seen = "closed"; }, IVADType::IV1);
        } else if (request == banner) {
            kit.ShowBanner(MVZBannerAlign::BannerCenterBottomAlign);
        } else if (request == native) {
            kit.ShowNative(NativeAdArea::FromScreenRect({0, 0, 10, 10}), nullptr, "end");
        } else {
            kit.RemoveNative();
        }
        // Deliver has not run yet, so a value seen here was set inside the request itself. For an
        // ad that really goes to the native side the text must still be empty.
        EXPECT_EQ(seen, c.immediate);
        EXPECT_FALSE(showFailed);

        // Calls outside the five ad methods are ignored, so side calls of a request do not matter.
        std::vector<std::string> reached;
        for (const std::string& method : service->CallNames())
            for (const std::string& adMethod : adMethods)
                if (method == adMethod) reached.push_back(method);
        if (c.nativeMethod) {
            // Comparing with a list of exactly one entry also fails when the method is called
            // twice or another ad method is called beside it.
            EXPECT_EQ(reached, std::vector<std::string>{c.nativeMethod});
        } else {
            EXPECT_TRUE(reached.empty()) << reached.front();
        }
        // Let the ads that were shown answer before the next case.
        Deliver();
        // The callbacks hold references to locals of this iteration. Any that are still registered
        // are dropped before those locals go away.
        MVZSDKCallback::ClearAll();
    }
}

TEST_F(FacadeTest, SettingASwitchOnTellsTheNativeSideAndOffSendsNothing) {
    StartKit();
    const std::vector<std::string> expected = {std::string(n::kPurchasedRemoveAds),
                                               std::string(n::kHideBanner)};
    // Either switch must send the same two calls in the same order when it is turned on.
    for (bool noAllAds : {true, false}) {
        SCOPED_TRACE(noAllAds ? "IsNoAllAD" : "IsRemoveAds");
        service->ClearCalls();
        if (noAllAds) {
            Kit().SetIsNoAllAD(true);
        } else {
            Kit().SetIsRemoveAds(true);
        }
        EXPECT_EQ(service->CallNames(), expected);
        service->ClearCalls();
        // Both are turned off although only one is on, so writing false to a switch that is
        // already off must stay silent too.
        Kit().SetIsNoAllAD(false);
        Kit().SetIsRemoveAds(false);
        EXPECT_TRUE(service->CallNames().empty());
    }
}

// The kit is not started here, and the positions are given as text instead of enumerators. Each
// request takes the blocked path, which would answer its callback at once, and must cope with
// there being none.
TEST_F(FacadeTest, MissingCallbacksUnderASwitchAreHarmless) {
    Kit().SetIsNoAllAD(true);
    Kit().ShowRewardAd("pos", nullptr, nullptr, false);
    Kit().ShowInterstitialAd("pos", nullptr, IVADType::IV2);
    EXPECT_TRUE(service->CallsTo(n::kShowRewardedAd).empty());
    EXPECT_TRUE(service->CallsTo(n::kShowInterstitial).empty());
}

TEST_F(FacadeTest, InitStartsTheKitOnceAndCountsOneLoginPerProcess) {
    int inits = 0;
    Kit().InitSDK([&] { ++inits; });
    // Adding 100 makes the total tell which callbacks ran: 1 means only the first, 100 only the
    // second and 101 both.
    Kit().InitSDK([&] { inits += 100; });
    Deliver();
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(service->CallsTo(n::kInit).size(), 1u);
    EXPECT_EQ(prefs.GetInt(KitTexts::kLoginCountKey), 1);
    // Init asks for the channel once (the back end logs it).
    EXPECT_FALSE(service->CallsTo(n::kGetChannel).empty());

    // Two init calls in the new process raise the stored count from 1 to 2, not to 3. The count is
    // read without a Deliver, so it has to be written during InitSDK and not when the answer
    // arrives.
    RestartProcess();
    Kit().InitSDK([] {});
    Kit().InitSDK([] {});
    EXPECT_EQ(prefs.GetInt(KitTexts::kLoginCountKey), 2);
}

TEST_F(FacadeTest, InitSendsVersionAndRegistersEveryListenerBeforeStarting) {
    Kit().InitSDK([] {});
    // The order is part of the check. A listener registered after the init call could miss an
    // event raised as soon as the native side starts.
    const std::vector<std::string> expected = {
        std::string(n::kSetKitVersion),           std::string(n::kSetBannerCallback),
        std::string(n::kSetInterstitialCallback), std::string(n::kSetRewardedCallback),
        std::string(n::kSetCommonCallback),       std::string(n::kInit)};
    std::vector<std::string> names = service->CallNames();
    // Init makes further calls, such as the one for the channel, so only the beginning of the list
    // is compared. Taking the smaller size keeps a list that is too short as it is, so it fails
    // plainly instead of being padded with empty names.
    names.resize(std::min(names.size(), expected.size()));
    EXPECT_EQ(names, expected);
    auto version = service->CallsTo(n::kSetKitVersion).at(0).args;
    EXPECT_EQ(version, (engine::NativeArgs{std::string(KitTexts::kKitVersionTag),
                                           std::string(KitTexts::kKitVersion)}));
}

TEST_F(FacadeTest, LevelEndReportsTheLevelTextAndCountsOnlyPassedLevels) {
    struct Case {
        StageResult result;
        int passCountAfter;
    };
    // The count is stored and builds up over the rows: the first pass makes it 1, the three other
    // results leave it there and the second pass makes it 2.
    const Case cases[] = {{StageResult::StageSucc, 1},
                          {StageResult::StageFail, 1},
                          {StageResult::StageRetry, 1},
                          {StageResult::StageBack, 1},
                          {StageResult::StageSucc, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.result));
        service->ClearCalls();
        EXPECT_TRUE(Kit().LevelEnd(7, c.result));
        auto calls = service->CallsTo(n::kLevelEnd);
        ASSERT_EQ(calls.size(), 1u);
        // A level given as the number 7 travels as the text "7", while the result travels as the
        // number of its enumerator.
        EXPECT_EQ(calls[0].args,
                  (engine::NativeArgs{std::string("7"), static_cast<int32_t>(c.result)}));
        EXPECT_EQ(prefs.GetInt(KitTexts::kPassCountKey), c.passCountAfter);
    }
    // A level that is already text is passed on unchanged, so names work as well as numbers.
    EXPECT_TRUE(Kit().LevelEnd(std::string("boss"), StageResult::StageFail));
    EXPECT_EQ(service->CallsTo(n::kLevelEnd).back().args.at(0), NativeValue("boss"));
    Kit().LevelStart(3);
    EXPECT_EQ(service->CallsTo(n::kLevelStart).back().args, engine::NativeArgs{"3"});
}

TEST_F(FacadeTest, LoginAndPassCountsStopAtTheLargestIntAndKeepANegativeAsRead) {
    struct Case {
        std::string_view key;
        int start;
        int after;
    };
    const int max = std::numeric_limits<int>::max();
    // A count at the largest int stays there, since adding one would overflow. A negative count is
    // neither reset nor treated as zero: -3 becomes -2.
    const Case cases[] = {
        {KitTexts::kLoginCountKey, max - 1, max}, {KitTexts::kLoginCountKey, max, max},
        {KitTexts::kLoginCountKey, -3, -2},       {KitTexts::kPassCountKey, max - 1, max},
        {KitTexts::kPassCountKey, max, max},      {KitTexts::kPassCountKey, -3, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Str(c.key, " from ", c.start));
        // A login is counted once per process, so each row needs a fresh one. The start value is
        // stored before StartKit because that is where the login is added.
        RestartProcess();
        prefs.SetInt(c.key, c.start);
        StartKit();
        // The login rows need nothing more, as StartKit has already raised their count. The pass
        // count moves only when a level is passed.
        if (c.key == KitTexts::kPassCountKey) Kit().LevelEnd(1, StageResult::StageSucc);
        EXPECT_EQ(prefs.GetInt(c.key), c.after);
    }
}

TEST_F(FacadeTest, EnumerationPositionsAndKeysTravelAsTheirNames) {
    StartKit();
    Kit().ShowInterstitialAd(
        MVZIVAdPositionName::IV_Retry, [] {}, IVADType::IV3);
    Kit().ShowRewardAd(
        MVZRVPositionName::RV_Get_Revive, [](bool) {}, [] {}, false);
    // No enumerator has the value 42, so there is no name to send and the number itself travels as
    // text.
    Kit().ShowInterstitialAd(
        static_cast<MVZIVAdPositionName>(42), [] {}, IVADType::iv8);
    auto inter = service->CallsTo(n::kShowInterstitial);
    ASSERT_EQ(inter.size(), 2u);
    // The ad type is sent as a number counted from zero, so IV3 arrives as 2 and iv8 as 7.
    EXPECT_EQ(inter[0].args, (engine::NativeArgs{"IV_Retry", int32_t{2}}));
    EXPECT_EQ(inter[1].args, (engine::NativeArgs{"42", int32_t{7}}));
    auto rewarded = service->CallsTo(n::kShowRewardedAd);
    ASSERT_EQ(rewarded.size(), 1u);
    // Always item count -1.
    EXPECT_EQ(rewarded[0].args, (engine::NativeArgs{"RV_Get_Revive", int32_t{-1}}));
    EXPECT_EQ(service->CallsTo(n::kSetShowToast).back().args, engine::NativeArgs{false});
    Kit().GetConfigInt(MVZParamKey::HasBlock);
    // A key given as an enumerator reaches the native side as its name, the same text that a
    // caller could pass directly.
    EXPECT_EQ(service->CallsTo(n::kGetRemoteInt).back().args.at(0), NativeValue("HasBlock"));
}

// One remote read with its set-up and expected outcome. The result is kept as text so that one
// table can serve the int, bool and text readers.
struct RemoteCase {
    const char* name;
    bool started;
    const char* reader;  // "int", "bool" or "text"
    std::string key;
    // Empty means that the service has no value for the key. An optional that holds a default-made
    // NativeValue is a different case: the key is there and its value is null.
    std::optional<NativeValue> remote;
    bool remoteFails;
    // The default the kit must pass along with the key, which is also the value it must return
    // when the answer is absent or cannot be used.
    NativeValue sentDefault;
    std::string result;
};

TEST_F(FacadeTest, RemoteReadsSendTheRightDefaultAndFallBackToIt) {
    const std::string levels(KitTexts::kLevelListDefault);
    // Before the start the kit knows no defaults and sends a blank one: 0, false or empty text.
    // After it, RemoveAdsShowCount sends 4, and a key the kit does not know still sends the blank.
    // A remote value of the wrong type is not converted: the number 1 for a bool gives the default
    // false, not true.
    const RemoteCase cases[] = {
        {"int before init: blank default",
         false,
         "int",
         "RemoveAdsShowCount",
         {},
         false,
         int32_t{0},
         "0"},
        {"bool before init", false, "bool", "HasBlock", {}, false, false, "false"},
        {"text before init", false, "text", "LevelList", {}, false, "", ""},
        {"int after init", true, "int", "RemoveAdsShowCount", {}, false, int32_t{4}, "4"},
        {"bool after init", true, "bool", "HasBlock", {}, false, false, "false"},
        {"text after init", true, "text", "LevelList", {}, false, levels, levels},
        {"unknown int", true, "int", "Nope", {}, false, int32_t{0}, "0"},
        {"unknown bool", true, "bool", "Nope", {}, false, false, "false"},
        {"unknown text", true, "text", "Nope", {}, false, "", ""},
        {"remote int", true, "int", "RemoveAdsShowCount", NativeValue(int32_t{9}), false,
         int32_t{4}, "9"},
        {"remote bool", true, "bool", "HasBlock", NativeValue(true), false, false, "true"},
        {"remote text", true, "text", "LevelList", NativeValue("3,2,1"), false, levels, "3,2,1"},
        {"unreadable int keeps its default", true, "int", "RemoveAdsShowCount", NativeValue("x"),
         false, int32_t{4}, "4"},
        {"unreadable bool keeps its default", true, "bool", "HasBlock", NativeValue(int32_t{1}),
         false, false, "false"},
        {"failing int keeps its default",
         true,
         "int",
         "RemoveAdsShowCount",
         {},
         true,
         int32_t{4},
         "4"},
        {"failing text keeps its default", true, "text", "LevelList", {}, true, levels, levels},
        {"null text keeps its default", true, "text", "LevelList", NativeValue(), false, levels,
         levels},
    };
    // The kit is started at the first row that asks for it and stays started, so all rows that run
    // before init must stand first in the table.
    bool started = false;
    for (const RemoteCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.started && !started) {
            StartKit();
            started = true;
        }
        const std::string method(std::string(c.reader) == "int"    ? n::kGetRemoteInt
                                 : std::string(c.reader) == "bool" ? n::kGetRemoteBool
                                                                   : n::kGetRemoteString);
        // Values and failures are wiped for each row before its own are set, otherwise a failing
        // method would go on failing in later rows.
        service->Configure([&](sim::SimSettings& s) {
            s.remoteValues.clear();
            if (c.remote) s.remoteValues[c.key] = *c.remote;
            s.failingMethods.clear();
            if (c.remoteFails) s.failingMethods.insert(method);
        });
        service->ClearCalls();
        std::string result;
        if (method == n::kGetRemoteInt) {
            result = std::to_string(Kit().GetConfigInt(c.key));
        } else if (method == n::kGetRemoteBool) {
            result = Kit().GetConfigBool(c.key) ? "true" : "false";
        } else {
            result = Kit().GetConfigStr(c.key);
        }
        auto calls = service->CallsTo(method);
        // Exactly one native call per read, also when it fails or gives an unreadable value, so
        // the kit must not ask again.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].args, (engine::NativeArgs{c.key, c.sentDefault}));
        EXPECT_EQ(result, c.result);
    }
}

TEST_F(FacadeTest, ChannelTextBecomesAnAppChannel) {
    struct Case {
        std::optional<std::string> text;
        bool fails;
        AppChannel expected;
    };
    // A channel is recognised by its exact name or by its number, as "3" shows for GooglePlay.
    // Case and spaces count, so "googleplay" and "Google Play" give None. The root channel has a
    // text of its own. Null, empty text and a failing call give None as well, and in the last row
    // the failure wins over a valid text.
    const Case cases[] = {
        {"GooglePlay", false, AppChannel::GooglePlay},
        {"3", false, AppChannel::GooglePlay},
        {"AppStore_GB", false, AppChannel::AppStore_GB},
        {"PJ000", false, AppChannel::PJ000},
        {std::string(KitTexts::kRootChannel), false, AppChannel::AndroidRoot},
        {"", false, AppChannel::None},
        {"googleplay", false, AppChannel::None},
        {"Google Play", false, AppChannel::None},
        {std::nullopt, false, AppChannel::None},
        {"GooglePlay", true, AppChannel::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or("(null)") + (c.fails ? " failing" : ""));
        service->Configure([&](sim::SimSettings& s) {
            s.channel = c.text;
            s.failingMethods.clear();
            if (c.fails) s.failingMethods.insert(std::string(n::kGetChannel));
        });
        // The channel changes from row to row within one process, so the kit has to ask each time
        // and must not keep its first answer.
        EXPECT_EQ(Kit().GetChannel(), c.expected);
        // Of the channels in the table only these two turn purchases on.
        bool store = c.expected == AppChannel::GooglePlay || c.expected == AppChannel::AppStore_GB;
        EXPECT_EQ(Kit().IsIAPEnabled(), store);
    }
}

TEST_F(FacadeTest, ReviewPopUpFiresOnceAtTheConfiguredLevel) {
    StaticOtherConfig::reviewLevelFirstLogin = 5;
    StaticOtherConfig::reviewLevelLaterLogin = 9;
    StartKit();
    // This is the first login, so the level for later logins does not count yet. Level 5 is the
    // one that fires.
    EXPECT_FALSE(Kit().CheckReviewPop(9));
    EXPECT_TRUE(service->CallsTo(n::kReview).empty());
    EXPECT_TRUE(Kit().CheckReviewPop(5));
    EXPECT_EQ(service->CallsTo(n::kReview).size(), 1u);
    // The flag is stored in the preferences, so it outlives the process and not only the manager.
    EXPECT_EQ(prefs.GetInt(KitTexts::kHasPoppedReviewKey), 1);
    EXPECT_FALSE(Kit().CheckReviewPop(5));

    RestartProcess();
    StartKit();
    // On the second login level 9 is the configured one and would fire, but the stored flag stops
    // it.
    EXPECT_FALSE(Kit().CheckReviewPop(9));
    // The one recorded call dates from before the restart, which does not clear the service's
    // record.
    EXPECT_EQ(service->CallsTo(n::kReview).size(), 1u);
}

TEST_F(FacadeTest, ReviewPopUpOnALaterLogin) {
    StaticOtherConfig::reviewLevelLaterLogin = 3;
    StartKit();
    // The later-login level must not fire on the first login, and the refused check must not store
    // the flag, or the prompt after the restart would be suppressed.
    EXPECT_FALSE(Kit().CheckReviewPop(3));
    RestartProcess();
    StartKit();
    EXPECT_TRUE(Kit().CheckReviewPop(3));
}

TEST_F(FacadeTest, SingletonIsMadeOnceOnAPersistentObjectOrFoundInTheScene) {
    MVZSDKManager* first = MVZSDKManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "MVZSDKManager");
    EXPECT_EQ(MVZSDKManager::Instance(), first);

    // Ends the life of the first manager, so that the next Instance call has to look for one
    // again.
    RestartProcess();
    // Placed before Instance is called in the new process. Instance must then return this
    // component instead of making a second manager.
    MVZSDKManager* placed =
        runtime->scene().CreateGameObject("Placed")->AddComponent<MVZSDKManager>();
    EXPECT_EQ(MVZSDKManager::Instance(), placed);
}

TEST_F(FacadeTest, LogSwitchSilencesKitDebugLinesButNotErrors) {
    // One capture spans the whole test and keeps earlier lines, so each event below has a text of
    // its own to look for.
    engine::LogCapture capture;
    Kit().SetLogEnable(false);
    // The switch is also passed on to the native side, besides silencing the kit's own lines.
    EXPECT_EQ(service->CallsTo(n::kSetLogEnabled).back().args, engine::NativeArgs{false});
    Kit().LogEvent("quiet");
    EXPECT_FALSE(capture.Contains("quiet"));
    // Makes the event call fail while logging is off, to show that the error naming the method is
    // still written.
    service->Configure(
        [](sim::SimSettings& s) { s.failingMethods.insert(std::string(n::kEvent)); });
    Kit().LogEvent("still failing");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, std::string(n::kEvent)));
    Kit().SetLogEnable(true);
    Kit().LogEvent("loud");
    EXPECT_TRUE(capture.Contains("loud"));
}

}  // namespace
}  // namespace publisher::testing
