/*
 * Defines the storage for the static events that QXUniversalFunc declares. Each declared event
 * needs exactly one definition, and its argument type must match the declaration; a missing one
 * shows up as a link error once the event is used. Static initialisers in other source files
 * should not rely on these objects, since the order between source files is not fixed.
 */
#include "publisher/qx_universal_func.h"

namespace publisher {

engine::Event<> QXUniversalFunc::onSetBannerListener_onAdLoaded;
engine::Event<> QXUniversalFunc::onSetBannerListener_onAdLoadFail;
engine::Event<> QXUniversalFunc::onSetBannerListener_onAdShow;
engine::Event<> QXUniversalFunc::onSetBannerListener_onAdClick;
engine::Event<> QXUniversalFunc::onSetBannerListener_onAdClose;
engine::Event<> QXUniversalFunc::onSetInterstitialListener_onAdLoaded;
engine::Event<> QXUniversalFunc::onSetInterstitialListener_onAdLoadFail;
engine::Event<> QXUniversalFunc::onSetInterstitialListener_onAdShow;
// A show failure has its own event for interstitial and reward ads; the other ad kinds report just
// load failures.
engine::Event<> QXUniversalFunc::onSetInterstitialListener_onShowFailed;
engine::Event<> QXUniversalFunc::onSetInterstitialListener_onAdClick;
engine::Event<> QXUniversalFunc::onSetInterstitialListener_onAdClose;
engine::Event<> QXUniversalFunc::onSetNativeListener_onAdLoaded;
engine::Event<> QXUniversalFunc::onSetNativeListener_onAdLoadFail;
engine::Event<> QXUniversalFunc::onSetNativeListener_onAdShow;
engine::Event<> QXUniversalFunc::onSetNativeListener_onAdClick;
engine::Event<> QXUniversalFunc::onSetNativeListener_onAdClose;
engine::Event<> QXUniversalFunc::onSetRewardListener_onAdLoaded;
engine::Event<> QXUniversalFunc::onSetRewardListener_onAdLoadFail;
engine::Event<> QXUniversalFunc::onSetRewardListener_onAdShow;
engine::Event<> QXUniversalFunc::onSetRewardListener_onShowFailed;
engine::Event<> QXUniversalFunc::onSetRewardListener_onAdClick;
engine::Event<> QXUniversalFunc::onSetRewardListener_onRewarded;
// One of the two events that carry a text, so its handlers take a std::string while those of the
// other reward events take nothing.
engine::Event<std::string> QXUniversalFunc::onSetRewardListener_onRewardedVideoAdClosed;
engine::Event<> QXUniversalFunc::onSetSplashListener_onAdLoaded;
engine::Event<> QXUniversalFunc::onSetSplashListener_onAdLoadFail;
engine::Event<> QXUniversalFunc::onSetSplashListener_onAdShow;
engine::Event<> QXUniversalFunc::onSetSplashListener_onAdClick;
// The close event is named differently here from the onAdClose of the banner, interstitial and
// native groups.
engine::Event<> QXUniversalFunc::onSetSplashListener_onAdDidClose;
engine::Event<> QXUniversalFunc::onSetSplashListener_onAdSkip;
// Separate objects from the banner and the native groups, so a handler added to either of those
// hears nothing from here.
engine::Event<> QXUniversalFunc::onSetNativeBannerListener_onAdLoaded;
engine::Event<> QXUniversalFunc::onSetNativeBannerListener_onAdLoadFail;
engine::Event<> QXUniversalFunc::onSetNativeBannerListener_onAdShow;
engine::Event<> QXUniversalFunc::onSetNativeBannerListener_onAdClick;
engine::Event<> QXUniversalFunc::onSetNativeBannerListener_onAdClose;
// Success passes a text, while the matching failure event passes no reason.
engine::Event<std::string> QXUniversalFunc::onSetUserSourceListener_onSuccess;
engine::Event<> QXUniversalFunc::onSetUserSourceListener_onFail;

}  // namespace publisher
