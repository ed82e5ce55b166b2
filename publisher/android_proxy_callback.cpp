#include "publisher/android_proxy_callback.h"

#include "publisher/main_thread_delivery.h"
#include "publisher/mvz_debugger.h"
#include "publisher/mvz_sdk_callback.h"
#include "publisher/native_service_names.h"

namespace publisher {

AndroidProxyCallback::AndroidProxyCallback()
    : NativeProxy(std::string(native_names::kInitListener)) {
    Bind("onInitSuccess", [this] { onInitSuccess(); });
    Bind("onInitFail", [this] { onInitFail(); });
    Bind("onPause", [this] { onPause(); });
    Bind("onResume", [this] { onResume(); });
    Bind("pauseGame", [this] { pauseGame(); });
    Bind("resumeGame", [this] { resumeGame(); });
}

void AndroidProxyCallback::onInitSuccess() {
    MVZDebugger::LogDebug("publisher kit: init succeeded");
    QueueSlotDelivery(MVZSDKCallback::initCallback, SlotAfterDelivery::Emptied);
}

void AndroidProxyCallback::onInitFail() {
    MVZDebugger::LogDebug("publisher kit: init failed");
    QueueSlotDelivery(MVZSDKCallback::initCallback, SlotAfterDelivery::Emptied);
}

void AndroidProxyCallback::onPause() {
    MVZDebugger::LogDebug("publisher kit: paused");
    QueueSlotDelivery(MVZSDKCallback::gameFocusCallback, SlotAfterDelivery::Kept, false);
}

void AndroidProxyCallback::onResume() {
    MVZDebugger::LogDebug("publisher kit: resumed");
    QueueSlotDelivery(MVZSDKCallback::gameFocusCallback, SlotAfterDelivery::Kept, true);
}

void AndroidProxyCallback::pauseGame() {
    MVZDebugger::LogDebug("publisher kit: pause game");
    QueueSlotDelivery(MVZSDKCallback::gameFocusCallback, SlotAfterDelivery::Kept, false);
}

void AndroidProxyCallback::resumeGame() {
    MVZDebugger::LogDebug("publisher kit: resume game");
    QueueSlotDelivery(MVZSDKCallback::gameFocusCallback, SlotAfterDelivery::Kept, true);
}

}  // namespace publisher
