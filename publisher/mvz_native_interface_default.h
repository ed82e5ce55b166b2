/*
 * Declares a bridge that satisfies the MVZNativeInterface contract without holding a native
 * object. Callers use it through the same virtual methods as the Android bridge, so a call site
 * needs no platform check of its own. The class adds no fields: loading an ad does not change a
 * later readiness answer, and setting a callback does not register it. Init is the only method
 * that passes control back to the caller, and it needs no earlier call.
 */
#pragma once

#include "publisher/mvz_native_interface.h"

namespace publisher {

// The bridge for a platform without the publisher's native services: shows, events and pages do
// nothing, queries answer fixed values, and init answers at once on the calling thread. Ad results
// never come back through it.
class MVZNativeInterfaceDefault : public MVZNativeInterface {
public:
    // Performs no lookup of its own, unlike the Android bridge's constructor, which throws when
    // the native object cannot be obtained.
    MVZNativeInterfaceDefault() = default;

    void showVideoAd(const std::string& position, int32_t itemCount) override;
    // This name has two overloads, and a declaration here hides the base's methods of the same
    // name for calls made through this type. Dropping one of the two would stop such calls to it
    // from compiling, even though the base declares it. The same holds for onEvent,
    // showInterstitialAd and SetUserSourceCallback.
    void showRewardAd(const std::string& position, int32_t itemCount,
                      const StringMap& extraEvents) override;
    void RemoveNativeAd() override;
    void shake(int shakeType, float intensity) override;
    std::optional<std::string> GetChannel() override;
    void RemoveNotification(const std::string& notiId) override;
    void SetVantorSDKVersion(const std::string& version) override;
    void LevelEnd(const std::string& level, StageResult result) override;
    bool IsReadyNativeAd() override;
    void onEvent(const std::string& name, const std::string& key,
                 const std::string& value) override;
    void SetSDKCommonCallback(std::shared_ptr<AndroidMVZCommonCalllback> callback) override;
    void hideBannerAd() override;
    void showInterstitialAd() override;
    void setVideoAdCallback(std::shared_ptr<AndroidInterADMVZAdCallback> callback) override;
    void dialogTips(const std::string& title, const std::string& content) override;
    bool isBannerAdReady() override;
    void onEvent(const std::string& name) override;
    void SetRewardAdCallback(std::shared_ptr<AndroidRewardADMVZAdCallback> callback) override;
    void showBannerAd(MVZBannerAlign align) override;
    bool showMoreGameIcon() override;
    // Callers must handle nullopt as well as a map.
    std::optional<StringMap> GetIAPProductList() override;
    void removePictureCross() override;
    bool IsDebugMode() override;
    void Review() override;
    void RegistNotification(const std::string& notiId, const std::string& body,
                            const std::string& fireDate, int32_t badge, const std::string& title,
                            const std::string& subTitle) override;
    void SetSegment(SegmentType segment) override;
    void LogTrackingEvent(TrackingEventType event) override;
    // The Android bridge declares no override for this method or for SetRewardClickListener, so
    // there the base's version applies. A change to either signature must be made in the interface
    // and here together, or override fails to compile.
    void SetGameFocusListener(BoolAction callback) override;
    void cancelShake() override;
    void loadVideoAD() override;
    void onEvent(const std::string& name, const StringMap& values) override;
    int32_t GetConfigInt(const std::string& key, int32_t defaultValue) override;
    void openUrlBrowser(const std::string& url) override;
    void loadInterstitialAD() override;
    void onEvent(const std::string& name, const std::string& key01, const std::string& value01,
                 const std::string& key02, const std::string& value02) override;
    void PurchasedRemoveAds() override;
    bool isRewardAdReady() override;
    void OpenPolicyPop() override;
    void openWebUrl(const std::string& url) override;
    void OpenMoreGame() override;
    void RemoveAllNotifications() override;
    void toast(const std::string& content) override;
    void pushMsg() override;
    bool showPictureCross() override;
    void LogGlimmetCashOut() override;
    // The callback runs inside the call, so a lock held by the caller is still held while it runs.
    void Init(Action initCallback) override;
    void showRewardAd(const std::string& position, int32_t itemCount) override;
    bool GetConfigBool(const std::string& key, bool defaultValue) override;
    void SetBannerAdCallback(std::shared_ptr<AndroidBannerADMVZAdCallback> callback) override;
    void ShareTxt(const std::string& text) override;
    void SetLogEnable(bool enable) override;
    void OpenUserTermURL() override;
    void RegistAPNS() override;
    void removeMoreGameIcon() override;
    void OpenPrivacyURL() override;
    bool isVideoAdReady() override;
    void setInterstitalAdCallback(std::shared_ptr<AndroidInterADMVZAdCallback> callback) override;
    void SetRewardClickListener(Action callback) override;
    void showInterstitialAd(const std::string& position, IVADType type) override;
    void SetUserSourceCallback(
        std::shared_ptr<AndroidMVZUserSourceCalllbackWithCampaignName> callback) override;
    void loadRewardAD() override;
    void SetFunctionSwitchCalllback(
        const std::vector<FunctionType>& functions,
        std::shared_ptr<AndroidFunctionSwitchCalllback> callback) override;
    void LogPurchasePrice(const std::string& price) override;
    // The default is itself optional, so a caller can pass nullopt and tell a missing setting from
    // a blank one.
    std::optional<std::string> GetConfigString(
        const std::string& key, const std::optional<std::string>& defaultValue) override;
    void LogNoviceGuideFinish() override;
    bool isInterstitialAdReady() override;
    void ShowNativeAd(const NativeAdArea& area, const ScreenProjector* camera,
                      const std::string& position) override;
    void SetShowSDKToast(bool show) override;
    void LevelStart(const std::string& level) override;
    // Differs from the other overload only in the callback type. A bare nullptr converts to both
    // and is ambiguous, so a caller passing no callback must name the pointer type.
    void SetUserSourceCallback(std::shared_ptr<AndroidMVZUserSourceCalllback> callback) override;
};

}  // namespace publisher
