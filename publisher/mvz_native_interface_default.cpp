/*
 * Gives the publisher bridge bodies that reach no native service. Requests such as showing or
 * loading an ad, logging an event or opening a page return without effect, and callback setters
 * keep nothing. Ad readiness queries answer false, while integer and text config lookups hand back
 * the caller's own default. Init is the one method that calls back into the caller. No body reads
 * or writes a field, so no method's result depends on which calls came before it.
 */
#include "publisher/mvz_native_interface_default.h"

#include "publisher/kit_texts.h"

namespace publisher {

// Returning from a show call means only that the request was dropped. Code that pauses or waits
// for a reward must not count on a callback to resume it, since nothing here starts an ad.
void MVZNativeInterfaceDefault::showVideoAd(const std::string&, int32_t) {}

void MVZNativeInterfaceDefault::showRewardAd(const std::string&, int32_t, const StringMap&) {}

void MVZNativeInterfaceDefault::RemoveNativeAd() {}

void MVZNativeInterfaceDefault::shake(int, float) {}

// The result holds a value, so a caller that tests the optional takes its "has channel" path with
// the blank text. This differs from GetIAPProductList, whose result is missing altogether.
std::optional<std::string> MVZNativeInterfaceDefault::GetChannel() {
    return std::string(KitTexts::kBlank);
}

void MVZNativeInterfaceDefault::RemoveNotification(const std::string&) {}

void MVZNativeInterfaceDefault::SetVantorSDKVersion(const std::string&) {}

void MVZNativeInterfaceDefault::LevelEnd(const std::string&, StageResult) {}

// Stays false whatever was loaded or shown before. A loop that waits for true would not end, so
// callers should test once and go on without the ad.
bool MVZNativeInterfaceDefault::IsReadyNativeAd() {
    return false;
}

void MVZNativeInterfaceDefault::onEvent(const std::string&, const std::string&,
                                        const std::string&) {}

// The pointer arrives by value and is not stored, so this object does not extend the callback's
// life. If the caller gives up its last reference, the callback is destroyed when the call ends.
// The other callback setters here behave the same way.
void MVZNativeInterfaceDefault::SetSDKCommonCallback(std::shared_ptr<AndroidMVZCommonCalllback>) {}

void MVZNativeInterfaceDefault::hideBannerAd() {}

void MVZNativeInterfaceDefault::showInterstitialAd() {}

void MVZNativeInterfaceDefault::setVideoAdCallback(std::shared_ptr<AndroidInterADMVZAdCallback>) {}

void MVZNativeInterfaceDefault::dialogTips(const std::string&, const std::string&) {}

bool MVZNativeInterfaceDefault::isBannerAdReady() {
    return false;
}

void MVZNativeInterfaceDefault::onEvent(const std::string&) {}

void MVZNativeInterfaceDefault::SetRewardAdCallback(std::shared_ptr<AndroidRewardADMVZAdCallback>) {
}

void MVZNativeInterfaceDefault::showBannerAd(MVZBannerAlign) {}

// False is also the answer after repeated calls, because no icon state is kept. removeMoreGameIcon
// is therefore harmless without a successful show before it.
bool MVZNativeInterfaceDefault::showMoreGameIcon() {
    return false;
}

// Missing rather than an empty map, so callers must test the result before dereferencing it;
// dereferencing an empty optional is undefined behaviour.
std::optional<StringMap> MVZNativeInterfaceDefault::GetIAPProductList() {
    return std::nullopt;
}

void MVZNativeInterfaceDefault::removePictureCross() {}

bool MVZNativeInterfaceDefault::IsDebugMode() {
    return false;
}

void MVZNativeInterfaceDefault::Review() {}

void MVZNativeInterfaceDefault::RegistNotification(const std::string&, const std::string&,
                                                   const std::string&, int32_t, const std::string&,
                                                   const std::string&) {}

void MVZNativeInterfaceDefault::SetSegment(SegmentType) {}

void MVZNativeInterfaceDefault::LogTrackingEvent(TrackingEventType) {}

void MVZNativeInterfaceDefault::SetGameFocusListener(BoolAction) {}

void MVZNativeInterfaceDefault::cancelShake() {}

void MVZNativeInterfaceDefault::loadVideoAD() {}

void MVZNativeInterfaceDefault::onEvent(const std::string&, const StringMap&) {}

// The key is not looked at: a default of 30 comes back as 30 for any key, known or not.
int32_t MVZNativeInterfaceDefault::GetConfigInt(const std::string&, int32_t defaultValue) {
    return defaultValue;
}

void MVZNativeInterfaceDefault::openUrlBrowser(const std::string&) {}

void MVZNativeInterfaceDefault::loadInterstitialAD() {}

void MVZNativeInterfaceDefault::onEvent(const std::string&, const std::string&, const std::string&,
                                        const std::string&, const std::string&) {}

void MVZNativeInterfaceDefault::PurchasedRemoveAds() {}

bool MVZNativeInterfaceDefault::isRewardAdReady() {
    return false;
}

void MVZNativeInterfaceDefault::OpenPolicyPop() {}

void MVZNativeInterfaceDefault::openWebUrl(const std::string&) {}

void MVZNativeInterfaceDefault::OpenMoreGame() {}

void MVZNativeInterfaceDefault::RemoveAllNotifications() {}

void MVZNativeInterfaceDefault::toast(const std::string&) {}

void MVZNativeInterfaceDefault::pushMsg() {}

bool MVZNativeInterfaceDefault::showPictureCross() {
    return false;
}

void MVZNativeInterfaceDefault::LogGlimmetCashOut() {}

// Runs the callback before returning, so whatever the callback uses must be set up before Init is
// called, not after. An exception thrown by the callback passes straight to the caller of Init.
// Nothing records that Init ran, so a second call runs its callback again.
void MVZNativeInterfaceDefault::Init(Action initCallback) {
    // An empty callback is skipped, which lets callers pass one when they need no notice.
    if (initCallback) initCallback();
}

void MVZNativeInterfaceDefault::showRewardAd(const std::string&, int32_t) {}

bool MVZNativeInterfaceDefault::GetConfigBool(const std::string&, bool) {
    return false;
}

void MVZNativeInterfaceDefault::SetBannerAdCallback(std::shared_ptr<AndroidBannerADMVZAdCallback>) {
}

void MVZNativeInterfaceDefault::ShareTxt(const std::string&) {}

void MVZNativeInterfaceDefault::SetLogEnable(bool) {}

void MVZNativeInterfaceDefault::OpenUserTermURL() {}

void MVZNativeInterfaceDefault::RegistAPNS() {}

void MVZNativeInterfaceDefault::removeMoreGameIcon() {}

void MVZNativeInterfaceDefault::OpenPrivacyURL() {}

bool MVZNativeInterfaceDefault::isVideoAdReady() {
    return false;
}

void MVZNativeInterfaceDefault::setInterstitalAdCallback(
    std::shared_ptr<AndroidInterADMVZAdCallback>) {}

void MVZNativeInterfaceDefault::SetRewardClickListener(Action) {}

void MVZNativeInterfaceDefault::showInterstitialAd(const std::string&, IVADType) {}

void MVZNativeInterfaceDefault::SetUserSourceCallback(
    std::shared_ptr<AndroidMVZUserSourceCalllbackWithCampaignName>) {}

void MVZNativeInterfaceDefault::loadRewardAD() {}

void MVZNativeInterfaceDefault::SetFunctionSwitchCalllback(
    const std::vector<FunctionType>&, std::shared_ptr<AndroidFunctionSwitchCalllback>) {}

void MVZNativeInterfaceDefault::LogPurchasePrice(const std::string&) {}

std::optional<std::string> MVZNativeInterfaceDefault::GetConfigString(
    const std::string&, const std::optional<std::string>& defaultValue) {
    // Returns a copy, so the result outlives a temporary passed as the default. A missing default
    // stays missing: "a" gives "a", and nullopt gives nullopt.
    return defaultValue;
}

void MVZNativeInterfaceDefault::LogNoviceGuideFinish() {}

bool MVZNativeInterfaceDefault::isInterstitialAdReady() {
    return false;
}

// The camera pointer is not dereferenced, so a null one has no effect here.
void MVZNativeInterfaceDefault::ShowNativeAd(const NativeAdArea&, const ScreenProjector*,
                                             const std::string&) {}

void MVZNativeInterfaceDefault::SetShowSDKToast(bool) {}

void MVZNativeInterfaceDefault::LevelStart(const std::string&) {}

void MVZNativeInterfaceDefault::SetUserSourceCallback(
    std::shared_ptr<AndroidMVZUserSourceCalllback>) {}

}  // namespace publisher
