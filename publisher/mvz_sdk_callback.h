#pragma once

#include "publisher/callback_slot.h"
#include "publisher/kit_callbacks.h"

namespace publisher {

// The game's pending callbacks, one slot each, filled by the back end and the bridge and delivered
// by the native callback proxies.
class MVZSDKCallback {
public:
    static CallbackSlot<Action> initCallback;
    static CallbackSlot<BoolAction> gameFocusCallback;
    static CallbackSlot<UserSourceAction> userSourceCallback;
    static CallbackSlot<UserSourceCampaignAction> userSourceCallbackWithCampaignName;
    static CallbackSlot<FunctionSwitchAction> functionSwitchCallback;
    static CallbackSlot<CommonAction> commonCallback;
    static CallbackSlot<Action> rewardClickCallback;
    static CallbackSlot<Action> interstitialCallback;
    static CallbackSlot<BoolAction> rewardCallback;
    static CallbackSlot<Action> rewardShowFailedCallback;

    static void SetInitCallback(Action callback);
    static void SetGameFocusCallback(BoolAction callback);
    static void SetRewardClickCallback(Action callback);
    static void SetFunctionSwitchCalllback(FunctionSwitchAction callback);
    static void SetMVZCommonCallback(CommonAction callback);
    static void SetMVZUserSourceCallback(UserSourceAction callback);
    static void SetMVZUserSourceCallback(UserSourceCampaignAction callback);

    // Empties every slot (a new kit session, tests).
    static void ClearAll();
};

}  // namespace publisher
