#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/rect.h"
#include "engine/native/native_instance.h"
#include "engine/native/native_proxy.h"
#include "engine/native/native_thread.h"
#include "publisher/sim/sim_settings.h"

namespace publisher::sim {

// One call the kit made on the service.
struct SimCall {
    std::string method;
    engine::NativeArgs args;
};

enum class SimAdKind { Interstitial, Rewarded };

// An ad on screen, waiting for the overlay to close it.
struct SimAd {
    SimAdKind kind = SimAdKind::Interstitial;
    std::string position;
    // Rewarded ads: whether closing grants the reward.
    bool granted = false;
};

// The listeners the kit has handed to the service.
enum class SimListener {
    Init,
    Interstitial,
    Banner,
    Rewarded,
    Video,
    Common,
    UserSource,
    FunctionSwitch
};

// The publisher's native service, simulated: registered under the kit's native class name, it
// records every call, answers queries from its settings, and sends every callback from a thread
// of its own, as the phone's service does. A shown ad stays open while an overlay is attached
// (SimAdOverlay closes it after a short time); without one it closes at once.
class SimPublisherService : public engine::NativeInstance {
public:
    // Registers the service class (and the platform's Java stand-ins) and makes a fresh service
    // the one the class hands out.
    static std::shared_ptr<SimPublisherService> Install(SimSettings settings = {});
    // Unregisters the classes; a bridge that holds the service keeps it until it lets go.
    static void Uninstall();
    static std::shared_ptr<SimPublisherService> Installed();

    SimPublisherService(SimSettings settings);
    ~SimPublisherService() override;

    SimSettings settings() const;
    void Configure(const std::function<void(SimSettings&)>& change);

    std::vector<SimCall> Calls() const;
    std::vector<SimCall> CallsTo(std::string_view method) const;
    std::vector<std::string> CallNames() const;
    void ClearCalls();

    // The window gained or lost the focus: resume or pause, through the init listener.
    void SetWindowFocus(bool focused);
    // The player tapped the rewarded ad.
    void SimulateRewardClick();
    // Calls a method of a registered listener from the service thread; false when the kit has
    // handed no such listener over.
    bool Fire(SimListener listener, std::string method, engine::NativeArgs args = {});
    bool HasListener(SimListener listener) const;
    // Returns once every callback sent so far has been delivered.
    void WaitIdle();

    std::optional<SimAd> ActiveAd() const;
    // The last overlay going closes the ad on screen, as FinishActiveAd does.
    void SetOverlayAttached(bool attached);
    // Closes the ad on screen and sends its results; returns once they have reached the kit, so
    // they are queued for the main thread's next frame whatever the service thread's timing.
    void FinishActiveAd();
    // The native-ad placeholder as the kit sent it (top edge measured from the screen's top).
    std::optional<engine::Rect> NativeAdPlaceholder() const;
    bool BannerShown() const;
    // The last vibration value, none before the first.
    std::optional<int64_t> LastVibration() const;

private:
    template <class F>
    void Handle(std::string_view method, F f);
    void Record(std::string_view method, const engine::NativeArgs& args);
    void Send(SimListener listener, std::string method, engine::NativeArgs args);
    void SetListener(SimListener listener, engine::NativeProxyPtr proxy);
    void BindQueries();
    void BindAds();
    void BindListeners();
    void BindReports();
    void ShowAd(SimAdKind kind, SimListener listener, const std::string& position);
    void SendAdResults(const SimAd& ad);
    engine::NativeValue RemoteValue(const std::string& key, engine::NativeValue fallback) const;

    mutable std::mutex mutex_;
    SimSettings settings_;
    std::vector<SimCall> calls_;
    std::map<SimListener, engine::NativeProxyPtr> listeners_;
    std::optional<SimAd> activeAd_;
    int overlays_ = 0;
    std::optional<engine::Rect> nativeAd_;
    bool bannerShown_ = false;
    bool initialised_ = false;
    bool focused_ = true;
    std::optional<int64_t> lastVibration_;
    // Last: joined first on destruction, while everything its tasks use still exists.
    engine::NativeThread thread_;
};

}  // namespace publisher::sim
