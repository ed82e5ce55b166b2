#pragma once

#include <cstdint>
#include <string>

#include "engine/native/native_proxy.h"

namespace publisher {

// The seven methods every ad listener offers the native side. By default each only writes a debug
// line; the interstitial and rewarded listeners deliver some of them.
class AndroidAdCallback : public engine::NativeProxy {
public:
    virtual void onLoaded();
    virtual void onShow();
    virtual void onClicked();
    virtual void onClosed();
    virtual void onSkip();
    virtual void onLoadFail(int32_t code, const std::string& msg);
    virtual void onShowFail(int32_t code, const std::string& msg);

protected:
    // The kinds name the listener in its plain event lines and in its failure lines.
    AndroidAdCallback(std::string interfaceName, std::string eventKind, std::string failureKind);

    void LogEvent(std::string_view event) const;
    void LogFailure(std::string_view event, int32_t code, const std::string& msg) const;

private:
    std::string eventKind_;
    std::string failureKind_;
};

// Interstitial listener: closing or failing to show runs the interstitial callback once.
class AndroidInterADMVZAdCallback : public AndroidAdCallback {
public:
    AndroidInterADMVZAdCallback();

    void onClosed() override;
    void onLoadFail(int32_t code, const std::string& msg) override;
    void onShowFail(int32_t code, const std::string& msg) override;
};

// Banner listener: shares the interstitial listener's interface; only writes debug lines.
class AndroidBannerADMVZAdCallback : public AndroidAdCallback {
public:
    AndroidBannerADMVZAdCallback();
};

// Rewarded listener: the reward result, a failed show and clicks reach their callbacks on the main
// thread.
class AndroidRewardADMVZAdCallback : public AndroidAdCallback {
public:
    AndroidRewardADMVZAdCallback();

    void onClicked() override;
    void onShowFail(int32_t code, const std::string& msg) override;
    void onReward(const std::string& msg, int32_t code, bool isReward);
};

}  // namespace publisher
