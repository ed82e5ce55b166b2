#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "publisher/kit_callbacks.h"

namespace engine {
class Image;
}

namespace publisher {

// The kit's test screen: each handler exercises one facade operation, for a button of the demo
// scene. Everything it writes goes straight to the engine's log.
class VelmorSDKDemo : public engine::Component {
public:
    // Where the native ad is shown: an image on the screen's overlay canvas.
    engine::Ref<engine::Image> nativeImage;

    void Start() override;

    void OnButton_Init();
    void OnButton_SetLogEnable();
    void OnButton_UserSource();
    void OnButton_CommonCallback();
    void OnButton_SetGameFocusListener();
    void OnButton_GetConfigInt();
    void OnButton_GetConfigStr();
    void OnButton_GetConfigBool();
    void OnButton_GetChannel();
    void OnButton_IsReadyIV();
    void OnButton_IsReadyRV();
    void OnButton_ShowRewardAd();
    void OnButton_ShowInterstitialAd();
    void OnButton_ShowBanner();
    void OnButton_HideBanner();
    void OnShowNativeAd();
    void removeNativeAd();
    void OnButton_LogEventClick();
    void OnButton_LevelStart();
    void OnButton_LevelSucc();
    void OnButton_LevelFailed();
    void OnButton_LevelRetry();
    void OnButton_LevelBack();
    void OnButton_ReviewBtn();
    void OnButton_OpenPrivacyUrl();
    void OnButton_OpenUserTermBtn();
    void OnButton_OpenMoreGame();
    void OnButton_OpenLocalPush();
    void OnButton_showMoreGameIcon();
    void OnButton_removeMoreGameIcon();
    void OnButton_showPictureCross();
    void OnButton_removePictureCross();

private:
    void InitSDK();
    void LogProducts(const char* heading, const char* entry);

    // The callbacks only log, and hold no reference to the screen: the kit may deliver them after
    // the screen is gone, and the function switches arrive on the native thread.
    static void initCallback();
    static void ClickRewardCallback();
    static void RewardResult(bool granted);
    static void RvShowFailed();
    static void OnFunsSwitchCallback(FunctionType function, bool on);
    static void PauseGame();
    static void ResumeGame();
    static void IVCallback();
    static void IV2Callback();
};

}  // namespace publisher
