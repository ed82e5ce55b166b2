#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "publisher/imvz_sdk.h"
#include "publisher/mvz_singleton.h"

namespace publisher {

// The game's only entry into the publisher kit, reached through Instance(). It starts the kit once
// per process, counts logins and passed levels in the save store, applies the two ad switches,
// sends enumeration positions and keys by name, and forwards everything else to the back end.
// Main thread only.
class MVZSDKManager : public MVZSingleton<MVZSDKManager> {
public:
    static constexpr std::string_view kTypeName = "MVZSDKManager";

    // Starts the kit (once per process): creates the main-thread dispatcher, loads the remote
    // defaults, starts the native side and counts one login. A second call does nothing.
    void InitSDK(Action initCallback);
    void LevelStart(int level);
    void LevelStart(const std::string& level);
    // Counts a passed level on StageSucc. Always true.
    bool LevelEnd(int level, StageResult result);
    bool LevelEnd(const std::string& level, StageResult result);

    // With all ads off the reward is granted at once, nothing is shown and the show-failed
    // callback never runs.
    void ShowRewardAd(MVZRVPositionName position, BoolAction rewardCallback,
                      Action showFailedCallback, bool showSDKToast);
    void ShowRewardAd(const std::string& position, BoolAction rewardCallback,
                      Action showFailedCallback, bool showSDKToast);
    // With either switch on the callback runs at once and nothing is shown.
    void ShowInterstitialAd(MVZIVAdPositionName position, Action callback, IVADType type);
    void ShowInterstitialAd(const std::string& position, Action callback, IVADType type);
    void ShowBanner(MVZBannerAlign align);
    // `camera` may be null (a screen-overlay canvas).
    void ShowNative(const NativeAdArea& area, const ScreenProjector* camera,
                    const std::string& position);

    bool IsNoAllAD() const { return isNoAllAd; }
    // True also tells the native side that ads are removed and hides the banner.
    void SetIsNoAllAD(bool value);
    bool IsRemoveAds() const { return isRemoveAds; }
    void SetIsRemoveAds(bool value);
    // The channel (a fresh native query) is an app store one.
    bool IsIAPEnabled();

    void SetLogEnable(bool enable);

    std::string GetConfigStr(const std::string& key);
    std::string GetConfigStr(MVZParamKey key);
    int GetConfigInt(const std::string& key);
    int GetConfigInt(MVZParamKey key);
    bool GetConfigBool(const std::string& key);
    bool GetConfigBool(MVZParamKey key);

    // Forwarded unchanged.
    void SetGameFocusListener(BoolAction callback);
    void SetRewardClickListener(Action callback);
    AppChannel GetChannel();
    void PurchasedRemoveAds();
    void RemoveNative();
    bool IsReadyNativeAd();
    void HideBanner();
    bool IsReadyRewardAd();
    bool IsReadyInterstitialAd();
    void LogEvent(const std::string& eventSort);
    void LogEvent(const std::string& eventSort, const std::string& key, const std::string& value);
    void LogEvent(const std::string& eventSort, const std::string& key01,
                  const std::string& value01, const std::string& key02, const std::string& value02);
    void LogEvent(const std::string& eventSort, const StringMap& values);
    void LogRewardAdBtnShow(const std::string& position);
    void Review();
    void OpenMoreGame();
    void OpenPolicyPop();
    void OpenUrlByBrowser(const std::string& url);
    void Toast(const std::string& text);
    void Shake(int shakeType, float intensity);
    void SetUserSourceListener(UserSourceAction callback);
    void SetUserSourceListener(UserSourceCampaignAction callback);
    void SetFunctionSwitchListener(const std::vector<FunctionType>& functions,
                                   FunctionSwitchAction callback);
    void SetMVZCommonCallback(CommonAction callback);
    void Share(const std::string& text);
    bool showPictureCross();
    bool showMoreGameIcon();
    void removePictureCross();
    void removeMoreGameIcon();
    void RegistAPNS();
    void RemoveAllNotifications();
    void RegistNotification(const std::string& notiId, const std::string& body,
                            const std::string& fireDate, int badge, const std::string& title,
                            const std::string& subTitle);
    void RemoveNotification(const std::string& notiId);
    bool IsDebugMode();
    void SetSegment(SegmentType segment);
    std::optional<StringMap> GetIAPProductList();
    void LogPurchasePrice(const std::string& price);
    void LogGlimmetCashOut();
    void LogNoviceGuideFinish();

    // Fires the review pop-up once over all processes, at the configured level of the first or a
    // later login. Nothing in the game calls it yet.
    bool CheckReviewPop(int level);

protected:
    void OnInstanceCreate() override;

private:
    void LogTrackingEvent(TrackingEventType) {}

    // Counted with MVZPrefs::Increment, one transaction each, so copies of the game sharing the
    // save store lose no count.
    int mLoginCount() const;
    int mPassCount() const;
    bool mHasPoppedReview() const;
    void SetHasPoppedReview(bool value);

    bool isNoAllAd = false;
    bool isRemoveAds = false;
    bool isInited = false;
    std::unique_ptr<IMVZSDK> sdk;
};

}  // namespace publisher
