/*
 * Simulates the native service behind the kit. Calls enter through handlers that Handle binds,
 * which record the call, fail on request and then act on the settings; replies go out through
 * Send, which queues them on the service thread. A shown ad either sends its results at once or
 * waits in activeAd_ until the overlay finishes it, a newer ad replaces it or the last overlay
 * detaches. mutex_ guards the shared state and is not recursive, so it is released before Send,
 * WaitIdle or a listener runs.
 */
#include "publisher/sim/sim_publisher_service.h"

#include <future>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/native/native_class_registry.h"
#include "engine/native/native_error.h"
#include "publisher/kit_enums.h"
#include "publisher/native_service_names.h"
#include "publisher/sim/sim_java_classes.h"

namespace publisher::sim {

namespace n = native_names;
using engine::NativeArgs;
using engine::NativeProxyPtr;
using engine::NativeValue;

namespace {

// Guards only the installed pointer; each service protects its own state with mutex_.
std::mutex installedMutex;
std::shared_ptr<SimPublisherService> installed;

// Empty parts are dropped, so a leading, trailing or doubled separator adds no name, and an empty
// text gives an empty list.
std::vector<std::string> SplitNames(std::string_view names) {
    std::vector<std::string> parts;
    while (!names.empty()) {
        size_t end = names.find(n::kFunctionSwitchSeparator);
        std::string_view part = names.substr(0, end);
        if (!part.empty()) parts.emplace_back(part);
        if (end == std::string_view::npos) break;
        names.remove_prefix(end + n::kFunctionSwitchSeparator.size());
    }
    return parts;
}

}  // namespace

// The service is stored before its class is registered, so the instance getter has something to
// return from its first call. The getter asks Installed() each time, so after another Install it
// hands out the newer service.
std::shared_ptr<SimPublisherService> SimPublisherService::Install(SimSettings settings) {
    auto service = std::make_shared<SimPublisherService>(std::move(settings));
    {
        std::lock_guard lock(installedMutex);
        installed = service;
    }
    RegisterSimJavaClasses();
    engine::NativeClassRegistry::Register(
        engine::NativeClass(std::string(n::kServiceClass))
            .Static(std::string(n::kInstanceGetter), [] { return Installed(); }));
    return service;
}

void SimPublisherService::Uninstall() {
    engine::NativeClassRegistry::Unregister(n::kServiceClass);
    UnregisterSimJavaClasses();
    // Takes over the reference so that, if it is the last one, the service is destroyed after
    // installedMutex is released. Its destructor stops the thread, and a callback still running
    // there may call Installed().
    std::shared_ptr<SimPublisherService> previous;
    {
        std::lock_guard lock(installedMutex);
        previous = std::move(installed);
    }
}

std::shared_ptr<SimPublisherService> SimPublisherService::Installed() {
    std::lock_guard lock(installedMutex);
    return installed;
}

SimPublisherService::SimPublisherService(SimSettings settings)
    : NativeInstance(std::string(n::kServiceClass)),
      settings_(std::move(settings)),
      thread_("publisher-sim") {
    BindQueries();
    BindAds();
    BindListeners();
    BindReports();
}

SimPublisherService::~SimPublisherService() {
    thread_.Stop();
}

// Wraps a typed handler with the steps common to all calls. The signature comes from the handler's
// parameters, which lets one name such as kEvent be bound several times with different arguments.
// Recording comes first, so a call that is made to fail still shows up in Calls().
template <class F>
void SimPublisherService::Handle(std::string_view method, F f) {
    engine::NativeMethod typed = engine::NativeMethod::From(std::move(f));
    std::string name(method);
    Bind(name, typed.signature,
         [this, name, handler = std::move(typed.handler)](const NativeArgs& args) {
             Record(name, args);
             // Read under the lock but acted on outside it, because many handlers lock mutex_
             // themselves and would deadlock. The lookup is by name, so a failing method fails in
             // all its overloads.
             bool failing;
             {
                 std::lock_guard lock(mutex_);
                 failing = settings_.failingMethods.count(name) > 0;
             }
             if (failing) throw std::runtime_error("simulated native failure");
             return handler(args);
         });
}

void SimPublisherService::Record(std::string_view method, const NativeArgs& args) {
    std::lock_guard lock(mutex_);
    calls_.push_back({std::string(method), args});
}

// The listener is looked up when the callback is sent, not when it is delivered: a later
// SetListener does not redirect callbacks already queued. With no listener registered the callback
// is dropped, so handlers must register a proxy before sending to it.
void SimPublisherService::Send(SimListener listener, std::string method, NativeArgs args) {
    NativeProxyPtr proxy;
    {
        std::lock_guard lock(mutex_);
        auto found = listeners_.find(listener);
        if (found == listeners_.end()) return;
        proxy = found->second;
    }
    thread_.Post([proxy, method = std::move(method), args = std::move(args)] {
        try {
            // Runs on the service thread without mutex_, so the listener may call back into the
            // service.
            proxy->Invoke(method, args);
        } catch (const engine::NativeError& error) {
            engine::Log::Error(
                engine::Str("simulated publisher service: callback failed: ", error.what()));
        }
    });
}

// A null proxy unregisters the listener. This keeps null out of listeners_, which Send and
// HasListener rely on.
void SimPublisherService::SetListener(SimListener listener, NativeProxyPtr proxy) {
    std::lock_guard lock(mutex_);
    if (proxy) {
        listeners_[listener] = std::move(proxy);
    } else {
        listeners_.erase(listener);
    }
}

// The stored value is passed on unconverted, even if its kind differs from the fallback's: an int
// query for a key holding text gets the text.
NativeValue SimPublisherService::RemoteValue(const std::string& key, NativeValue fallback) const {
    std::lock_guard lock(mutex_);
    auto found = settings_.remoteValues.find(key);
    return found == settings_.remoteValues.end() ? fallback : found->second;
}

void SimPublisherService::BindQueries() {
    // One lambda serves all the readiness queries and reads the setting on each call, so a
    // Configure takes effect at once.
    auto ready = [this] {
        std::lock_guard lock(mutex_);
        return settings_.adsReady;
    };
    Handle(n::kIsNativeAdReady, ready);
    Handle(n::kIsBannerReady, ready);
    Handle(n::kIsInterstitialReady, ready);
    Handle(n::kIsRewardedReady, ready);
    Handle(n::kIsVideoAdReady, ready);
    Handle(n::kIsDebugMode, [this] {
        std::lock_guard lock(mutex_);
        return settings_.debugMode;
    });
    Handle(n::kShowMoreGamesIcon, [] { return true; });
    Handle(n::kShowCrossPromo, [] { return true; });
    Handle(n::kGetChannel, [this] {
        std::lock_guard lock(mutex_);
        return settings_.channel ? NativeValue(*settings_.channel) : NativeValue();
    });
    Handle(n::kGetRemoteInt,
           [this](std::string key, int32_t fallback) { return RemoteValue(key, fallback); });
    Handle(n::kGetRemoteBool,
           [this](std::string key, bool fallback) { return RemoteValue(key, fallback); });
    Handle(n::kGetRemoteString, [this](std::string key, NativeValue fallback) {
        return RemoteValue(key, std::move(fallback));
    });
}

void SimPublisherService::ShowAd(SimAdKind kind, SimListener listener,
                                 const std::string& position) {
    // Works on one copy, so a Configure from another thread cannot change the settings between the
    // checks below.
    SimSettings now = settings();
    // Readiness is checked before the outcome: with adsReady false and the outcome Fail, the
    // listener gets AdIsNotReady, not failCode.
    if (!now.adsReady) {
        Send(listener, "onShowFail",
             {int32_t(AdShowFailCodeType::AdIsNotReady), std::string("ad not ready")});
        return;
    }
    if (now.adOutcome == SimAdOutcome::Fail) {
        Send(listener, "onShowFail", {now.failCode, now.failMessage});
        return;
    }
    // Queued before the ad is stored in activeAd_. Once stored, the overlay may finish it from
    // another thread, and its onClosed must not overtake onShow.
    Send(listener, "onShow", {});
    // The outcome is fixed here, so changing adOutcome while the ad is open does not alter its
    // reward.
    SimAd ad{kind, position, now.adOutcome == SimAdOutcome::Grant};
    std::optional<SimAd> replaced;
    bool deferred;
    {
        std::lock_guard lock(mutex_);
        // Checking for an overlay and storing the ad happen under one lock. Otherwise the last
        // overlay could detach in between and leave an ad that nothing closes.
        deferred = overlays_ > 0;
        if (deferred) {
            replaced = std::move(activeAd_);
            activeAd_ = ad;
        }
    }
    // A new ad closes the one still on screen first.
    if (replaced) SendAdResults(*replaced);
    if (!deferred) SendAdResults(ad);
}

// A rewarded ad reports onReward before onClosed even when declined: Decline sends "reward
// declined", 0, false and then onClosed. An interstitial ignores granted.
void SimPublisherService::SendAdResults(const SimAd& ad) {
    if (ad.kind == SimAdKind::Rewarded) {
        Send(SimListener::Rewarded, "onReward",
             {std::string(ad.granted ? "reward granted" : "reward declined"), int32_t{0},
              ad.granted});
        Send(SimListener::Rewarded, "onClosed", {});
    } else {
        Send(SimListener::Interstitial, "onClosed", {});
    }
}

void SimPublisherService::BindAds() {
    Handle(n::kShowInterstitial, [this](std::string position, int32_t) {
        ShowAd(SimAdKind::Interstitial, SimListener::Interstitial, position);
    });
    // The overload without arguments shows the ad with an empty position.
    Handle(n::kShowInterstitial,
           [this] { ShowAd(SimAdKind::Interstitial, SimListener::Interstitial, std::string()); });
    Handle(n::kShowRewardedAd, [this](std::string position, int32_t) {
        ShowAd(SimAdKind::Rewarded, SimListener::Rewarded, position);
    });
    Handle(n::kShowRewardedAd, [this](std::string position, int32_t, engine::NativeMap) {
        ShowAd(SimAdKind::Rewarded, SimListener::Rewarded, position);
    });
    // Recorded by Handle but otherwise without effect; no callback follows.
    Handle(n::kShowVideoAd, [](std::string, int32_t) {});
    Handle(n::kShowBanner, [this](int32_t) {
        {
            // The flag is set before the callbacks are queued, so a listener that asks
            // BannerShown() on onLoaded already sees true.
            std::lock_guard lock(mutex_);
            bannerShown_ = true;
        }
        Send(SimListener::Banner, "onLoaded", {});
        Send(SimListener::Banner, "onShow", {});
    });
    Handle(n::kHideBanner, [this] {
        std::lock_guard lock(mutex_);
        bannerShown_ = false;
    });
    Handle(n::kShowNativeAd, [this](std::string, float x, float y, float width, float height) {
        std::lock_guard lock(mutex_);
        nativeAd_ = engine::Rect(x, y, width, height);
    });
    Handle(n::kRemoveNativeAd, [this] {
        std::lock_guard lock(mutex_);
        nativeAd_.reset();
    });
    // Loading changes nothing, because readiness comes from adsReady alone; an ad can be shown
    // without a load call.
    for (std::string_view load :
         {n::kLoadVideoAd, n::kLoadInterstitial, n::kLoadRewardedAd, n::kRemoveCrossPromo,
          n::kRemoveMoreGamesIcon, n::kPurchasedRemoveAds})
        Handle(load, [] {});
}

void SimPublisherService::BindListeners() {
    Handle(n::kInit, [this](NativeProxyPtr proxy) {
        SetListener(SimListener::Init, proxy);
        SimSettings now = settings();
        {
            // Kept for a common listener that registers after init, which learns from this flag
            // that the online parameters are due.
            std::lock_guard lock(mutex_);
            initialised_ = now.initSucceeds;
        }
        Send(SimListener::Init, now.initSucceeds ? "onInitSuccess" : "onInitFail", {});
        // Reaches the common listener only if it is already registered. If it registers later,
        // Send drops this callback and the kSetCommonCallback handler sends it instead, so either
        // order delivers it.
        if (now.initSucceeds && now.sendOnlineParams)
            Send(SimListener::Common, "onCall",
                 {int32_t(CommonCallbackCode::OstrelOnlineParamGet_Succ),
                  std::string("online parameters ready")});
    });
    Handle(n::kSetBannerCallback,
           [this](NativeProxyPtr proxy) { SetListener(SimListener::Banner, proxy); });
    Handle(n::kSetInterstitialCallback,
           [this](NativeProxyPtr proxy) { SetListener(SimListener::Interstitial, proxy); });
    Handle(n::kSetVideoCallback,
           [this](NativeProxyPtr proxy) { SetListener(SimListener::Video, proxy); });
    Handle(n::kSetRewardedCallback,
           [this](NativeProxyPtr proxy) { SetListener(SimListener::Rewarded, proxy); });
    Handle(n::kSetCommonCallback, [this](NativeProxyPtr proxy) {
        SetListener(SimListener::Common, proxy);
        SimSettings now = settings();
        bool ready;
        {
            std::lock_guard lock(mutex_);
            ready = initialised_;
        }
        // Before a successful init nothing is sent here; the init handler does it then.
        if (ready && now.sendOnlineParams)
            Send(SimListener::Common, "onCall",
                 {int32_t(CommonCallbackCode::OstrelOnlineParamGet_Succ),
                  std::string("online parameters ready")});
    });
    Handle(n::kSetUserSourceCallback, [this](NativeProxyPtr proxy) {
        SetListener(SimListener::UserSource, proxy);
        // A null proxy has just been unregistered and has no interface name to ask for.
        if (!proxy) return;
        SimSettings now = settings();
        // The proxy's interface decides the argument count: with default settings the campaign
        // listener gets true, "organic", "none", and the other one only the first two.
        if (proxy->InterfaceName() == n::kUserSourceCampaignListener) {
            Send(SimListener::UserSource, "onResult",
                 {now.organicUser, now.userSource, now.campaignName});
        } else {
            Send(SimListener::UserSource, "onResult", {now.organicUser, now.userSource});
        }
    });
    Handle(n::kSetFunctionSwitchCallback, [this](std::string names, NativeProxyPtr proxy) {
        SetListener(SimListener::FunctionSwitch, proxy);
        SimSettings now = settings();
        // Sends one callback per name, in the order given. With only "a" switched on, asking for
        // "a" and "b" sends a as true, then b as false.
        for (const std::string& name : SplitNames(names)) {
            auto found = now.functionSwitches.find(name);
            bool on = found != now.functionSwitches.end() && found->second;
            Send(SimListener::FunctionSwitch, "onFunctionSwitchResult", {name, on});
        }
    });
}

// Most handlers here are empty because Handle has already recorded the call, and tests or tools
// can read it from Calls(). They still have to be bound for the kit's calls to find a method with
// a matching signature.
void SimPublisherService::BindReports() {
    Handle(n::kVibrate, [this](int64_t value) {
        std::lock_guard lock(mutex_);
        lastVibration_ = value;
    });
    Handle(n::kCancelVibrate, [] {});
    Handle(n::kSetKitVersion, [](std::string, std::string) {});
    Handle(n::kLevelStart, [](std::string) {});
    Handle(n::kLevelEnd, [](std::string, int32_t) {});
    Handle(n::kEvent, [](std::string) {});
    Handle(n::kEvent, [](std::string, std::string, std::string) {});
    Handle(n::kEvent, [](std::string, std::string, std::string, std::string, std::string) {});
    Handle(n::kEvent, [](std::string, engine::NativeObject) {});
    Handle(n::kTrackingEvent, [](int32_t) {});
    Handle(n::kSetSegment, [](std::string) {});
    Handle(n::kSetLogEnabled, [](bool) {});
    Handle(n::kSetShowToast, [](bool) {});
    Handle(n::kRegisterNotification,
           [](std::string, std::string, std::string, int32_t, std::string, std::string) {});
    for (std::string_view textMethod : {n::kRemoveNotification, n::kToast, n::kOpenUrlInBrowser,
                                        n::kOpenWebUrl, n::kShareText, n::kPurchasePriceEvent})
        Handle(textMethod, [](std::string) {});
    for (std::string_view plain :
         {n::kReview, n::kOpenPolicyPopup, n::kOpenMoreGames, n::kRemoveAllNotifications,
          n::kPushMessage, n::kCashOutEvent, n::kOpenUserTerms, n::kOpenPrivacyPolicy,
          n::kTutorialFinishedEvent})
        Handle(plain, [] {});
}

SimSettings SimPublisherService::settings() const {
    std::lock_guard lock(mutex_);
    return settings_;
}

// The change runs while mutex_ is held, so it must edit only the settings it is given; calling
// settings() or another locking method from it would deadlock.
void SimPublisherService::Configure(const std::function<void(SimSettings&)>& change) {
    std::lock_guard lock(mutex_);
    change(settings_);
}

std::vector<SimCall> SimPublisherService::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

// Matches by name alone, so all overloads of a method come back together, in call order.
std::vector<SimCall> SimPublisherService::CallsTo(std::string_view method) const {
    std::lock_guard lock(mutex_);
    std::vector<SimCall> matching;
    for (const SimCall& call : calls_)
        if (call.method == method) matching.push_back(call);
    return matching;
}

std::vector<std::string> SimPublisherService::CallNames() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const SimCall& call : calls_) names.push_back(call.method);
    return names;
}

void SimPublisherService::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

void SimPublisherService::SetWindowFocus(bool focused) {
    {
        std::lock_guard lock(mutex_);
        // Repeated states send nothing. The service starts focused, so a first call with true is
        // silent and a first call with false sends onPause.
        if (focused_ == focused) return;
        focused_ = focused;
    }
    Send(SimListener::Init, focused ? "onResume" : "onPause", {});
}

// Does not look at activeAd_, so the click is sent even when no ad is open.
void SimPublisherService::SimulateRewardClick() {
    Send(SimListener::Rewarded, "onClicked", {});
}

// True means the callback was queued, not that it has run; WaitIdle waits for the delivery.
bool SimPublisherService::Fire(SimListener listener, std::string method, NativeArgs args) {
    if (!HasListener(listener)) return false;
    Send(listener, std::move(method), std::move(args));
    return true;
}

bool SimPublisherService::HasListener(SimListener listener) const {
    std::lock_guard lock(mutex_);
    return listeners_.count(listener) > 0;
}

void SimPublisherService::WaitIdle() {
    // Never from the service thread itself: the marker would wait behind the task waiting for it.
    if (thread_.IsCurrent()) return;
    // The marker owns its promise, so a marker dropped by a stopping thread breaks the promise and
    // the wait ends instead of hanging.
    auto idle = std::make_shared<std::promise<void>>();
    std::future<void> done = idle->get_future();
    if (!thread_.Post([idle] { idle->set_value(); })) return;
    // Waits without get(), which would throw if the promise was broken by a dropped marker.
    done.wait();
}

std::optional<SimAd> SimPublisherService::ActiveAd() const {
    std::lock_guard lock(mutex_);
    return activeAd_;
}

void SimPublisherService::SetOverlayAttached(bool attached) {
    std::optional<SimAd> closing;
    {
        std::lock_guard lock(mutex_);
        // Counts overlays, so an ad stays open until the last one detaches. The clamp below stops
        // a surplus detach from leaving -1, which the next attach would only raise to 0, as if no
        // overlay were there.
        overlays_ += attached ? 1 : -1;
        if (overlays_ < 0) overlays_ = 0;
        // Without an overlay nothing would ever close the ad on screen.
        if (overlays_ == 0) closing = std::move(activeAd_);
        // Moving out of an optional leaves it holding a moved-from ad, so it has to be cleared
        // explicitly.
        if (overlays_ == 0) activeAd_.reset();
    }
    if (!closing) return;
    SendAdResults(*closing);
    WaitIdle();
}

// The ad is taken out under the lock, so of two callers finishing it at once only one sends the
// results; the other finds none and returns without waiting.
void SimPublisherService::FinishActiveAd() {
    std::optional<SimAd> closing;
    {
        std::lock_guard lock(mutex_);
        closing = std::move(activeAd_);
        activeAd_.reset();
    }
    if (!closing) return;
    SendAdResults(*closing);
    WaitIdle();
}

std::optional<engine::Rect> SimPublisherService::NativeAdPlaceholder() const {
    std::lock_guard lock(mutex_);
    return nativeAd_;
}

bool SimPublisherService::BannerShown() const {
    std::lock_guard lock(mutex_);
    return bannerShown_;
}

// kCancelVibrate leaves this value as it was.
std::optional<int64_t> SimPublisherService::LastVibration() const {
    std::lock_guard lock(mutex_);
    return lastVibration_;
}

}  // namespace publisher::sim
