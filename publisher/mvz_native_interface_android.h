#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/native/native_object.h"
#include "publisher/mvz_native_interface.h"

namespace publisher {

// The bridge to the native service object: every operation is a call of a named method with boxed
// arguments, guarded so that a failure is logged and the operation returns its default.
class MVZNativeInterfaceAndroid : public MVZNativeInterface {
public:
    // Obtains the native object from the service class's instance getter; throws
    // engine::NativeError when it cannot.
    MVZNativeInterfaceAndroid();

    // The vibration value for a shake: (type + 1) x intensity x 10 in floats, truncated, plus
    // 20 x type^2. Out-of-range or non-finite products saturate instead of overflowing.
    static int64_t VibrationValue(int shakeType, float intensity);
    // The function names joined by the kit's separator, after the blank text.
    static std::string FunctionSwitchNames(const std::vector<FunctionType>& functions);

    const engine::NativeObject& javaBridge() const { return javaBridge_; }

    void showVideoAd(const std::string& position, int32_t itemCount) override;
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
    std::optional<StringMap> GetIAPProductList() override;
    void removePictureCross() override;
    bool IsDebugMode() override;
    void Review() override;
    void RegistNotification(const std::string& notiId, const std::string& body,
                            const std::string& fireDate, int32_t badge, const std::string& title,
                            const std::string& subTitle) override;
    void SetSegment(SegmentType segment) override;
    void LogTrackingEvent(TrackingEventType event) override;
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
    void showInterstitialAd(const std::string& position, IVADType type) override;
    void SetUserSourceCallback(
        std::shared_ptr<AndroidMVZUserSourceCalllbackWithCampaignName> callback) override;
    void loadRewardAD() override;
    void SetFunctionSwitchCalllback(
        const std::vector<FunctionType>& functions,
        std::shared_ptr<AndroidFunctionSwitchCalllback> callback) override;
    void LogPurchasePrice(const std::string& price) override;
    std::optional<std::string> GetConfigString(
        const std::string& key, const std::optional<std::string>& defaultValue) override;
    void LogNoviceGuideFinish() override;
    bool isInterstitialAdReady() override;
    void ShowNativeAd(const NativeAdArea& area, const ScreenProjector* camera,
                      const std::string& position) override;
    void SetShowSDKToast(bool show) override;
    void LevelStart(const std::string& level) override;
    void SetUserSourceCallback(std::shared_ptr<AndroidMVZUserSourceCalllback> callback) override;

private:
    void SDKCall(std::string_view method, const engine::NativeArgs& args);
    // Builds the arguments inside the guard, so a conversion that fails is handled like a failing
    // call.
    void SDKCallWith(std::string_view method, const std::function<engine::NativeArgs()>& makeArgs);
    // The result, or nullopt when the call failed or returned another kind (both logged). A null
    // text result is a missing text, not a failure.
    std::optional<bool> SDKCallBool(std::string_view method, const engine::NativeArgs& args);
    std::optional<int32_t> SDKCallInt(std::string_view method, const engine::NativeArgs& args);
    std::optional<std::string> SDKCallString(std::string_view method,
                                             const engine::NativeArgs& args);
    std::optional<engine::NativeValue> Invoke(std::string_view method,
                                              const std::function<engine::NativeArgs()>& makeArgs);

    engine::NativeObject javaBridge_;
};

}  // namespace publisher
