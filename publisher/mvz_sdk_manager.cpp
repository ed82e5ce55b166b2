/*
 * Stands between the game and the back end held in `sdk`, answering some calls itself and passing
 * the others on. The ad switches are checked before a show request leaves this class, so a blocked
 * request never reaches the back end. The login count, pass count and review flag live in the
 * current MVZPrefs store, and CheckReviewPop combines the login count and the flag to decide when
 * to ask for a review. InitSDK has to run first for the login count to include the current
 * process.
 */
#include "publisher/mvz_sdk_manager.h"

#include "engine/core/log.h"
#include "publisher/kit_texts.h"
#include "publisher/loom.h"
#include "publisher/mvz_prefs.h"
#include "publisher/mvz_sdk_native.h"
#include "publisher/static_other_config.h"

namespace publisher {

void MVZSDKManager::OnInstanceCreate() {
    MVZSingleton::OnInstanceCreate();
    // The forwarding methods use `sdk` without a null check, so it is made with the instance and
    // not in InitSDK.
    sdk = std::make_unique<MVZSDKNative>();
}

int MVZSDKManager::mLoginCount() const {
    return MVZPrefs::Current().GetInt(KitTexts::kLoginCountKey, 0);
}

int MVZSDKManager::mPassCount() const {
    return MVZPrefs::Current().GetInt(KitTexts::kPassCountKey, 0);
}

// Only a stored 1 counts as shown; a missing key reads as 0 and so as not yet shown.
bool MVZSDKManager::mHasPoppedReview() const {
    return MVZPrefs::Current().GetInt(KitTexts::kHasPoppedReviewKey, 0) == 1;
}

void MVZSDKManager::SetHasPoppedReview(bool value) {
    MVZPrefs::Current().SetInt(KitTexts::kHasPoppedReviewKey, value ? 1 : 0);
}

void MVZSDKManager::InitSDK(Action initCallback) {
    // A repeated call also drops its callback without running it.
    if (isInited) return;
    // The native side answers from its own thread; the queue that carries its answers to this
    // thread needs its host object, which only this thread can create.
    Loom::Initialize();
    sdk->InitSDK(std::move(initCallback));
    // Set only after the back end's InitSDK returns, so if that throws, a later call can try again
    // and no login has been counted.
    isInited = true;
    // The first start on a fresh store moves the count from 0 to 1, and it stays 1 for that whole
    // process; CheckReviewPop relies on this to recognise the first login.
    MVZPrefs::Current().Increment(KitTexts::kLoginCountKey);
    GetChannel();
}

void MVZSDKManager::LevelStart(int level) {
    LevelStart(std::to_string(level));
}

void MVZSDKManager::LevelStart(const std::string& level) {
    sdk->LevelStart(level);
}

bool MVZSDKManager::LevelEnd(int level, StageResult result) {
    return LevelEnd(std::to_string(level), result);
}

// The integer overload ends up here, so a pass is counted once whichever form the game calls.
// Other results are reported to the back end but leave the count alone.
bool MVZSDKManager::LevelEnd(const std::string& level, StageResult result) {
    sdk->LevelEnd(level, result);
    if (result == StageResult::StageSucc) MVZPrefs::Current().Increment(KitTexts::kPassCountKey);
    return true;
}

void MVZSDKManager::ShowRewardAd(MVZRVPositionName position, BoolAction rewardCallback,
                                 Action showFailedCallback, bool showSDKToast) {
    ShowRewardAd(EnumName(position), std::move(rewardCallback), std::move(showFailedCallback),
                 showSDKToast);
}

void MVZSDKManager::ShowRewardAd(const std::string& position, BoolAction rewardCallback,
                                 Action showFailedCallback, bool showSDKToast) {
    // Only the all-ads switch matters here: with just isRemoveAds set, reward ads are still
    // requested. The callback runs inside this call, before it returns, so the caller must be
    // ready for it.
    if (isNoAllAd) {
        if (rewardCallback) rewardCallback(true);
        return;
    }
    // The toast choice is a setting on the back end, not an argument of the show call, so it is
    // sent before each request; otherwise the previous request's choice would apply.
    sdk->SetShowSDKToast(showSDKToast);
    sdk->ShowRewardAd(position, std::move(rewardCallback), std::move(showFailedCallback));
}

void MVZSDKManager::ShowInterstitialAd(MVZIVAdPositionName position, Action callback,
                                       IVADType type) {
    ShowInterstitialAd(EnumName(position), std::move(callback), type);
}

void MVZSDKManager::ShowInterstitialAd(const std::string& position, Action callback,
                                       IVADType type) {
    // The callback still runs when the ad is skipped, so a game flow that waits for it goes on.
    if (isNoAllAd || isRemoveAds) {
        if (callback) callback();
        return;
    }
    sdk->ShowInterstitialAd(position, std::move(callback), type);
}

// A request blocked by a switch is not remembered; after the switch is turned off, the game has to
// ask for the banner again.
void MVZSDKManager::ShowBanner(MVZBannerAlign align) {
    if (isNoAllAd || isRemoveAds) return;
    sdk->ShowBanner(align);
}

void MVZSDKManager::ShowNative(const NativeAdArea& area, const ScreenProjector* camera,
                               const std::string& position) {
    if (isNoAllAd || isRemoveAds) return;
    sdk->ShowNativeAd(area, camera, position);
}

// False only clears the flag: the back end is not told and no banner comes back. The two switches
// are separate, so clearing this one leaves isRemoveAds as it was. Neither is written to the save
// store here, so both start as false in a new process.
void MVZSDKManager::SetIsNoAllAD(bool value) {
    isNoAllAd = value;
    if (!value) return;
    PurchasedRemoveAds();
    // The flag stops later ShowBanner calls only; a banner already on screen has to be taken down
    // explicitly.
    HideBanner();
}

void MVZSDKManager::SetIsRemoveAds(bool value) {
    isRemoveAds = value;
    if (!value) return;
    PurchasedRemoveAds();
    HideBanner();
}

bool MVZSDKManager::IsIAPEnabled() {
    AppChannel channel = GetChannel();
    return channel == AppChannel::AppStore_GB || channel == AppChannel::GooglePlay;
}

// The setting is kept in two places, the kit's own flag and the back end, and both must change
// together.
void MVZSDKManager::SetLogEnable(bool enable) {
    StaticOtherConfig::logEnabled = enable;
    sdk->SetLogEnable(enable);
}

std::string MVZSDKManager::GetConfigStr(const std::string& key) {
    return sdk->GetConfigStr(key);
}

// The enumerator's name is the key, so renaming an enumerator changes which remote value is read.
std::string MVZSDKManager::GetConfigStr(MVZParamKey key) {
    return GetConfigStr(EnumName(key));
}

int MVZSDKManager::GetConfigInt(const std::string& key) {
    return sdk->GetConfigInt(key);
}

int MVZSDKManager::GetConfigInt(MVZParamKey key) {
    return GetConfigInt(EnumName(key));
}

bool MVZSDKManager::GetConfigBool(const std::string& key) {
    return sdk->GetConfigBool(key);
}

bool MVZSDKManager::GetConfigBool(MVZParamKey key) {
    return GetConfigBool(EnumName(key));
}

// The level has to match exactly. With configured levels 5 and 3, for example, login 1 asks at
// level 5 only, and login 2 or later asks at level 3 only. A login count of 0, before the first
// InitSDK, never asks.
bool MVZSDKManager::CheckReviewPop(int level) {
    if (mHasPoppedReview()) return false;
    const int logins = mLoginCount();
    if (logins == 1 && level == StaticOtherConfig::reviewLevelFirstLogin) {
        engine::Log::Info("publisher kit: asking for a review after the first login");
    } else if (logins >= 2 && level == StaticOtherConfig::reviewLevelLaterLogin) {
        engine::Log::Info("publisher kit: asking for a review after a later login");
    } else {
        return false;
    }
    // The flag is stored before the pop-up is requested, so a process that ends during the pop-up
    // does not ask again.
    SetHasPoppedReview(true);
    Review();
    return true;
}

void MVZSDKManager::SetGameFocusListener(BoolAction callback) {
    sdk->SetGameFocusListener(std::move(callback));
}

void MVZSDKManager::SetRewardClickListener(Action callback) {
    sdk->SetRewardClickListener(std::move(callback));
}

AppChannel MVZSDKManager::GetChannel() {
    return sdk->GetChannel();
}

// Only informs the back end and does not set isRemoveAds; interstitials, banners and native ads
// stay enabled here until SetIsRemoveAds or SetIsNoAllAD is called with true.
void MVZSDKManager::PurchasedRemoveAds() {
    sdk->PurchasedRemoveAds();
}

void MVZSDKManager::RemoveNative() {
    sdk->RemoveNativeAd();
}

bool MVZSDKManager::IsReadyNativeAd() {
    return sdk->IsReadyNativeAd();
}

void MVZSDKManager::HideBanner() {
    sdk->HideBanner();
}

// The switches play no part in this answer: with all ads off, ShowRewardAd grants the reward even
// when this returns false.
bool MVZSDKManager::IsReadyRewardAd() {
    return sdk->IsReadyRewardAd();
}

bool MVZSDKManager::IsReadyInterstitialAd() {
    return sdk->IsReadyInterstitialAd();
}

void MVZSDKManager::LogEvent(const std::string& eventSort) {
    sdk->LogEvent(eventSort);
}

void MVZSDKManager::LogEvent(const std::string& eventSort, const std::string& key,
                             const std::string& value) {
    sdk->LogEvent(eventSort, key, value);
}

void MVZSDKManager::LogEvent(const std::string& eventSort, const std::string& key01,
                             const std::string& value01, const std::string& key02,
                             const std::string& value02) {
    sdk->LogEvent(eventSort, key01, value01, key02, value02);
}

void MVZSDKManager::LogEvent(const std::string& eventSort, const StringMap& values) {
    sdk->LogEvent(eventSort, values);
}

void MVZSDKManager::LogRewardAdBtnShow(const std::string& position) {
    sdk->LogRewardAdBtnShow(position);
}

// A direct call leaves the stored review flag untouched, so CheckReviewPop may still ask later.
void MVZSDKManager::Review() {
    sdk->Review();
}

void MVZSDKManager::OpenMoreGame() {
    sdk->OpenMoreGame();
}

void MVZSDKManager::OpenPolicyPop() {
    sdk->OpenPolicyPop();
}

void MVZSDKManager::OpenUrlByBrowser(const std::string& url) {
    sdk->OpenUrlByBrowser(url);
}

void MVZSDKManager::Toast(const std::string& text) {
    sdk->Toast(text);
}

void MVZSDKManager::Shake(int shakeType, float intensity) {
    sdk->Shake(shakeType, intensity);
}

void MVZSDKManager::SetUserSourceListener(UserSourceAction callback) {
    sdk->SetUserSourceListener(std::move(callback));
}

void MVZSDKManager::SetUserSourceListener(UserSourceCampaignAction callback) {
    sdk->SetUserSourceListener(std::move(callback));
}

void MVZSDKManager::SetFunctionSwitchListener(const std::vector<FunctionType>& functions,
                                              FunctionSwitchAction callback) {
    sdk->SetFunctionSwitchListener(functions, std::move(callback));
}

void MVZSDKManager::SetMVZCommonCallback(CommonAction callback) {
    sdk->SetMVZCommonCallback(std::move(callback));
}

void MVZSDKManager::Share(const std::string& text) {
    sdk->ShareTxt(text);
}

bool MVZSDKManager::showPictureCross() {
    return sdk->showPictureCross();
}

bool MVZSDKManager::showMoreGameIcon() {
    return sdk->showMoreGameIcon();
}

void MVZSDKManager::removePictureCross() {
    sdk->removePictureCross();
}

void MVZSDKManager::removeMoreGameIcon() {
    sdk->removeMoreGameIcon();
}

void MVZSDKManager::RegistAPNS() {
    sdk->RegistAPNS();
}

void MVZSDKManager::RemoveAllNotifications() {
    sdk->RemoveAllNotifications();
}

void MVZSDKManager::RegistNotification(const std::string& notiId, const std::string& body,
                                       const std::string& fireDate, int badge,
                                       const std::string& title, const std::string& subTitle) {
    sdk->RegistNotification(notiId, body, fireDate, badge, title, subTitle);
}

void MVZSDKManager::RemoveNotification(const std::string& notiId) {
    sdk->RemoveNotification(notiId);
}

bool MVZSDKManager::IsDebugMode() {
    return sdk->IsDebugMode();
}

void MVZSDKManager::SetSegment(SegmentType segment) {
    sdk->SetSegment(segment);
}

// An empty optional from the back end is passed on as it is, so callers must test it before use.
std::optional<StringMap> MVZSDKManager::GetIAPProductList() {
    return sdk->GetIAPProductList();
}

void MVZSDKManager::LogPurchasePrice(const std::string& price) {
    sdk->LogPurchasePrice(price);
}

void MVZSDKManager::LogGlimmetCashOut() {
    sdk->LogGlimmetCashOut();
}

void MVZSDKManager::LogNoviceGuideFinish() {
    sdk->LogNoviceGuideFinish();
}

}  // namespace publisher
