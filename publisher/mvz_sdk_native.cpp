/*
 * Carries out the back end's calls by passing them to the native bridge, with a debug line for
 * many of them. Callbacks for ads, user source, function switches and common events do not travel
 * with the request: they are put into MVZSDKCallback's slots first, and the request or a proxy
 * object then goes to the bridge. Configuration reads send the built-in default along with the
 * key, so the bridge has something to answer with when it holds no remote value.
 */
#include "publisher/mvz_sdk_native.h"

#include <cstdint>

#include "engine/core/log.h"
#include "publisher/android_listener_callbacks.h"
#include "publisher/kit_text.h"
#include "publisher/kit_texts.h"
#include "publisher/mvz_debugger.h"
#include "publisher/mvz_native_interface.h"
#include "publisher/mvz_sdk_callback.h"
#include "publisher/url_opener.h"

namespace publisher {

using engine::Str;

MVZNativeInterface& MVZSDKNative::Bridge() {
    return MVZNativeInterface::Instance();
}

void MVZSDKNative::SetOnlineConfigInit() {
    // Assignment by key makes a second run harmless: it writes the same entries again and adds no
    // duplicates.
    for (const auto& [key, value] : MVZParams::defaultParams()) defaultConfig_[key] = value;
}

// A key without a default gives the blank text, not an error. An integer default comes back as
// text, so 4 gives "4", and DefaultAsInt has to parse it again.
std::string MVZSDKNative::GetConfigDefaultValue(const std::string& key) {
    std::string text(KitTexts::kBlank);
    auto found = defaultConfig_.find(key);
    if (found != defaultConfig_.end()) text = ConfigValueText(found->second);
    engine::Log::Info(Str("publisher kit: remote default of ", key, " is '", text, "'"));
    return text;
}

int MVZSDKNative::DefaultAsInt(const std::string& key) {
    std::optional<int64_t> number = ParseDecimal(TrimSpace(GetConfigDefaultValue(key)));
    // The number is parsed as 64 bits so that a value too large for an int is noticed before the
    // cast: "3000000000" is above 2147483647 and gives 0. Text that is no number gives 0 as well.
    if (!number || *number < INT32_MIN || *number > INT32_MAX) return 0;
    return static_cast<int>(*number);
}

void MVZSDKNative::InitSDK(Action initCallback) {
    // The defaults are loaded before the bridge starts, so a configuration read made during or
    // after the start finds them.
    SetOnlineConfigInit();
    Bridge().Init(std::move(initCallback));
}

// Unlike the ad callbacks below, this one is handed to the bridge itself and no slot is filled
// here.
void MVZSDKNative::SetGameFocusListener(BoolAction callback) {
    Bridge().SetGameFocusListener(std::move(callback));
}

void MVZSDKNative::SetRewardClickListener(Action callback) {
    Bridge().SetRewardClickListener(std::move(callback));
}

AppChannel MVZSDKNative::GetChannel() {
    engine::Log::Info(Str("publisher kit: channel ", Bridge().GetChannel().value_or("(none)")));
    std::optional<std::string> text = Bridge().GetChannel();
    if (!text) return AppChannel::None;
    // Tested ahead of the enumeration names, so this text gives AndroidRoot whatever ParseEnum
    // would make of it. A text that matches no name ends as None, the same as no answer, and
    // MVZSDKManager::IsIAPEnabled is then false.
    if (*text == KitTexts::kRootChannel) return AppChannel::AndroidRoot;
    return ParseEnum<AppChannel>(*text).value_or(AppChannel::None);
}

void MVZSDKNative::PurchasedRemoveAds() {
    Bridge().PurchasedRemoveAds();
}

void MVZSDKNative::RemoveNativeAd() {
    Bridge().RemoveNativeAd();
}

bool MVZSDKNative::IsReadyNativeAd() {
    return Bridge().IsReadyNativeAd();
}

void MVZSDKNative::ShowNativeAd(const NativeAdArea& area, const ScreenProjector* camera,
                                const std::string& position) {
    Bridge().ShowNativeAd(area, camera, position);
}

void MVZSDKNative::ShowBanner(MVZBannerAlign align) {
    Bridge().showBannerAd(align);
}

void MVZSDKNative::HideBanner() {
    Bridge().hideBannerAd();
}

void MVZSDKNative::ShowInterstitialAd(const std::string& position, Action callback, IVADType type) {
    // The slot is filled before the ad is requested; an answer arriving during the bridge call
    // would otherwise find the previous callback or none.
    MVZSDKCallback::interstitialCallback.Set(std::move(callback));
    Bridge().showInterstitialAd(position, type);
}

void MVZSDKNative::ShowRewardAd(const std::string& position, BoolAction rewardCallback,
                                Action showFailedCallback) {
    // Both outcomes are set for each request, before it is sent, so neither slot keeps a callback
    // from an earlier ad.
    MVZSDKCallback::rewardCallback.Set(std::move(rewardCallback));
    MVZSDKCallback::rewardShowFailedCallback.Set(std::move(showFailedCallback));
    Bridge().showRewardAd(position, -1);
}

void MVZSDKNative::SetShowSDKToast(bool show) {
    Bridge().SetShowSDKToast(show);
}

bool MVZSDKNative::IsReadyRewardAd() {
    return Bridge().isRewardAdReady();
}

bool MVZSDKNative::IsReadyInterstitialAd() {
    return Bridge().isInterstitialAdReady();
}

void MVZSDKNative::LogEvent(const std::string& eventSort) {
    MVZDebugger::LogDebug(Str("publisher kit: event ", eventSort));
    Bridge().onEvent(eventSort);
}

void MVZSDKNative::LogEvent(const std::string& eventSort, const std::string& key,
                            const std::string& value) {
    MVZDebugger::LogDebug(Str("publisher kit: event ", eventSort, " ", key, "=", value));
    Bridge().onEvent(eventSort, key, value);
}

void MVZSDKNative::LogEvent(const std::string& eventSort, const std::string& key01,
                            const std::string& value01, const std::string& key02,
                            const std::string& value02) {
    MVZDebugger::LogDebug(Str("publisher kit: event ", eventSort, " ", key01, "=", value01, " ",
                              key02, "=", value02));
    Bridge().onEvent(eventSort, key01, value01, key02, value02);
}

// The debug line gives only the number of parameters, so a map of three entries logs "with 3
// parameters"; the bridge receives the full map.
void MVZSDKNative::LogEvent(const std::string& eventSort, const StringMap& values) {
    MVZDebugger::LogDebug(
        Str("publisher kit: event ", eventSort, " with ", values.size(), " parameters"));
    Bridge().onEvent(eventSort, values);
}

void MVZSDKNative::LevelStart(int level) {
    MVZDebugger::LogDebug(Str("publisher kit: level start ", level));
    Bridge().LevelStart(std::to_string(level));
}

void MVZSDKNative::LevelStart(const std::string& level) {
    MVZDebugger::LogDebug(Str("publisher kit: level start ", level));
    Bridge().LevelStart(level);
}

// The text overload does the logging and the bridge call, so both happen once per level end.
bool MVZSDKNative::LevelEnd(int level, StageResult result) {
    return LevelEnd(std::to_string(level), result);
}

// The result is true whatever the bridge does, so it says nothing about delivery. Passed levels
// are counted in MVZSDKManager, not here.
bool MVZSDKNative::LevelEnd(const std::string& level, StageResult result) {
    MVZDebugger::LogDebug(Str("publisher kit: level end ", level, " ", EnumName(result)));
    Bridge().LevelEnd(level, result);
    return true;
}

// Sent as an ordinary event with one parameter, whose value is the position.
void MVZSDKNative::LogRewardAdBtnShow(const std::string& position) {
    MVZDebugger::LogDebug(Str("publisher kit: reward button shown at ", position));
    Bridge().onEvent(std::string(KitTexts::kRewardButtonEvent),
                     std::string(KitTexts::kRewardButtonPositionKey), position);
}

std::string MVZSDKNative::GetConfigStr(const std::string& key) {
    std::string defaultText = GetConfigDefaultValue(key);
    // The default is used twice: the bridge gets it for a key it does not know, and it is used
    // again here when the bridge returns no text at all. An empty text from the bridge counts as
    // an answer and is kept.
    std::string result = Bridge().GetConfigString(key, defaultText).value_or(defaultText);
    MVZDebugger::LogDebug(Str("publisher kit: remote text ", key, " = ", result));
    return result;
}

int MVZSDKNative::GetConfigInt(const std::string& key) {
    // The bridge's number is taken as it is; the default reaches the result only through the
    // bridge.
    int result = Bridge().GetConfigInt(key, DefaultAsInt(key));
    MVZDebugger::LogDebug(Str("publisher kit: remote int ", key, " = ", result));
    return result;
}

bool MVZSDKNative::GetConfigBool(const std::string& key) {
    // The default is read as a number and any value but 0 is true: "4" gives true and "0" gives
    // false. The word "true" is no number, so as a default it gives false.
    bool result = Bridge().GetConfigBool(key, DefaultAsInt(key) != 0);
    MVZDebugger::LogDebug(Str("publisher kit: remote bool ", key, " = ", BoolText(result)));
    return result;
}

void MVZSDKNative::Review() {
    MVZDebugger::LogDebug("publisher kit: review");
    Bridge().Review();
}

void MVZSDKNative::OpenPrivacyURL() {
    MVZDebugger::LogDebug("publisher kit: privacy policy");
    Bridge().OpenPrivacyURL();
}

void MVZSDKNative::OpenUserTermURL() {
    MVZDebugger::LogDebug("publisher kit: user terms");
    Bridge().OpenUserTermURL();
}

void MVZSDKNative::OpenMoreGame() {
    MVZDebugger::LogDebug("publisher kit: more games");
    Bridge().OpenMoreGame();
}

// Goes through UrlOpener instead of the bridge, and the debug line leaves the address out.
void MVZSDKNative::OpenUrlByBrowser(const std::string& url) {
    MVZDebugger::LogDebug("publisher kit: opening a page in the browser");
    UrlOpener::Open(url);
}

void MVZSDKNative::OpenPolicyPop() {
    MVZDebugger::LogDebug("publisher kit: policy pop-up");
    Bridge().OpenPolicyPop();
}

void MVZSDKNative::Toast(const std::string& text) {
    Bridge().toast(text);
}

void MVZSDKNative::Shake(int shakeType, float intensity) {
    Bridge().shake(shakeType, intensity);
}

// The game's callback stays in its slot, and the bridge receives a new proxy made without it. The
// campaign overload uses the same bridge call with another proxy type and another slot, so slot
// and proxy must be kept in matching pairs.
void MVZSDKNative::SetUserSourceListener(UserSourceAction callback) {
    MVZSDKCallback::userSourceCallback.Set(std::move(callback));
    Bridge().SetUserSourceCallback(std::make_shared<AndroidMVZUserSourceCalllback>());
}

void MVZSDKNative::SetUserSourceListener(UserSourceCampaignAction callback) {
    MVZSDKCallback::userSourceCallbackWithCampaignName.Set(std::move(callback));
    Bridge().SetUserSourceCallback(
        std::make_shared<AndroidMVZUserSourceCalllbackWithCampaignName>());
}

void MVZSDKNative::SetFunctionSwitchListener(const std::vector<FunctionType>& functions,
                                             FunctionSwitchAction callback) {
    // The callback goes to the slot and the list of functions to the bridge; the slot comes first
    // so that a quick answer finds it filled.
    MVZSDKCallback::functionSwitchCallback.Set(std::move(callback));
    Bridge().SetFunctionSwitchCalllback(functions,
                                        std::make_shared<AndroidFunctionSwitchCalllback>());
}

void MVZSDKNative::SetMVZCommonCallback(CommonAction callback) {
    // Filled before the proxy is registered, for the same reason as the slots above.
    MVZSDKCallback::commonCallback.Set(std::move(callback));
    Bridge().SetSDKCommonCallback(std::make_shared<AndroidMVZCommonCalllback>());
}

void MVZSDKNative::SetLogEnable(bool enable) {
    Bridge().SetLogEnable(enable);
}

void MVZSDKNative::ShareTxt(const std::string& text) {
    Bridge().ShareTxt(text);
}

bool MVZSDKNative::showPictureCross() {
    return Bridge().showPictureCross();
}

void MVZSDKNative::removePictureCross() {
    Bridge().removePictureCross();
}

bool MVZSDKNative::showMoreGameIcon() {
    return Bridge().showMoreGameIcon();
}

void MVZSDKNative::removeMoreGameIcon() {
    Bridge().removeMoreGameIcon();
}

void MVZSDKNative::RegistAPNS() {
    Bridge().RegistAPNS();
}

// The date is passed on as text and is not parsed or checked here, so its format is a matter
// between the caller and the native side.
void MVZSDKNative::RegistNotification(const std::string& notiId, const std::string& body,
                                      const std::string& fireDate, int badge,
                                      const std::string& title, const std::string& subTitle) {
    Bridge().RegistNotification(notiId, body, fireDate, badge, title, subTitle);
}

void MVZSDKNative::RemoveAllNotifications() {
    Bridge().RemoveAllNotifications();
}

void MVZSDKNative::RemoveNotification(const std::string& notiId) {
    Bridge().RemoveNotification(notiId);
}

bool MVZSDKNative::IsDebugMode() {
    return Bridge().IsDebugMode();
}

void MVZSDKNative::SetSegment(SegmentType segment) {
    Bridge().SetSegment(segment);
}

// No list and an empty list stay distinct: the optional is returned just as the bridge gave it.
std::optional<StringMap> MVZSDKNative::GetIAPProductList() {
    return Bridge().GetIAPProductList();
}

void MVZSDKNative::LogPurchasePrice(const std::string& price) {
    Bridge().LogPurchasePrice(price);
}

void MVZSDKNative::LogGlimmetCashOut() {
    Bridge().LogGlimmetCashOut();
}

void MVZSDKNative::LogNoviceGuideFinish() {
    Bridge().LogNoviceGuideFinish();
}

// The name is used for the debug line only; the bridge gets the enumeration value itself.
void MVZSDKNative::LogTrackingEvent(TrackingEventType event) {
    MVZDebugger::LogDebug(Str("publisher kit: tracking event ", EnumName(event)));
    Bridge().LogTrackingEvent(event);
}

void MVZSDKNative::SetVantorSDKVersion(const std::string& version) {
    Bridge().SetVantorSDKVersion(version);
}

}  // namespace publisher
