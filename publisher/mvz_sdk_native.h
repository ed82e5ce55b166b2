/*
 * Puts the kit's IMVZSDK interface on top of the native bridge. The map of default config values
 * is the one data member declared here; the bridge comes from a static function and is not held.
 * InitSDK has to run before a default is looked up, since its first step fills that map. Most
 * methods are overrides reachable through IMVZSDK, while the few declared without override need
 * the concrete type.
 */
#pragma once

#include <map>
#include <string>

#include "publisher/imvz_sdk.h"
#include "publisher/mvz_params.h"

namespace publisher {

// A forward declaration is enough because this header names the type just as a reference return; a
// source file that calls through Bridge() needs the full definition.
class MVZNativeInterface;

// The back end: keeps the remote defaults, fills the callback slots before each request that can
// answer through them, reads the channel, and passes every call to the native bridge (fetched
// afresh for each call).
class MVZSDKNative : public IMVZSDK {
public:
    void InitSDK(Action initCallback) override;
    void SetGameFocusListener(BoolAction callback) override;
    void SetRewardClickListener(Action callback) override;
    AppChannel GetChannel() override;
    void PurchasedRemoveAds() override;
    void RemoveNativeAd() override;
    bool IsReadyNativeAd() override;
    // The area's corners are world points and the projector maps world points to screen pixels. On
    // a screen-overlay canvas the two units coincide, so corners from NativeAdArea::FromScreenRect
    // are pixels already.
    void ShowNativeAd(const NativeAdArea& area, const ScreenProjector* camera,
                      const std::string& position) override;
    void ShowBanner(MVZBannerAlign align) override;
    void HideBanner() override;
    void ShowInterstitialAd(const std::string& position, Action callback, IVADType type) override;
    void ShowRewardAd(const std::string& position, BoolAction rewardCallback,
                      Action showFailedCallback) override;
    void SetShowSDKToast(bool show) override;
    bool IsReadyRewardAd() override;
    bool IsReadyInterstitialAd() override;
    // The argument count alone picks the overload: one argument is a bare event, three add one key
    // and value, five add two pairs, and two take a StringMap for any other number of pairs.
    void LogEvent(const std::string& eventSort) override;
    void LogEvent(const std::string& eventSort, const std::string& key,
                  const std::string& value) override;
    void LogEvent(const std::string& eventSort, const std::string& key01,
                  const std::string& value01, const std::string& key02,
                  const std::string& value02) override;
    void LogEvent(const std::string& eventSort, const StringMap& values) override;
    // A level given as 3 selects the int overload and "3" the string one; LevelEnd is split the
    // same way.
    void LevelStart(int level) override;
    void LevelStart(const std::string& level) override;
    bool LevelEnd(int level, StageResult result) override;
    bool LevelEnd(const std::string& level, StageResult result) override;
    void LogRewardAdBtnShow(const std::string& position) override;
    std::string GetConfigStr(const std::string& key) override;
    int GetConfigInt(const std::string& key) override;
    bool GetConfigBool(const std::string& key) override;
    void Review() override;
    void OpenPrivacyURL() override;
    void OpenUserTermURL() override;
    void OpenMoreGame() override;
    void OpenUrlByBrowser(const std::string& url) override;
    void OpenPolicyPop() override;
    void Toast(const std::string& text) override;
    void Shake(int shakeType, float intensity) override;
    // The two overloads differ just in the callback's type, so an argument that converts equally
    // well to both, such as an untyped null, can make the call ambiguous.
    void SetUserSourceListener(UserSourceAction callback) override;
    void SetUserSourceListener(UserSourceCampaignAction callback) override;
    void SetFunctionSwitchListener(const std::vector<FunctionType>& functions,
                                   FunctionSwitchAction callback) override;
    void SetMVZCommonCallback(CommonAction callback) override;
    void SetLogEnable(bool enable) override;
    void ShareTxt(const std::string& text) override;
    bool showPictureCross() override;
    void removePictureCross() override;
    bool showMoreGameIcon() override;
    void removeMoreGameIcon() override;
    void RegistAPNS() override;
    void RegistNotification(const std::string& notiId, const std::string& body,
                            const std::string& fireDate, int badge, const std::string& title,
                            const std::string& subTitle) override;
    void RemoveAllNotifications() override;
    void RemoveNotification(const std::string& notiId) override;
    bool IsDebugMode() override;
    void SetSegment(SegmentType segment) override;
    // An empty optional is a different answer from an optional holding an empty map, so test it
    // before reading the map.
    std::optional<StringMap> GetIAPProductList() override;
    void LogPurchasePrice(const std::string& price) override;
    void LogGlimmetCashOut() override;
    void LogNoviceGuideFinish() override;

    // Copies the built-in remote defaults into defaultConfig (InitSDK's first step).
    void SetOnlineConfigInit();
    // The default text of a remote key: its built-in default once InitSDK has run, else the
    // blank text. Always logged.
    std::string GetConfigDefaultValue(const std::string& key);
    // Not part of the overrides, so a caller holding an IMVZSDK pointer cannot reach it through
    // this declaration.
    void LogTrackingEvent(TrackingEventType event);
    void SetVantorSDKVersion(const std::string& version);

    // Returns the live map and not a copy: the reference is valid as long as this object, and it
    // shows later changes to the map.
    const std::map<std::string, MVZConfigValue>& defaultConfig() const { return defaultConfig_; }

private:
    // Static, so it depends on no member of this object.
    static MVZNativeInterface& Bridge();
    // The default text read as an integer, 0 when it is not one.
    int DefaultAsInt(const std::string& key);

    // Holds one default per remote key and is empty until SetOnlineConfigInit has filled it.
    std::map<std::string, MVZConfigValue> defaultConfig_;
};

}  // namespace publisher
