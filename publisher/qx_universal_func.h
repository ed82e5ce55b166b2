/*
 * Declares one group of events per ad kind, plus a pair for the user source. They are static, so
 * all QXUniversalFunc components share them and they outlast any single component or scene.
 * Raising or subscribing needs no instance. An event added here also needs its definition in the
 * source file, because these members are not inline.
 */
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace publisher {

// Process-wide events for the ad and user-source listeners of every ad kind. Nothing raises or
// subscribes to them yet.
class QXUniversalFunc : public engine::Component {
public:
    // Loaded, load failed, shown, clicked and closed form the basic set, which the native and
    // native-banner groups repeat.
    static engine::Event<> onSetBannerListener_onAdLoaded;
    static engine::Event<> onSetBannerListener_onAdLoadFail;
    static engine::Event<> onSetBannerListener_onAdShow;
    static engine::Event<> onSetBannerListener_onAdClick;
    static engine::Event<> onSetBannerListener_onAdClose;

    static engine::Event<> onSetInterstitialListener_onAdLoaded;
    static engine::Event<> onSetInterstitialListener_onAdLoadFail;
    static engine::Event<> onSetInterstitialListener_onAdShow;
    // Distinct from onAdLoadFail: this is for an ad that could not be shown, so code waiting for a
    // close should handle it as well.
    static engine::Event<> onSetInterstitialListener_onShowFailed;
    static engine::Event<> onSetInterstitialListener_onAdClick;
    static engine::Event<> onSetInterstitialListener_onAdClose;

    static engine::Event<> onSetNativeListener_onAdLoaded;
    static engine::Event<> onSetNativeListener_onAdLoadFail;
    static engine::Event<> onSetNativeListener_onAdShow;
    static engine::Event<> onSetNativeListener_onAdClick;
    static engine::Event<> onSetNativeListener_onAdClose;

    static engine::Event<> onSetRewardListener_onAdLoaded;
    static engine::Event<> onSetRewardListener_onAdLoadFail;
    static engine::Event<> onSetRewardListener_onAdShow;
    static engine::Event<> onSetRewardListener_onShowFailed;
    static engine::Event<> onSetRewardListener_onAdClick;
    // Reward and close are separate events, and these declarations do not fix which comes first.
    static engine::Event<> onSetRewardListener_onRewarded;
    static engine::Event<std::string> onSetRewardListener_onRewardedVideoAdClosed;

    static engine::Event<> onSetSplashListener_onAdLoaded;
    static engine::Event<> onSetSplashListener_onAdLoadFail;
    static engine::Event<> onSetSplashListener_onAdShow;
    static engine::Event<> onSetSplashListener_onAdClick;
    static engine::Event<> onSetSplashListener_onAdDidClose;
    // Just the splash group has a skip event. Whether a skip is followed by onAdDidClose is up to
    // the code that raises them.
    static engine::Event<> onSetSplashListener_onAdSkip;

    static engine::Event<> onSetNativeBannerListener_onAdLoaded;
    static engine::Event<> onSetNativeBannerListener_onAdLoadFail;
    static engine::Event<> onSetNativeBannerListener_onAdShow;
    static engine::Event<> onSetNativeBannerListener_onAdClick;
    static engine::Event<> onSetNativeBannerListener_onAdClose;

    // Success and failure are separate events, so code that waits for an outcome needs a handler
    // on both.
    static engine::Event<std::string> onSetUserSourceListener_onSuccess;
    static engine::Event<> onSetUserSourceListener_onFail;
};

}  // namespace publisher
