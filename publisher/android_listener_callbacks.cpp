#include "publisher/android_listener_callbacks.h"

#include "engine/core/log.h"
#include "publisher/kit_enums.h"
#include "publisher/kit_text.h"
#include "publisher/main_thread_delivery.h"
#include "publisher/mvz_debugger.h"
#include "publisher/mvz_sdk_callback.h"
#include "publisher/native_service_names.h"

namespace publisher {

AndroidMVZCommonCalllback::AndroidMVZCommonCalllback()
    : NativeProxy(std::string(native_names::kCommonListener)) {
    Bind("onCall", [this](int32_t code, std::string msg) { onCall(code, msg); });
}

void AndroidMVZCommonCalllback::onCall(int32_t _code, const std::string& _msg) {
    MVZDebugger::LogDebug(engine::Str("publisher kit: common result: ", _code, " | ", _msg));
    DeliverDirect(MVZSDKCallback::commonCallback, static_cast<CommonCallbackCode>(_code), _msg);
}

AndroidMVZUserSourceCalllback::AndroidMVZUserSourceCalllback()
    : NativeProxy(std::string(native_names::kUserSourceListener)) {
    Bind("onResult",
         [this](bool isOrganic, std::string userSource) { onResult(isOrganic, userSource); });
}

void AndroidMVZUserSourceCalllback::onResult(bool _isOrganic, const std::string& _userSource) {
    MVZDebugger::LogDebug(
        engine::Str("publisher kit: user source: ", BoolText(_isOrganic), " | ", _userSource));
    DeliverDirect(MVZSDKCallback::userSourceCallback, _isOrganic, _userSource);
}

AndroidMVZUserSourceCalllbackWithCampaignName::AndroidMVZUserSourceCalllbackWithCampaignName()
    : NativeProxy(std::string(native_names::kUserSourceCampaignListener)) {
    Bind("onResult", [this](bool isOrganic, std::string userSource, std::string campaignName) {
        onResult(isOrganic, userSource, campaignName);
    });
}

void AndroidMVZUserSourceCalllbackWithCampaignName::onResult(bool _isOrganic,
                                                             const std::string& _userSource,
                                                             const std::string& campaignName) {
    MVZDebugger::LogDebug(engine::Str("publisher kit: user source: ", BoolText(_isOrganic), " | ",
                                      _userSource, " | ", campaignName));
    DeliverDirect(MVZSDKCallback::userSourceCallbackWithCampaignName, _isOrganic, _userSource,
                  campaignName);
}

AndroidFunctionSwitchCalllback::AndroidFunctionSwitchCalllback()
    : NativeProxy(std::string(native_names::kFunctionSwitchListener)) {
    Bind("onFunctionSwitchResult", [this](std::string functionKey, bool functionSwitch) {
        onFunctionSwitchResult(functionKey, functionSwitch);
    });
}

void AndroidFunctionSwitchCalllback::onFunctionSwitchResult(const std::string& _functionKey,
                                                            bool _functionSwitch) {
    std::optional<FunctionType> function = ParseEnum<FunctionType>(_functionKey);
    if (!function || !IsDefined(*function)) {
        MVZDebugger::LogWarning(engine::Str("publisher kit: function switch for unknown function '",
                                            _functionKey, "' ignored"));
        return;
    }
    RunOnNativeThread(MVZSDKCallback::functionSwitchCallback.Get(), *function, _functionSwitch);
}

}  // namespace publisher
