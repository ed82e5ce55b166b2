#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "publisher/kit_callbacks.h"
#include "publisher/kit_enums.h"
#include "publisher/native_ad_area.h"

namespace publisher {

class AndroidMVZCommonCalllback;
class AndroidInterADMVZAdCallback;
class AndroidBannerADMVZAdCallback;
class AndroidRewardADMVZAdCallback;
class AndroidMVZUserSourceCalllback;
class AndroidMVZUserSourceCalllbackWithCampaignName;
class AndroidFunctionSwitchCalllback;

// The kit's bridge to the publisher's native services. One process-wide instance; main thread
// only. Missing texts (a failed query, a null default) are std::nullopt.
class MVZNativeInterface {
public:
    virtual ~MVZNativeInterface() = default;

    // The shared bridge: the native one, created on first use. When the native object cannot be
    // obtained the failure is logged once and the inert bridge serves for the rest of the process.
    static MVZNativeInterface& Instance();
    // Hands out `bridge` from now on (the inert bridge for a build without native services); null
    // forgets the instance, so the next access creates the native one afresh.
    static void SetInstance(std::shared_ptr<MVZNativeInterface> bridge);

    const std::string& version() const { return version_; }

    // Operations in slot order.
    virtual void showVideoAd(const std::string& position, int32_t itemCount) = 0;
    virtual void showRewardAd(const std::string& position, int32_t itemCount,
                              const StringMap& extraEvents) = 0;
    virtual void RemoveNativeAd() = 0;
    virtual void shake(int shakeType, float intensity) = 0;
    virtual std::optional<std::string> GetChannel() = 0;
    virtual void RemoveNotification(const std::string& notiId) = 0;
    virtual void SetVantorSDKVersion(const std::string& version) = 0;
    virtual void LevelEnd(const std::string& level, StageResult result) = 0;
    virtual bool IsReadyNativeAd() = 0;
    virtual void onEvent(const std::string& name, const std::string& key,
                         const std::string& value) = 0;
    virtual void SetSDKCommonCallback(std::shared_ptr<AndroidMVZCommonCalllback> callback) = 0;
    virtual void hideBannerAd() = 0;
    virtual void showInterstitialAd() = 0;
    virtual void setVideoAdCallback(std::shared_ptr<AndroidInterADMVZAdCallback> callback) = 0;
    virtual void dialogTips(const std::string& title, const std::string& content) = 0;
    virtual bool isBannerAdReady() = 0;
    virtual void onEvent(const std::string& name) = 0;
    virtual void SetRewardAdCallback(std::shared_ptr<AndroidRewardADMVZAdCallback> callback) = 0;
    virtual void showBannerAd(MVZBannerAlign align) = 0;
    virtual bool showMoreGameIcon() = 0;
    virtual std::optional<StringMap> GetIAPProductList() = 0;
    virtual void removePictureCross() = 0;
    virtual bool IsDebugMode() = 0;
    virtual void Review() = 0;
    virtual void RegistNotification(const std::string& notiId, const std::string& body,
                                    const std::string& fireDate, int32_t badge,
                                    const std::string& title, const std::string& subTitle) = 0;
    virtual void SetSegment(SegmentType segment) = 0;
    virtual void LogTrackingEvent(TrackingEventType event) = 0;
    // Stores the callback in the focus slot; no native call.
    virtual void SetGameFocusListener(BoolAction callback);
    virtual void cancelShake() = 0;
    virtual void loadVideoAD() = 0;
    virtual void onEvent(const std::string& name, const StringMap& values) = 0;
    virtual int32_t GetConfigInt(const std::string& key, int32_t defaultValue) = 0;
    virtual void openUrlBrowser(const std::string& url) = 0;
    virtual void loadInterstitialAD() = 0;
    virtual void onEvent(const std::string& name, const std::string& key01,
                         const std::string& value01, const std::string& key02,
                         const std::string& value02) = 0;
    virtual void PurchasedRemoveAds() = 0;
    virtual bool isRewardAdReady() = 0;
    virtual void OpenPolicyPop() = 0;
    virtual void openWebUrl(const std::string& url) = 0;
    virtual void OpenMoreGame() = 0;
    virtual void RemoveAllNotifications() = 0;
    virtual void toast(const std::string& content) = 0;
    virtual void pushMsg() = 0;
    virtual bool showPictureCross() = 0;
    virtual void LogGlimmetCashOut() = 0;
    // Stores the callback in the init slot, then sends the kit version.
    virtual void Init(Action initCallback);
    virtual void showRewardAd(const std::string& position, int32_t itemCount) = 0;
    virtual bool GetConfigBool(const std::string& key, bool defaultValue) = 0;
    virtual void SetBannerAdCallback(std::shared_ptr<AndroidBannerADMVZAdCallback> callback) = 0;
    virtual void ShareTxt(const std::string& text) = 0;
    virtual void SetLogEnable(bool enable) = 0;
    virtual void OpenUserTermURL() = 0;
    virtual void RegistAPNS() = 0;
    virtual void removeMoreGameIcon() = 0;
    virtual void OpenPrivacyURL() = 0;
    virtual bool isVideoAdReady() = 0;
    virtual void setInterstitalAdCallback(
        std::shared_ptr<AndroidInterADMVZAdCallback> callback) = 0;
    // Stores the callback in the reward-click slot; no native call.
    virtual void SetRewardClickListener(Action callback);
    virtual void showInterstitialAd(const std::string& position, IVADType type) = 0;
    virtual void SetUserSourceCallback(
        std::shared_ptr<AndroidMVZUserSourceCalllbackWithCampaignName> callback) = 0;
    virtual void loadRewardAD() = 0;
    virtual void SetFunctionSwitchCalllback(
        const std::vector<FunctionType>& functions,
        std::shared_ptr<AndroidFunctionSwitchCalllback> callback) = 0;
    virtual void LogPurchasePrice(const std::string& price) = 0;
    virtual std::optional<std::string> GetConfigString(
        const std::string& key, const std::optional<std::string>& defaultValue) = 0;
    virtual void LogNoviceGuideFinish() = 0;
    virtual bool isInterstitialAdReady() = 0;
    // `camera` null: the area lies on a screen-overlay canvas, its world x and y are pixels.
    virtual void ShowNativeAd(const NativeAdArea& area, const ScreenProjector* camera,
                              const std::string& position) = 0;
    virtual void SetShowSDKToast(bool show) = 0;
    virtual void LevelStart(const std::string& level) = 0;
    virtual void SetUserSourceCallback(std::shared_ptr<AndroidMVZUserSourceCalllback> callback) = 0;

protected:
    MVZNativeInterface();

private:
    std::string version_;
};

}  // namespace publisher
