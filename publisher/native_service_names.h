/*
 * Gives the kit and the native service one shared spelling for every class, method and listener
 * name that crosses between them. These names are matched as text at run time, so the compiler
 * cannot notice a wrong one. A constant can be renamed freely within the C++ code, but its text
 * has to change together with the service and whatever else binds it. The constants are inline, so
 * including the header in many source files still leaves one definition of each.
 */
#pragma once

#include <string_view>

namespace publisher {

// The protocol between the kit and the publisher's native service: the class, its instance getter,
// the methods the bridge calls and the listener interfaces the service calls back. The simulated
// service binds the same names.
namespace native_names {

// The package is part of the name, so moving the class on the native side means changing this text
// as well.
inline constexpr std::string_view kServiceClass = "brawlsand.publisher.NativeService";
inline constexpr std::string_view kInstanceGetter = "getInstance";
// Joins the names of the remotely switched functions.
inline constexpr std::string_view kFunctionSwitchSeparator = ",";

// Listener interfaces; interstitial and banner listeners share one.
inline constexpr std::string_view kInitListener = "brawlsand.publisher.InitListener";
// The interface does not tell the ad kind. Banner and interstitial have separate setters,
// kSetBannerCallback and kSetInterstitialCallback, and the setter used makes the difference.
inline constexpr std::string_view kAdListener = "brawlsand.publisher.AdListener";
inline constexpr std::string_view kRewardedListener = "brawlsand.publisher.RewardedAdListener";
inline constexpr std::string_view kCommonListener = "brawlsand.publisher.CommonListener";
// Two user-source interfaces exist, this one and the campaign one, but a single setter name,
// kSetUserSourceCallback, serves for both.
inline constexpr std::string_view kUserSourceListener = "brawlsand.publisher.UserSourceListener";
inline constexpr std::string_view kUserSourceCampaignListener =
    "brawlsand.publisher.UserSourceCampaignListener";
// Goes with kSetFunctionSwitchCallback.
inline constexpr std::string_view kFunctionSwitchListener =
    "brawlsand.publisher.FunctionSwitchListener";

// Service methods by role.
inline constexpr std::string_view kShowVideoAd = "showVideoAd";
// Rewarded, interstitial and video ads each have four names: load, ready check, show and callback
// setter. They are scattered through this list, so search for the ad kind before adding one.
inline constexpr std::string_view kShowRewardedAd = "showRewardedAd";
// Native ads have a ready check, a show and a remove name, but neither a load nor a callback
// setter.
inline constexpr std::string_view kRemoveNativeAd = "removeNativeAd";
inline constexpr std::string_view kVibrate = "vibrate";
inline constexpr std::string_view kGetChannel = "getChannel";
inline constexpr std::string_view kRemoveNotification = "removeNotification";
inline constexpr std::string_view kSetKitVersion = "setKitVersion";
// One name covers levels given as a number and as text, which MVZSDKNative offers as two
// overloads; the same holds for kLevelStart.
inline constexpr std::string_view kLevelEnd = "levelEnd";
inline constexpr std::string_view kIsNativeAdReady = "isNativeAdReady";
// The constant's name and its text differ here: the service method is "logEvent".
inline constexpr std::string_view kEvent = "logEvent";
inline constexpr std::string_view kSetCommonCallback = "setCommonCallback";
// Banners have a ready check, show, hide and a callback setter, but no load name.
inline constexpr std::string_view kHideBanner = "hideBanner";
inline constexpr std::string_view kShowInterstitial = "showInterstitial";
inline constexpr std::string_view kSetVideoCallback = "setVideoCallback";
inline constexpr std::string_view kToast = "toast";
inline constexpr std::string_view kIsBannerReady = "isBannerReady";
inline constexpr std::string_view kSetRewardedCallback = "setRewardedCallback";
inline constexpr std::string_view kShowBanner = "showBanner";
inline constexpr std::string_view kShowMoreGamesIcon = "showMoreGamesIcon";
inline constexpr std::string_view kRemoveCrossPromo = "removeCrossPromo";
inline constexpr std::string_view kIsDebugMode = "isDebugMode";
inline constexpr std::string_view kReview = "review";
inline constexpr std::string_view kRegisterNotification = "registerNotification";
inline constexpr std::string_view kSetSegment = "setSegment";
inline constexpr std::string_view kTrackingEvent = "trackingEvent";
inline constexpr std::string_view kCancelVibrate = "cancelVibrate";
inline constexpr std::string_view kLoadVideoAd = "loadVideoAd";
// Remote values have one getter per type, for int, bool and string, so the type is chosen by the
// method name.
inline constexpr std::string_view kGetRemoteInt = "getRemoteInt";
// A separate service method from kOpenWebUrl; the two texts are not interchangeable.
inline constexpr std::string_view kOpenUrlInBrowser = "openUrlInBrowser";
inline constexpr std::string_view kLoadInterstitial = "loadInterstitial";
inline constexpr std::string_view kPurchasedRemoveAds = "purchasedRemoveAds";
inline constexpr std::string_view kIsRewardedReady = "isRewardedReady";
inline constexpr std::string_view kOpenPolicyPopup = "openPolicyPopup";
inline constexpr std::string_view kOpenWebUrl = "openWebUrl";
inline constexpr std::string_view kOpenMoreGames = "openMoreGames";
inline constexpr std::string_view kRemoveAllNotifications = "removeAllNotifications";
inline constexpr std::string_view kPushMessage = "pushMessage";
inline constexpr std::string_view kShowCrossPromo = "showCrossPromo";
// Cash-out, purchase price and tutorial end have method names of their own, apart from the general
// kEvent.
inline constexpr std::string_view kCashOutEvent = "cashOutEvent";
// The init listener has no setter name in this list, unlike the ad, common, user-source and
// function-switch listeners.
inline constexpr std::string_view kInit = "init";
inline constexpr std::string_view kGetRemoteBool = "getRemoteBool";
inline constexpr std::string_view kSetBannerCallback = "setBannerCallback";
inline constexpr std::string_view kShareText = "shareText";
inline constexpr std::string_view kSetLogEnabled = "setLogEnabled";
inline constexpr std::string_view kOpenUserTerms = "openUserTerms";
inline constexpr std::string_view kRemoveMoreGamesIcon = "removeMoreGamesIcon";
inline constexpr std::string_view kOpenPrivacyPolicy = "openPrivacyPolicy";
inline constexpr std::string_view kIsVideoAdReady = "isVideoAdReady";
inline constexpr std::string_view kSetInterstitialCallback = "setInterstitialCallback";
inline constexpr std::string_view kSetUserSourceCallback = "setUserSourceCallback";
inline constexpr std::string_view kLoadRewardedAd = "loadRewardedAd";
inline constexpr std::string_view kSetFunctionSwitchCallback = "setFunctionSwitchCallback";
inline constexpr std::string_view kPurchasePriceEvent = "purchasePriceEvent";
inline constexpr std::string_view kGetRemoteString = "getRemoteString";
inline constexpr std::string_view kTutorialFinishedEvent = "tutorialFinishedEvent";
inline constexpr std::string_view kIsInterstitialReady = "isInterstitialReady";
inline constexpr std::string_view kShowNativeAd = "showNativeAd";
inline constexpr std::string_view kSetShowToast = "setShowToast";
inline constexpr std::string_view kLevelStart = "levelStart";

}  // namespace native_names

}  // namespace publisher
