/*
 * Carries bridge operations to the native service object by method name. They hand their arguments
 * to SDKCall, SDKCallWith or a typed variant, and these end in Invoke, which logs a failure and
 * returns nullopt in place of throwing. The typed variants pass the answer through ResultOf, so a
 * wrong type becomes nullopt too; yes/no queries read that as false, and settings queries as the
 * caller's default. Init has a fixed order: game callback, version and listeners first, native
 * start last.
 */
#include "publisher/mvz_native_interface_android.h"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "publisher/analytics.h"
#include "publisher/android_ad_callbacks.h"
#include "publisher/android_listener_callbacks.h"
#include "publisher/android_proxy_callback.h"
#include "publisher/kit_text.h"
#include "publisher/kit_texts.h"
#include "publisher/mvz_debugger.h"
#include "publisher/native_service_names.h"

namespace publisher {

namespace n = native_names;
using engine::NativeArgs;
using engine::NativeValue;

namespace {

std::string Text(std::string_view text) {
    return std::string(text);
}

}  // namespace

MVZNativeInterfaceAndroid::MVZNativeInterfaceAndroid() {
    javaBridge_ = engine::NativeObject::CallStatic<engine::NativeObject>(n::kServiceClass,
                                                                         n::kInstanceGetter);
    // Throwing here keeps a bridge without a native object from existing, so the other methods
    // need no null check. MVZNativeInterface::Instance() catches the error and installs the inert
    // bridge.
    if (javaBridge_.IsNull())
        throw engine::NativeError(Text(n::kServiceClass), Text(n::kInstanceGetter),
                                  "returned no object");
}

// Packs type and strength into one number: (type + 1) * intensity * 10, cut toward zero, plus 20 *
// type squared. Type 2 at intensity 0.5 gives 15 + 80 = 95; type 0 at intensity 1 gives 10.
// Results out of range are clamped, not wrapped.
int64_t MVZNativeInterfaceAndroid::VibrationValue(int shakeType, float intensity) {
    // Widened to 64 bits before adding 1, since the largest int would overflow.
    float scaled = static_cast<float>(int64_t{shakeType} + 1) * intensity * 10.0f;
    int32_t truncated = 0;
    // Converting a NaN or an out-of-range float to an integer is undefined, so those cases are
    // settled before the cast. The bound is 2^31 because the largest int32, 2147483647, has no
    // exact float form.
    if (std::isnan(scaled)) {
        truncated = 0;
    } else if (scaled >= 2147483648.0f) {
        truncated = std::numeric_limits<int32_t>::max();
    } else if (scaled <= -2147483648.0f) {
        truncated = std::numeric_limits<int32_t>::min();
    } else {
        truncated = static_cast<int32_t>(scaled);
    }
    // The square term overflows 64 bits for types beyond about 6.8e8.
    __int128 value = __int128{truncated} + 20 * __int128{shakeType} * __int128{shakeType};
    // No lower check is needed: the square term is never negative, so the sum cannot fall below
    // the int32 minimum.
    if (value > std::numeric_limits<int64_t>::max()) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(value);
}

// Joins the enum names in the order given, duplicates included: two functions give the first name,
// the separator, then the second name. An empty list gives the blank text.
std::string MVZNativeInterfaceAndroid::FunctionSwitchNames(
    const std::vector<FunctionType>& functions) {
    std::string names(KitTexts::kBlank);
    for (FunctionType function : functions) {
        if (names != KitTexts::kBlank) names += n::kFunctionSwitchSeparator;
        names += EnumName(function);
    }
    return names;
}

// makeArgs runs inside the try, so a failure while building the arguments is handled like a
// failure of the call itself. An empty optional means the call failed; a call that answered null
// gives a filled optional holding a null value, and callers that care must tell the two apart.
std::optional<NativeValue> MVZNativeInterfaceAndroid::Invoke(
    std::string_view method, const std::function<NativeArgs()>& makeArgs) {
    try {
        return javaBridge_.Call(method, makeArgs());
    } catch (const std::exception& error) {
        engine::Log::Error(
            engine::Str("publisher kit: native call ", method, " failed: ", error.what()));
    } catch (...) {
        engine::Log::Error(
            engine::Str("publisher kit: native call ", method, " failed with an unknown error"));
    }
    return std::nullopt;
}

// The arguments are already built at this point and the lambda only copies them. The result is
// dropped, so a failure shows only in the log. SDKCallWith is for arguments whose construction can
// itself fail.
void MVZNativeInterfaceAndroid::SDKCall(std::string_view method, const NativeArgs& args) {
    Invoke(method, [&] { return args; });
}

void MVZNativeInterfaceAndroid::SDKCallWith(std::string_view method,
                                            const std::function<NativeArgs()>& makeArgs) {
    Invoke(method, makeArgs);
}

namespace {

// Turns an answer into T or nullopt. An absent result adds no log line because Invoke has already
// written one; a value of another type is logged here with both type names, for example a string
// where a bool was expected.
template <class T>
std::optional<T> ResultOf(std::string_view method, const std::optional<NativeValue>& result) {
    if (!result) return std::nullopt;
    if (std::optional<T> value = result->Get<T>()) return value;
    engine::Log::Error(engine::Str("publisher kit: native call ", method, " returned ",
                                   engine::NativeTypeName(result->Type()), ", expected ",
                                   engine::NativeTypeName(engine::NativeTraits<T>::type)));
    return std::nullopt;
}

}  // namespace

std::optional<bool> MVZNativeInterfaceAndroid::SDKCallBool(std::string_view method,
                                                           const NativeArgs& args) {
    return ResultOf<bool>(method, Invoke(method, [&] { return args; }));
}

std::optional<int32_t> MVZNativeInterfaceAndroid::SDKCallInt(std::string_view method,
                                                             const NativeArgs& args) {
    return ResultOf<int32_t>(method, Invoke(method, [&] { return args; }));
}

std::optional<std::string> MVZNativeInterfaceAndroid::SDKCallString(std::string_view method,
                                                                    const NativeArgs& args) {
    std::optional<NativeValue> result = Invoke(method, [&] { return args; });
    // Null is a valid answer for a text, so it returns before ResultOf could report it as a wrong
    // type.
    if (result && result->IsNull()) return std::nullopt;
    return ResultOf<std::string>(method, result);
}

void MVZNativeInterfaceAndroid::showVideoAd(const std::string& position, int32_t itemCount) {
    SDKCall(n::kShowVideoAd, {position, itemCount});
}

void MVZNativeInterfaceAndroid::showRewardAd(const std::string& position, int32_t itemCount,
                                             const StringMap& extraEvents) {
    SDKCall(n::kShowRewardedAd, {position, itemCount, engine::ToNativeMap(extraEvents)});
}

void MVZNativeInterfaceAndroid::RemoveNativeAd() {
    SDKCall(n::kRemoveNativeAd, {});
}

void MVZNativeInterfaceAndroid::shake(int shakeType, float intensity) {
    SDKCall(n::kVibrate, {VibrationValue(shakeType, intensity)});
}

std::optional<std::string> MVZNativeInterfaceAndroid::GetChannel() {
    return SDKCallString(n::kGetChannel, {});
}

void MVZNativeInterfaceAndroid::RemoveNotification(const std::string& notiId) {
    SDKCall(n::kRemoveNotification, {notiId});
}

void MVZNativeInterfaceAndroid::SetVantorSDKVersion(const std::string& version) {
    // Sends a fixed tag along with the version. Init reaches this override through the base class.
    SDKCall(n::kSetKitVersion, {Text(KitTexts::kKitVersionTag), version});
}

void MVZNativeInterfaceAndroid::LevelEnd(const std::string& level, StageResult result) {
    // The enumerator's number crosses the bridge, so renumbering StageResult changes what the
    // native side receives.
    SDKCall(n::kLevelEnd, {level, static_cast<int32_t>(result)});
}

bool MVZNativeInterfaceAndroid::IsReadyNativeAd() {
    // A failed call or an answer that is not a bool counts as not ready; the other yes/no queries
    // without a default parameter do the same.
    return SDKCallBool(n::kIsNativeAdReady, {}).value_or(false);
}

// The onEvent overloads share one native method name and differ in their arguments: the name
// alone, one key and value, two of them, or a map.
void MVZNativeInterfaceAndroid::onEvent(const std::string& name, const std::string& key,
                                        const std::string& value) {
    SDKCall(n::kEvent, {name, key, value});
}

void MVZNativeInterfaceAndroid::SetSDKCommonCallback(
    std::shared_ptr<AndroidMVZCommonCalllback> callback) {
    // The shared pointer moves into the argument list and this method keeps no copy, so the
    // listener outlives the call only if the receiving side or another owner holds it.
    SDKCall(n::kSetCommonCallback, {std::move(callback)});
}

void MVZNativeInterfaceAndroid::hideBannerAd() {
    SDKCall(n::kHideBanner, {});
}

void MVZNativeInterfaceAndroid::showInterstitialAd() {
    SDKCall(n::kShowInterstitial, {});
}

void MVZNativeInterfaceAndroid::setVideoAdCallback(
    std::shared_ptr<AndroidInterADMVZAdCallback> callback) {
    SDKCall(n::kSetVideoCallback, {std::move(callback)});
}

void MVZNativeInterfaceAndroid::dialogTips(const std::string& title, const std::string&) {
    SDKCall(n::kToast, {title});
}

bool MVZNativeInterfaceAndroid::isBannerAdReady() {
    return SDKCallBool(n::kIsBannerReady, {}).value_or(false);
}

void MVZNativeInterfaceAndroid::onEvent(const std::string& name) {
    SDKCall(n::kEvent, {name});
}

void MVZNativeInterfaceAndroid::SetRewardAdCallback(
    std::shared_ptr<AndroidRewardADMVZAdCallback> callback) {
    SDKCall(n::kSetRewardedCallback, {std::move(callback)});
}

void MVZNativeInterfaceAndroid::showBannerAd(MVZBannerAlign align) {
    // Sends 1 for the top centre and 2 for every other alignment.
    SDKCall(n::kShowBanner, {int32_t{align == MVZBannerAlign::BannerCenterTopAlign ? 1 : 2}});
}

bool MVZNativeInterfaceAndroid::showMoreGameIcon() {
    return SDKCallBool(n::kShowMoreGamesIcon, {}).value_or(false);
}

std::optional<StringMap> MVZNativeInterfaceAndroid::GetIAPProductList() {
    return StringMap();
}

void MVZNativeInterfaceAndroid::removePictureCross() {
    SDKCall(n::kRemoveCrossPromo, {});
}

bool MVZNativeInterfaceAndroid::IsDebugMode() {
    return SDKCallBool(n::kIsDebugMode, {}).value_or(false);
}

void MVZNativeInterfaceAndroid::Review() {
    SDKCall(n::kReview, {});
}

void MVZNativeInterfaceAndroid::RegistNotification(const std::string& notiId,
                                                   const std::string& body,
                                                   const std::string& fireDate, int32_t badge,
                                                   const std::string& title,
                                                   const std::string& subTitle) {
    // Arguments travel by position, and five of the six are strings, so a swapped pair would still
    // match by type.
    SDKCall(n::kRegisterNotification, {notiId, body, fireDate, badge, title, subTitle});
}

void MVZNativeInterfaceAndroid::SetSegment(SegmentType segment) {
    // Sent as the enumerator's name, so renaming one changes the value sent; LogTrackingEvent
    // sends the number instead.
    SDKCall(n::kSetSegment, {EnumName(segment)});
}

void MVZNativeInterfaceAndroid::LogTrackingEvent(TrackingEventType event) {
    SDKCall(n::kTrackingEvent, {static_cast<int32_t>(event)});
}

void MVZNativeInterfaceAndroid::cancelShake() {
    SDKCall(n::kCancelVibrate, {});
}

void MVZNativeInterfaceAndroid::loadVideoAD() {
    SDKCall(n::kLoadVideoAd, {});
}

void MVZNativeInterfaceAndroid::onEvent(const std::string& name, const StringMap& values) {
    // The map becomes a native object inside the guard: a conversion failure is logged like any
    // failing call and never reaches game code.
    SDKCallWith(n::kEvent, [&] { return NativeArgs{name, Analytics::ToJavaHashMap(values)}; });
}

// The default is used twice: it is sent along with the key, and it is applied here when the call
// fails or answers with another type.
int32_t MVZNativeInterfaceAndroid::GetConfigInt(const std::string& key, int32_t defaultValue) {
    MVZDebugger::LogDebug(
        engine::Str("publisher kit: remote int ", key, ", default ", defaultValue));
    // A value that cannot be read falls back to the default the caller gave, not to 0.
    return SDKCallInt(n::kGetRemoteInt, {key, defaultValue}).value_or(defaultValue);
}

void MVZNativeInterfaceAndroid::openUrlBrowser(const std::string& url) {
    SDKCall(n::kOpenUrlInBrowser, {url});
}

void MVZNativeInterfaceAndroid::loadInterstitialAD() {
    SDKCall(n::kLoadInterstitial, {});
}

void MVZNativeInterfaceAndroid::onEvent(const std::string& name, const std::string& key01,
                                        const std::string& value01, const std::string& key02,
                                        const std::string& value02) {
    SDKCall(n::kEvent, {name, key01, value01, key02, value02});
}

void MVZNativeInterfaceAndroid::PurchasedRemoveAds() {
    SDKCall(n::kPurchasedRemoveAds, {});
}

bool MVZNativeInterfaceAndroid::isRewardAdReady() {
    return SDKCallBool(n::kIsRewardedReady, {}).value_or(false);
}

void MVZNativeInterfaceAndroid::OpenPolicyPop() {
    SDKCall(n::kOpenPolicyPopup, {});
}

void MVZNativeInterfaceAndroid::openWebUrl(const std::string& url) {
    SDKCall(n::kOpenWebUrl, {url});
}

void MVZNativeInterfaceAndroid::OpenMoreGame() {
    SDKCall(n::kOpenMoreGames, {});
}

void MVZNativeInterfaceAndroid::RemoveAllNotifications() {
    SDKCall(n::kRemoveAllNotifications, {});
}

void MVZNativeInterfaceAndroid::toast(const std::string& content) {
    SDKCall(n::kToast, {content});
}

void MVZNativeInterfaceAndroid::pushMsg() {
    SDKCall(n::kPushMessage, {});
}

bool MVZNativeInterfaceAndroid::showPictureCross() {
    return SDKCallBool(n::kShowCrossPromo, {}).value_or(false);
}

void MVZNativeInterfaceAndroid::LogGlimmetCashOut() {
    SDKCall(n::kCashOutEvent, {});
}

// The base step stores the game callback and sends the kit version, then the four listeners are
// registered, and the native start comes last. Keep that order: an event raised during start-up
// could otherwise come before its listener is registered. A failed native registration call is
// logged by Invoke and the sequence goes on.
void MVZNativeInterfaceAndroid::Init(Action initCallback) {
    MVZDebugger::LogDebug("publisher kit: init");
    MVZNativeInterface::Init(std::move(initCallback));
    MVZDebugger::LogDebug("publisher kit: registering the banner listener");
    SetBannerAdCallback(std::make_shared<AndroidBannerADMVZAdCallback>());
    MVZDebugger::LogDebug("publisher kit: registering the interstitial listener");
    setInterstitalAdCallback(std::make_shared<AndroidInterADMVZAdCallback>());
    MVZDebugger::LogDebug("publisher kit: registering the rewarded listener");
    SetRewardAdCallback(std::make_shared<AndroidRewardADMVZAdCallback>());
    MVZDebugger::LogDebug("publisher kit: registering the common listener");
    SetSDKCommonCallback(std::make_shared<AndroidMVZCommonCalllback>());
    MVZDebugger::LogDebug("publisher kit: starting the native services");
    SDKCall(n::kInit, {std::make_shared<AndroidProxyCallback>()});
    MVZDebugger::LogDebug("publisher kit: init requested");
}

void MVZNativeInterfaceAndroid::showRewardAd(const std::string& position, int32_t itemCount) {
    SDKCall(n::kShowRewardedAd, {position, itemCount});
}

bool MVZNativeInterfaceAndroid::GetConfigBool(const std::string& key, bool defaultValue) {
    MVZDebugger::LogDebug(
        engine::Str("publisher kit: remote bool ", key, ", default ", BoolText(defaultValue)));
    return SDKCallBool(n::kGetRemoteBool, {key, defaultValue}).value_or(defaultValue);
}

void MVZNativeInterfaceAndroid::SetBannerAdCallback(
    std::shared_ptr<AndroidBannerADMVZAdCallback> callback) {
    SDKCall(n::kSetBannerCallback, {std::move(callback)});
}

void MVZNativeInterfaceAndroid::ShareTxt(const std::string& text) {
    SDKCall(n::kShareText, {text});
}

void MVZNativeInterfaceAndroid::SetLogEnable(bool enable) {
    SDKCall(n::kSetLogEnabled, {enable});
}

void MVZNativeInterfaceAndroid::OpenUserTermURL() {
    SDKCall(n::kOpenUserTerms, {});
}

void MVZNativeInterfaceAndroid::RegistAPNS() {}

void MVZNativeInterfaceAndroid::removeMoreGameIcon() {
    SDKCall(n::kRemoveMoreGamesIcon, {});
}

void MVZNativeInterfaceAndroid::OpenPrivacyURL() {
    SDKCall(n::kOpenPrivacyPolicy, {});
}

bool MVZNativeInterfaceAndroid::isVideoAdReady() {
    return SDKCallBool(n::kIsVideoAdReady, {}).value_or(false);
}

void MVZNativeInterfaceAndroid::setInterstitalAdCallback(
    std::shared_ptr<AndroidInterADMVZAdCallback> callback) {
    // The interstitial and the video listener share one class but are registered under separate
    // native names.
    SDKCall(n::kSetInterstitialCallback, {std::move(callback)});
}

void MVZNativeInterfaceAndroid::showInterstitialAd(const std::string& position, IVADType type) {
    SDKCall(n::kShowInterstitial, {position, static_cast<int32_t>(type)});
}

void MVZNativeInterfaceAndroid::SetUserSourceCallback(
    std::shared_ptr<AndroidMVZUserSourceCalllbackWithCampaignName> callback) {
    // Both SetUserSourceCallback overloads register under the same native name, so only the type
    // of the object passed tells them apart.
    SDKCall(n::kSetUserSourceCallback, {std::move(callback)});
}

void MVZNativeInterfaceAndroid::loadRewardAD() {
    SDKCall(n::kLoadRewardedAd, {});
}

void MVZNativeInterfaceAndroid::SetFunctionSwitchCalllback(
    const std::vector<FunctionType>& functions,
    std::shared_ptr<AndroidFunctionSwitchCalllback> callback) {
    SDKCall(n::kSetFunctionSwitchCallback, {FunctionSwitchNames(functions), std::move(callback)});
}

void MVZNativeInterfaceAndroid::LogPurchasePrice(const std::string& price) {
    SDKCall(n::kPurchasePriceEvent, {price});
}

// A failed call gives the default, a null answer gives nullopt even when a default was passed, a
// text is returned as it is, and an answer of another type is logged and gives the default. Invoke
// is called directly because SDKCallString returns nullopt for failure and null alike.
std::optional<std::string> MVZNativeInterfaceAndroid::GetConfigString(
    const std::string& key, const std::optional<std::string>& defaultValue) {
    MVZDebugger::LogDebug(engine::Str("publisher kit: remote text ", key, ", default ",
                                      defaultValue.value_or("(none)")));
    // A missing default is passed as a native null, so the call has two arguments either way.
    NativeValue boxedDefault = defaultValue ? NativeValue(*defaultValue) : NativeValue();
    std::optional<NativeValue> result = Invoke(n::kGetRemoteString, [&] {
        return NativeArgs{key, boxedDefault};
    });
    if (!result) return defaultValue;
    if (result->IsNull()) return std::nullopt;
    std::optional<std::string> text = ResultOf<std::string>(n::kGetRemoteString, result);
    return text ? text : defaultValue;
}

void MVZNativeInterfaceAndroid::LogNoviceGuideFinish() {
    SDKCall(n::kTutorialFinishedEvent, {});
}

bool MVZNativeInterfaceAndroid::isInterstitialAdReady() {
    return SDKCallBool(n::kIsInterstitialReady, {}).value_or(false);
}

// Sends the area as its top-left corner plus a size. Corners 1 and 3 serve as top left and bottom
// right; being opposite, they are enough to describe an upright rectangle, so the other two are
// not projected.
void MVZNativeInterfaceAndroid::ShowNativeAd(const NativeAdArea& area,
                                             const ScreenProjector* camera,
                                             const std::string& position) {
    auto project = [camera](const engine::Vector3& world) {
        return camera ? camera->WorldToScreenPoint(world) : engine::Vector2(world.x, world.y);
    };
    const engine::Vector2 topLeft = project(area.worldCorners[1]);
    const engine::Vector2 bottomRight = project(area.worldCorners[3]);
    // The native side measures the top edge down from the top of the screen.
    const float x = topLeft.x;
    // On a screen 1920 high, a top edge at 1800 gives y = 120.
    const float y = static_cast<float>(engine::Screen::height()) - topLeft.y;
    const float width = std::fabs(bottomRight.x - topLeft.x);
    const float height = std::fabs(bottomRight.y - topLeft.y);
    SDKCall(n::kShowNativeAd, {position, x, y, width, height});
}

void MVZNativeInterfaceAndroid::SetShowSDKToast(bool show) {
    SDKCall(n::kSetShowToast, {show});
}

void MVZNativeInterfaceAndroid::LevelStart(const std::string& level) {
    SDKCall(n::kLevelStart, {level});
}

void MVZNativeInterfaceAndroid::SetUserSourceCallback(
    std::shared_ptr<AndroidMVZUserSourceCalllback> callback) {
    SDKCall(n::kSetUserSourceCallback, {std::move(callback)});
}

}  // namespace publisher
