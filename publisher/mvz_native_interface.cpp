/*
 * Holds the single bridge through which game code reaches native services and chooses its
 * implementation on first access. Init and the two listener setters also put game callbacks into
 * the slots of MVZSDKCallback.
 */
#include "publisher/mvz_native_interface.h"

#include <exception>

#include "engine/core/log.h"
#include "publisher/kit_texts.h"
#include "publisher/mvz_native_interface_android.h"
#include "publisher/mvz_native_interface_default.h"
#include "publisher/mvz_sdk_callback.h"

namespace publisher {

namespace {

// Main thread only, like every bridge operation.
std::shared_ptr<MVZNativeInterface> instance;

}  // namespace

MVZNativeInterface::MVZNativeInterface() : version_(KitTexts::kKitVersion) {}

MVZNativeInterface& MVZNativeInterface::Instance() {
    if (!instance) {
        try {
            // If the constructor throws, the instance is still null and the handler fills it.
            // Later calls return that bridge without trying the native one again.
            instance = std::make_shared<MVZNativeInterfaceAndroid>();
        } catch (const std::exception& error) {
            // Game code never sees the failure: the kit goes on without native services.
            engine::Log::Error(
                engine::Str("publisher kit: native services unavailable, running without them: ",
                            error.what()));
            instance = std::make_shared<MVZNativeInterfaceDefault>();
        }
    }
    return *instance;
}

void MVZNativeInterface::SetInstance(std::shared_ptr<MVZNativeInterface> bridge) {
    // A reference obtained earlier from Instance() dangles once the replaced bridge loses its last
    // owner.
    instance = std::move(bridge);
}

void MVZNativeInterface::Init(Action initCallback) {
    MVZSDKCallback::initCallback.Set(std::move(initCallback));
    // A virtual call, so the version goes out through whichever bridge is in use.
    SetVantorSDKVersion(version_);
}

void MVZNativeInterface::SetGameFocusListener(BoolAction callback) {
    MVZSDKCallback::gameFocusCallback.Set(std::move(callback));
}

void MVZNativeInterface::SetRewardClickListener(Action callback) {
    MVZSDKCallback::rewardClickCallback.Set(std::move(callback));
}

}  // namespace publisher
