/*
 * Declares the abstract interface that a back end implements and the facade calls, covering ads,
 * analytics, remote configuration, notifications and small platform actions. Requests go down as
 * plain values and text, while outcomes come back through the std::function callbacks passed to
 * the listener setters and some of the ad calls. Simple state is read directly from return values.
 * Each operation is pure virtual, so a back end can be instantiated only once it overrides all of
 * them, every overload included.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "publisher/kit_callbacks.h"
#include "publisher/kit_enums.h"
#include "publisher/native_ad_area.h"

namespace publisher {

// What the facade forwards to: the kit's back end. Main thread only.
class IMVZSDK {
public:
    // Lets an owner destroy a back end through an IMVZSDK pointer; without a virtual destructor
    // that deletion would be undefined behaviour.
    virtual ~IMVZSDK() = default;

    virtual void InitSDK(Action initCallback) = 0;
    virtual void SetGameFocusListener(BoolAction callback) = 0;
    virtual void SetRewardClickListener(Action callback) = 0;
    virtual AppChannel GetChannel() = 0;
    virtual void PurchasedRemoveAds() = 0;
    virtual void RemoveNativeAd() = 0;
    virtual bool IsReadyNativeAd() = 0;
    virtual void ShowNativeAd(const NativeAdArea& area, const ScreenProjector* camera,
                              const std::string& position) = 0;
    virtual void ShowBanner(MVZBannerAlign align) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitialAd(const std::string& position, Action callback,
                                    IVADType type) = 0;
    // The two callbacks differ in what they carry: rewardCallback receives a bool, while
    // showFailedCallback takes no argument and so brings no failure code.
    virtual void ShowRewardAd(const std::string& position, BoolAction rewardCallback,
                              Action showFailedCallback) = 0;
    virtual void SetShowSDKToast(bool show) = 0;
    virtual bool IsReadyRewardAd() = 0;
    virtual bool IsReadyInterstitialAd() = 0;
    virtual void LogEvent(const std::string& eventSort) = 0;
    virtual void LogEvent(const std::string& eventSort, const std::string& key,
                          const std::string& value) = 0;
    // Keys and values pair up by position. All five arguments are strings, so swapping two of them
    // still compiles.
    virtual void LogEvent(const std::string& eventSort, const std::string& key01,
                          const std::string& value01, const std::string& key02,
                          const std::string& value02) = 0;
    // StringMap is a std::map, so a key occurs once and iteration runs in key order, whatever the
    // order of insertion.
    virtual void LogEvent(const std::string& eventSort, const StringMap& values) = 0;
    virtual void LevelStart(int level) = 0;
    // LevelStart(3) picks the int overload, LevelStart("3") this one.
    virtual void LevelStart(const std::string& level) = 0;
    virtual bool LevelEnd(int level, StageResult result) = 0;
    virtual bool LevelEnd(const std::string& level, StageResult result) = 0;
    virtual void LogRewardAdBtnShow(const std::string& position) = 0;
    virtual std::string GetConfigStr(const std::string& key) = 0;
    virtual int GetConfigInt(const std::string& key) = 0;
    virtual bool GetConfigBool(const std::string& key) = 0;
    virtual void Review() = 0;
    virtual void OpenPrivacyURL() = 0;
    virtual void OpenUserTermURL() = 0;
    virtual void OpenMoreGame() = 0;
    virtual void OpenUrlByBrowser(const std::string& url) = 0;
    virtual void OpenPolicyPop() = 0;
    virtual void Toast(const std::string& text) = 0;
    virtual void Shake(int shakeType, float intensity) = 0;
    virtual void SetUserSourceListener(UserSourceAction callback) = 0;
    // The callback's parameter count picks the overload: a lambda that takes only the flag and the
    // source fits the one above, and one that also takes a campaign name fits this one. A bare
    // nullptr fits both and does not compile.
    virtual void SetUserSourceListener(UserSourceCampaignAction callback) = 0;
    // One callback serves the whole list, so the receiver must look at its FunctionType argument
    // to tell which switch is meant.
    virtual void SetFunctionSwitchListener(const std::vector<FunctionType>& functions,
                                           FunctionSwitchAction callback) = 0;
    virtual void SetMVZCommonCallback(CommonAction callback) = 0;
    virtual void SetLogEnable(bool enable) = 0;
    virtual void ShareTxt(const std::string& text) = 0;
    virtual bool showPictureCross() = 0;
    virtual void removePictureCross() = 0;
    virtual bool showMoreGameIcon() = 0;
    virtual void removeMoreGameIcon() = 0;
    virtual void RegistAPNS() = 0;
    virtual void RegistNotification(const std::string& notiId, const std::string& body,
                                    const std::string& fireDate, int badge,
                                    const std::string& title, const std::string& subTitle) = 0;
    virtual void RemoveAllNotifications() = 0;
    virtual void RemoveNotification(const std::string& notiId) = 0;
    virtual bool IsDebugMode() = 0;
    virtual void SetSegment(SegmentType segment) = 0;
    // Null when the bridge has no list (the inert bridge).
    virtual std::optional<StringMap> GetIAPProductList() = 0;
    virtual void LogPurchasePrice(const std::string& price) = 0;
    virtual void LogGlimmetCashOut() = 0;
    virtual void LogNoviceGuideFinish() = 0;
};

}  // namespace publisher
