/*
 * On Awake, activates the object if an SDK manager exists and reports GooglePlay, and deactivates
 * it otherwise.
 */
#include "publisher/mvz_android_cn_hide.h"

#include "engine/core/game_object.h"
#include "publisher/mvz_sdk_manager.h"

namespace publisher {

void MVZAndroidCNHide::Awake() {
    MVZSDKManager* manager = MVZSDKManager::Instance();
    bool googlePlay = manager && manager->GetChannel() == AppChannel::GooglePlay;
    gameObject()->SetActive(googlePlay);
}

}  // namespace publisher
