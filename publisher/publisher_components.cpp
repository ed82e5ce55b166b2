/*
 * Ties the kit's component classes, and the members they expose, to the text names under which
 * templates refer to them. Everything happens in one function that runs when called, not during
 * static initialisation, so it has to be called before a template that uses these names is loaded.
 */
#include "publisher/publisher_components.h"

#include "engine/core/type_builder.h"
#include "engine/ui/image.h"
#include "publisher/loom.h"
#include "publisher/mvz_android_cn_hide.h"
#include "publisher/mvz_load_properties_config.h"
#include "publisher/mvz_sdk_manager.h"
#include "publisher/qx_universal_func.h"
#include "publisher/velmor_sdk_demo.h"

namespace publisher {

// Keeps no flag of its own to detect a second call; that repeating it is harmless rests on how
// RegisterComponent treats a name it already knows.
void RegisterPublisherComponents() {
    using engine::RegisterComponent;
    RegisterComponent<MVZSDKManager>("MVZSDKManager");
    // The one kit component outside the demo screen that exposes a method. The others here are
    // registered by type name alone, so a template gets no handler or field name from them.
    RegisterComponent<Loom>("Loom").Method("VelmorGamesInit", &Loom::VelmorGamesInit);
    RegisterComponent<MVZAndroidCNHide>("MVZAndroidCNHide");
    RegisterComponent<QXUniversalFunc>("QXUniversalFunc");
    RegisterComponent<MVZLoadPropertiesConfig>("MVZLoadPropertiesConfig");

    using D = VelmorSDKDemo;
    // The compiler checks each member pointer but not the text beside it, so a mismatched pair
    // still builds. When a handler is renamed in C++, keep its text unless the templates that use
    // it change too. The texts follow no single pattern: OnShowNativeAd and removeNativeAd lack
    // the OnButton_ prefix, so copy a name exactly. A new handler needs its own entry here before
    // a template can name it.
    RegisterComponent<D>("VelmorSDKDemo")
        .Field("nativeImage", &D::nativeImage)
        .Method("OnButton_Init", &D::OnButton_Init)
        .Method("OnButton_SetLogEnable", &D::OnButton_SetLogEnable)
        .Method("OnButton_UserSource", &D::OnButton_UserSource)
        .Method("OnButton_CommonCallback", &D::OnButton_CommonCallback)
        .Method("OnButton_SetGameFocusListener", &D::OnButton_SetGameFocusListener)
        .Method("OnButton_GetConfigInt", &D::OnButton_GetConfigInt)
        .Method("OnButton_GetConfigStr", &D::OnButton_GetConfigStr)
        .Method("OnButton_GetConfigBool", &D::OnButton_GetConfigBool)
        .Method("OnButton_GetChannel", &D::OnButton_GetChannel)
        .Method("OnButton_IsReadyIV", &D::OnButton_IsReadyIV)
        .Method("OnButton_IsReadyRV", &D::OnButton_IsReadyRV)
        .Method("OnButton_ShowRewardAd", &D::OnButton_ShowRewardAd)
        .Method("OnButton_ShowInterstitialAd", &D::OnButton_ShowInterstitialAd)
        .Method("OnButton_ShowBanner", &D::OnButton_ShowBanner)
        .Method("OnButton_HideBanner", &D::OnButton_HideBanner)
        .Method("OnShowNativeAd", &D::OnShowNativeAd)
        .Method("removeNativeAd", &D::removeNativeAd)
        .Method("OnButton_LogEventClick", &D::OnButton_LogEventClick)
        .Method("OnButton_LevelStart", &D::OnButton_LevelStart)
        .Method("OnButton_LevelSucc", &D::OnButton_LevelSucc)
        .Method("OnButton_LevelFailed", &D::OnButton_LevelFailed)
        .Method("OnButton_LevelRetry", &D::OnButton_LevelRetry)
        .Method("OnButton_LevelBack", &D::OnButton_LevelBack)
        .Method("OnButton_ReviewBtn", &D::OnButton_ReviewBtn)
        .Method("OnButton_OpenPrivacyUrl", &D::OnButton_OpenPrivacyUrl)
        .Method("OnButton_OpenUserTermBtn", &D::OnButton_OpenUserTermBtn)
        .Method("OnButton_OpenMoreGame", &D::OnButton_OpenMoreGame)
        .Method("OnButton_OpenLocalPush", &D::OnButton_OpenLocalPush)
        .Method("OnButton_showMoreGameIcon", &D::OnButton_showMoreGameIcon)
        .Method("OnButton_removeMoreGameIcon", &D::OnButton_removeMoreGameIcon)
        .Method("OnButton_showPictureCross", &D::OnButton_showPictureCross)
        .Method("OnButton_removePictureCross", &D::OnButton_removePictureCross);
}

}  // namespace publisher
