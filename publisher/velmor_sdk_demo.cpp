/*
 * Drives the kit facade from a test screen and writes what comes back to the log. Start brings the
 * kit up and registers the first listeners; after that the handlers store nothing on the screen
 * between presses. Answers come back either as return values logged on the spot or through static
 * callbacks and lambdas that capture nothing. The one thing read from the screen is nativeImage,
 * for the native ad.
 */
#include "publisher/velmor_sdk_demo.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "publisher/kit_text.h"
#include "publisher/kit_texts.h"
#include "publisher/mvz_sdk_manager.h"

namespace publisher {

using engine::Log;
using engine::Str;

namespace {

// Fetches the manager afresh on each use instead of keeping a pointer. The result is dereferenced
// at once, so Instance() has to return a live manager whenever a handler runs.
MVZSDKManager& Kit() {
    return *MVZSDKManager::Instance();
}

// The two stateless listeners, made on first use and shared by every registration.
const UserSourceAction& UserSourceListener() {
    static const UserSourceAction listener = [](bool isOrganic, const std::string& source) {
        Log::Info(Str("demo: user source ", BoolText(isOrganic), " ", source));
        Log::Info(isOrganic ? "demo: organic user" : "demo: campaign user");
    };
    return listener;
}

const CommonAction& CommonListener() {
    static const CommonAction listener = [](CommonCallbackCode code, const std::string& message) {
        Log::Info(Str("demo: common result ", EnumName(code), ": ", message));
    };
    return listener;
}

}  // namespace

// The kit is started before the switch listener is registered and the products are read. The null
// heading makes LogProducts print the product lines alone.
void VelmorSDKDemo::Start() {
    InitSDK();
    Kit().SetFunctionSwitchListener({FunctionType::Function_wangz, FunctionType::Function_bing},
                                    &OnFunsSwitchCallback);
    LogProducts(nullptr, "demo: product ");
}

// Calls two button handlers directly, so their "button" lines appear in the log without a press.
// The first registers the user source listener before the kit starts, so it is already in place if
// the source arrives during the start. The second only logs; the switch itself is set by
// SetLogEnable below.
void VelmorSDKDemo::InitSDK() {
    OnButton_UserSource();
    OnButton_SetLogEnable();
    Kit().InitSDK(&initCallback);
    Kit().SetLogEnable(true);
    Kit().SetRewardClickListener(&ClickRewardCallback);
    Log::Info(Str("demo: debug mode ", BoolText(Kit().IsDebugMode())));
}

// `heading` may be null and is then left out; `entry` has no such check and must be real text. No
// list and an empty list both end without product lines. With entry "demo: product ", key "coins"
// and value "0.99" the line reads "demo: product coins costs 0.99".
void VelmorSDKDemo::LogProducts(const char* heading, const char* entry) {
    if (heading) Log::Info(heading);
    std::optional<StringMap> products = Kit().GetIAPProductList();
    if (!products) return;
    for (const auto& [key, value] : *products) Log::Info(Str(entry, key, " costs ", value));
}

void VelmorSDKDemo::OnButton_Init() {
    Log::Info("demo: init button");
}

void VelmorSDKDemo::OnButton_SetLogEnable() {
    Log::Info("demo: log switch button");
}

void VelmorSDKDemo::OnButton_UserSource() {
    Log::Info("demo: user source button");
    Kit().SetUserSourceListener(UserSourceListener());
}

void VelmorSDKDemo::OnButton_CommonCallback() {
    Log::Info("demo: common callback button");
    Kit().SetMVZCommonCallback(CommonListener());
}

void VelmorSDKDemo::OnButton_SetGameFocusListener() {
    Log::Info("demo: focus listener button");
    // Captures no `this`: PauseGame and ResumeGame are static, so the listener can outlive the
    // screen.
    Kit().SetGameFocusListener([](bool focused) {
        // True means the game has the focus again.
        if (focused) {
            Log::Info("demo: focus regained");
            ResumeGame();
        } else {
            Log::Info("demo: focus lost");
            PauseGame();
        }
    });
}

void VelmorSDKDemo::OnButton_GetConfigInt() {
    Log::Info("demo: remote int button");
    Log::Info(
        Str("demo: RemoveAdsShowCount = ", Kit().GetConfigInt(MVZParamKey::RemoveAdsShowCount)));
}

void VelmorSDKDemo::OnButton_GetConfigStr() {
    Log::Info("demo: remote text button");
    Log::Info(Str("demo: LevelList = ", Kit().GetConfigStr(MVZParamKey::LevelList)));
}

void VelmorSDKDemo::OnButton_GetConfigBool() {
    Log::Info("demo: remote bool button");
    Log::Info(Str("demo: HasBlock = ", BoolText(Kit().GetConfigBool(MVZParamKey::HasBlock))));
}

void VelmorSDKDemo::OnButton_GetChannel() {
    Log::Info("demo: channel button");
    Log::Info(Str("demo: channel = ", EnumName(Kit().GetChannel())));
}

void VelmorSDKDemo::OnButton_IsReadyIV() {
    Log::Info("demo: interstitial ready button");
    Log::Info(Str("demo: interstitial ready = ", BoolText(Kit().IsReadyInterstitialAd())));
}

void VelmorSDKDemo::OnButton_IsReadyRV() {
    Log::Info("demo: rewarded ready button");
    Log::Info(Str("demo: rewarded ready = ", BoolText(Kit().IsReadyRewardAd())));
}

void VelmorSDKDemo::OnButton_ShowRewardAd() {
    Log::Info("demo: rewarded ad button");
    // The outcome comes through the two static callbacks, not through a return value. Readiness is
    // not tested first; OnButton_IsReadyRV asks for that separately.
    Kit().ShowRewardAd(MVZRVPositionName::RV_GetDoubleCoin, &RewardResult, &RvShowFailed, true);
}

void VelmorSDKDemo::OnButton_ShowInterstitialAd() {
    // Uses a heading and an entry prefix of its own, so these lines can be told from the ones
    // Start writes.
    LogProducts("demo: interstitial button lists the products", "demo: listed product ");
}

void VelmorSDKDemo::OnButton_ShowBanner() {
    Log::Info("demo: show banner button");
    Kit().ShowBanner(MVZBannerAlign::BannerCenterBottomAlign);
}

void VelmorSDKDemo::OnButton_HideBanner() {
    Log::Info("demo: hide banner button");
    Kit().HideBanner();
}

void VelmorSDKDemo::OnShowNativeAd() {
    const engine::Image* image = nativeImage.get();
    const engine::RectTransform* rect = image ? image->rectTransform() : nullptr;
    // One test covers three cases: no image assigned, an image that has since been destroyed, and
    // an image without a rect.
    if (!rect) {
        Log::Warning("demo: the screen has no native ad image; no native ad requested");
        return;
    }
    // The image sits on a screen-overlay canvas, so no camera measures it.
    Kit().ShowNative(NativeAdArea::FromRectTransform(*rect), nullptr,
                     std::string(KitTexts::kBlank));
}

void VelmorSDKDemo::removeNativeAd() {
    Kit().RemoveNative();
}

void VelmorSDKDemo::OnButton_LogEventClick() {
    Log::Info("demo: events button");
    // One call for each way of passing parameters: none, one pair, two pairs and a map. The event
    // name stays the same, so the entries differ in their parameters alone.
    Kit().LogEvent("demo_event");
    Kit().LogEvent("demo_event", "demo_key", "demo_value");
    Kit().LogEvent("demo_event", "demo_key1", "demo_value1", "demo_key2", "demo_value2");
    Kit().LogEvent("demo_event", StringMap{{"demo_entry", "demo_entry"}});
}

void VelmorSDKDemo::OnButton_LevelStart() {
    Log::Info("demo: level start button");
    // Levels are named by text, hence to_string: this starts "1", the level OnButton_LevelSucc
    // ends. The failed and retry handlers end "2" and "3", which no handler here starts.
    Kit().LevelStart(std::to_string(1));
}

void VelmorSDKDemo::OnButton_LevelSucc() {
    Log::Info("demo: level passed button");
    Kit().LevelEnd(std::to_string(1), StageResult::StageSucc);
}

void VelmorSDKDemo::OnButton_LevelFailed() {
    Log::Info("demo: level failed button");
    Kit().LevelEnd(std::to_string(2), StageResult::StageFail);
}

void VelmorSDKDemo::OnButton_LevelRetry() {
    Log::Info("demo: level retry button");
    Kit().LevelEnd(std::to_string(3), StageResult::StageRetry);
}

void VelmorSDKDemo::OnButton_LevelBack() {
    Log::Info("demo: level back button");
    Kit().LevelEnd("demo_back", StageResult::StageBack);
}

void VelmorSDKDemo::OnButton_ReviewBtn() {
    Log::Info("demo: review button");
    Kit().Review();
}

void VelmorSDKDemo::OnButton_OpenPrivacyUrl() {
    Log::Info("demo: privacy button");
    Kit().OpenPolicyPop();
}

void VelmorSDKDemo::OnButton_OpenUserTermBtn() {
    Log::Info("demo: user terms button");
}

void VelmorSDKDemo::OnButton_OpenMoreGame() {
    Log::Info("demo: more games button");
}

void VelmorSDKDemo::OnButton_OpenLocalPush() {
    Log::Info("demo: local push button");
}

void VelmorSDKDemo::OnButton_showMoreGameIcon() {
    Log::Info("demo: show more-games icon button");
    Kit().showMoreGameIcon();
}

void VelmorSDKDemo::OnButton_removeMoreGameIcon() {
    Log::Info("demo: remove more-games icon button");
    Kit().removeMoreGameIcon();
}

void VelmorSDKDemo::OnButton_showPictureCross() {
    Log::Info("demo: show cross-promotion button");
    Kit().showPictureCross();
}

void VelmorSDKDemo::OnButton_removePictureCross() {
    Log::Info("demo: remove cross-promotion button");
    Kit().removePictureCross();
}

void VelmorSDKDemo::initCallback() {
    Log::Info("demo: kit started");
}

void VelmorSDKDemo::ClickRewardCallback() {
    Log::Info("demo: rewarded ad clicked");
}

void VelmorSDKDemo::RewardResult(bool granted) {
    Log::Info(Str("demo: reward granted = ", BoolText(granted)));
}

void VelmorSDKDemo::RvShowFailed() {
    Log::Info("demo: rewarded ad failed to show");
}

// Code added here runs on the native thread, so it must not touch the screen directly.
void VelmorSDKDemo::OnFunsSwitchCallback(FunctionType function, bool on) {
    Log::Info(Str("demo: function ", EnumName(function), " switched ", BoolText(on)));
}

// Reached from the focus listener on a loss of focus; ResumeGame is its counterpart.
void VelmorSDKDemo::PauseGame() {
    Log::Info("demo: pause game");
}

void VelmorSDKDemo::ResumeGame() {
    Log::Info("demo: resume game");
}

void VelmorSDKDemo::IVCallback() {
    Log::Info("demo: interstitial closed");
}

void VelmorSDKDemo::IV2Callback() {
    Log::Info("demo: second interstitial closed");
}

}  // namespace publisher
