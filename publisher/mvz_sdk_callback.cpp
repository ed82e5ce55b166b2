/*
 * Defines the static slots in which the game's callbacks wait, and the setters that move a
 * callback into its slot. The slots are shared by the whole process, so they outlast any single
 * request. The interstitial slot and the two reward result slots have no setter here: MVZSDKNative
 * fills them directly just before it asks for the ad.
 */
#include "publisher/mvz_sdk_callback.h"

namespace publisher {

CallbackSlot<Action> MVZSDKCallback::initCallback;
CallbackSlot<BoolAction> MVZSDKCallback::gameFocusCallback;
CallbackSlot<UserSourceAction> MVZSDKCallback::userSourceCallback;
CallbackSlot<UserSourceCampaignAction> MVZSDKCallback::userSourceCallbackWithCampaignName;
CallbackSlot<FunctionSwitchAction> MVZSDKCallback::functionSwitchCallback;
CallbackSlot<CommonAction> MVZSDKCallback::commonCallback;
CallbackSlot<Action> MVZSDKCallback::rewardClickCallback;
CallbackSlot<Action> MVZSDKCallback::interstitialCallback;
CallbackSlot<BoolAction> MVZSDKCallback::rewardCallback;
CallbackSlot<Action> MVZSDKCallback::rewardShowFailedCallback;

void MVZSDKCallback::SetInitCallback(Action callback) {
    initCallback.Set(std::move(callback));
}

void MVZSDKCallback::SetGameFocusCallback(BoolAction callback) {
    gameFocusCallback.Set(std::move(callback));
}

void MVZSDKCallback::SetRewardClickCallback(Action callback) {
    rewardClickCallback.Set(std::move(callback));
}

void MVZSDKCallback::SetFunctionSwitchCalllback(FunctionSwitchAction callback) {
    functionSwitchCallback.Set(std::move(callback));
}

void MVZSDKCallback::SetMVZCommonCallback(CommonAction callback) {
    commonCallback.Set(std::move(callback));
}

void MVZSDKCallback::SetMVZUserSourceCallback(UserSourceAction callback) {
    userSourceCallback.Set(std::move(callback));
}

// The overload is picked by the callback's type and has its own slot, so setting one form leaves
// the other in place.
void MVZSDKCallback::SetMVZUserSourceCallback(UserSourceCampaignAction callback) {
    userSourceCallbackWithCampaignName.Set(std::move(callback));
}

// The list is written out by hand; a new slot needs its own line here, or its callback would
// survive into the next session.
void MVZSDKCallback::ClearAll() {
    initCallback.Clear();
    gameFocusCallback.Clear();
    userSourceCallback.Clear();
    userSourceCallbackWithCampaignName.Clear();
    functionSwitchCallback.Clear();
    commonCallback.Clear();
    rewardClickCallback.Clear();
    interstitialCallback.Clear();
    rewardCallback.Clear();
    rewardShowFailedCallback.Clear();
}

}  // namespace publisher
