#include "publisher/android_ad_callbacks.h"

#include "engine/core/log.h"
#include "publisher/kit_enums.h"
#include "publisher/kit_text.h"
#include "publisher/main_thread_delivery.h"
#include "publisher/mvz_debugger.h"
#include "publisher/mvz_sdk_callback.h"
#include "publisher/native_service_names.h"

namespace publisher {

AndroidAdCallback::AndroidAdCallback(std::string interfaceName, std::string eventKind,
                                     std::string failureKind)
    : NativeProxy(std::move(interfaceName)),
      eventKind_(std::move(eventKind)),
      failureKind_(std::move(failureKind)) {
    // The handlers dispatch virtually, so the derived listeners' overrides receive the calls.
    Bind("onLoaded", [this] { onLoaded(); });
    Bind("onShow", [this] { onShow(); });
    Bind("onClicked", [this] { onClicked(); });
    Bind("onClosed", [this] { onClosed(); });
    Bind("onSkip", [this] { onSkip(); });
    Bind("onLoadFail", [this](int32_t code, std::string msg) { onLoadFail(code, msg); });
    Bind("onShowFail", [this](int32_t code, std::string msg) { onShowFail(code, msg); });
}

void AndroidAdCallback::LogEvent(std::string_view event) const {
    MVZDebugger::LogDebug(engine::Str("publisher kit: ", eventKind_, " ad ", event));
}

void AndroidAdCallback::LogFailure(std::string_view event, int32_t code,
                                   const std::string& msg) const {
    MVZDebugger::LogDebug(
        engine::Str("publisher kit: ", failureKind_, " ad ", event, ": ", code, " | ", msg));
}

void AndroidAdCallback::onLoaded() {
    LogEvent("loaded");
}
void AndroidAdCallback::onShow() {
    LogEvent("shown");
}
void AndroidAdCallback::onClicked() {
    LogEvent("clicked");
}
void AndroidAdCallback::onClosed() {
    LogEvent("closed");
}
void AndroidAdCallback::onSkip() {
    LogEvent("skipped");
}
void AndroidAdCallback::onLoadFail(int32_t code, const std::string& msg) {
    LogFailure("load failed", code, msg);
}
void AndroidAdCallback::onShowFail(int32_t code, const std::string& msg) {
    LogFailure("show failed", code, msg);
}

AndroidInterADMVZAdCallback::AndroidInterADMVZAdCallback()
    : AndroidAdCallback(std::string(native_names::kAdListener), "interstitial", "interstitial") {}

void AndroidInterADMVZAdCallback::onClosed() {
    LogEvent("closed");
    QueueSlotDelivery(MVZSDKCallback::interstitialCallback, SlotAfterDelivery::Emptied);
}

void AndroidInterADMVZAdCallback::onLoadFail(int32_t, const std::string&) {
    LogEvent("load failed");
}

void AndroidInterADMVZAdCallback::onShowFail(int32_t code, const std::string&) {
    LogEvent("show failed");
    switch (static_cast<AdShowFailCodeType>(code)) {
        case AdShowFailCodeType::AdIsNotReady:
            MVZDebugger::LogDebug("publisher kit: interstitial was not ready");
            break;
        case AdShowFailCodeType::AdIsReadyCannotShow:
            MVZDebugger::LogDebug("publisher kit: interstitial was ready but could not show");
            break;
        default:
            MVZDebugger::LogDebug("publisher kit: interstitial failed to show");
            break;
    }
    // The game cannot tell a failed interstitial from a closed one: both resume it.
    QueueSlotDelivery(MVZSDKCallback::interstitialCallback, SlotAfterDelivery::Emptied);
}

// The banner's plain lines are the interstitial's texts; only its failures name the banner.
AndroidBannerADMVZAdCallback::AndroidBannerADMVZAdCallback()
    : AndroidAdCallback(std::string(native_names::kAdListener), "interstitial", "banner") {}

AndroidRewardADMVZAdCallback::AndroidRewardADMVZAdCallback()
    : AndroidAdCallback(std::string(native_names::kRewardedListener), "rewarded", "rewarded") {
    Bind("onReward",
         [this](std::string msg, int32_t code, bool isReward) { onReward(msg, code, isReward); });
}

void AndroidRewardADMVZAdCallback::onClicked() {
    LogEvent("clicked");
    QueueSlotDelivery(MVZSDKCallback::rewardClickCallback, SlotAfterDelivery::Kept);
}

void AndroidRewardADMVZAdCallback::onShowFail(int32_t code, const std::string& msg) {
    LogFailure("show failed", code, msg);
    QueueSlotDelivery(MVZSDKCallback::rewardShowFailedCallback, SlotAfterDelivery::Emptied);
}

void AndroidRewardADMVZAdCallback::onReward(const std::string& msg, int32_t code, bool isReward) {
    MVZDebugger::LogDebug(engine::Str("publisher kit: rewarded ad result: ", msg, " | ", code,
                                      " | ", BoolText(isReward)));
    QueueSlotDelivery(MVZSDKCallback::rewardCallback, SlotAfterDelivery::Emptied, isReward);
}

}  // namespace publisher
