#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Stand-in for the publisher kit's facade until the kit joins the build: the same operations,
// answering like the kit's inert bridge (nothing is shown, no callback comes back on its own).
// It records each call so the game's start-up order can be checked; tests answer the stored
// callbacks themselves.
namespace publisher {

enum class MVZRVPositionName {
    RV_GetDoubleCoin = 0,
    RV_GetTips = 1,
    RV_Get_Tips = 2,
    RV_Get_Skip = 3,
    RV_Get_Revive = 4,
    RV_Get_SpecialLevel = 5,
    Get_Role = 6,
    Get_Weapon = 7,
    Get_Gun = 8,
    Get_Boom = 9,
    Get_Animal = 10,
    Get_Shield = 11,
    Get_Cloth = 12,
    Get_2000Coin = 13,
};

enum class MVZIVAdPositionName {
    Game_Autoiv = 0,
    IV_Success = 1,
    IV_Fail = 2,
    IV_Retry = 3,
    IV_NextLevel = 4,
    IV_Back = 5,
    IV_Place = 6,
};

enum class IVADType {
    IV1 = 0,
    IV2 = 1,
    IV3 = 2,
    IV4 = 3,
    IV5 = 4,
    IV6 = 5,
    IV7 = 6,
    iv8 = 7,
    MAX = 8
};

using Action = std::function<void()>;
using BoolAction = std::function<void(bool)>;

class MVZSDKManager {
public:
    static MVZSDKManager* Instance() {
        static MVZSDKManager instance;
        return &instance;
    }

    void InitSDK(Action callback) {
        Record("InitSDK");
        if (isInited) return;
        isInited = true;
        initCallback = std::move(callback);
    }
    void SetGameFocusListener(BoolAction callback) {
        Record("SetGameFocusListener");
        focusCallback = std::move(callback);
    }
    void ShowInterstitialAd(MVZIVAdPositionName position, Action callback, IVADType type) {
        Record("ShowInterstitialAd " + std::to_string(static_cast<int>(position)) + " " +
               std::to_string(static_cast<int>(type)));
        if (callback) callback();
    }
    void ShowRewardAd(MVZRVPositionName position, BoolAction reward, Action failed,
                      bool showSDKToast) {
        Record("ShowRewardAd " + std::to_string(static_cast<int>(position)));
        rewardCallback = std::move(reward);
        rewardFailedCallback = std::move(failed);
    }
    void Shake(int type, float intensity) {
        Record("Shake " + std::to_string(type) + " " + std::to_string(intensity));
    }
    void LogEvent(const std::string& sort, const std::string& key, const std::string& value) {
        Record("LogEvent " + sort + " " + key + " " + value);
    }
    void OpenPolicyPop() { Record("OpenPolicyPop"); }

    // What the kit has been asked, in order.
    std::vector<std::string> calls;
    // Hooks that see each call as it is made (tests check the game's state at that moment).
    std::function<void(const std::string&)> onCall;

    bool isInited = false;
    Action initCallback;
    BoolAction focusCallback;
    BoolAction rewardCallback;
    Action rewardFailedCallback;

private:
    void Record(std::string call) {
        if (onCall) onCall(call);
        calls.push_back(std::move(call));
    }
};

}  // namespace publisher
