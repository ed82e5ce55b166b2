#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/time.h"

namespace publisher {

// An action handed to the main thread, with the parameter it was queued with.
using LoomAction = std::function<void(const std::any& param)>;

struct NoDelayedQueueItem {
    LoomAction action;
    std::any param;
};

struct DelayedQueueItem {
    // Scaled game time at which the item is due, in clock ticks (exact, no float drift).
    engine::Ticks time = 0;
    LoomAction action;
    std::any param;
};

// Carries work from any thread onto the main thread. The queues are process-wide and exist before
// any dispatcher does, so a native callback can queue at any moment; the dispatcher component,
// created on the main thread at kit start, drains them once per frame in its Update. Each action
// runs in its own guard: one that throws is logged and the rest of its batch still runs.
class Loom : public engine::Component {
public:
    static constexpr int maxThreads = 8;
    static constexpr std::string_view kObjectName = "MVZLoom";
    // The longest delay a delayed item may wait: a day of game time.
    static constexpr float kMaxDelaySeconds = 86400.0f;

    // Initialize, then the live, enabled dispatcher (null when there is none). Main thread only.
    static Loom* Current();
    // Creates the dispatcher on its own persistent scene object unless one exists (also a disabled
    // one). Main thread only; does nothing without a current scene.
    static void Initialize();
    // A dispatcher was created and still exists.
    static bool initialized();

    // Callable from any thread. Items wait for the next drain; a delay counts scaled game time, so
    // a delayed item stays queued while the time scale is 0. A negative delay is due at once; a
    // delay that is NaN or longer than kMaxDelaySeconds is refused with a log line and the item
    // never runs.
    static void QueueOnMainThread(LoomAction action, std::any param);
    static void QueueOnMainThread(LoomAction action, std::any param, float delay);

    // Runs the action on one of at most maxThreads pool workers, waiting for a free one first.
    static void RunAsync(std::function<void()> action);
    // Workers reserved by RunAsync and not yet finished.
    static int numThreads();

    // Items queued and not yet run (immediate and delayed).
    static size_t PendingCount();

    void VelmorGamesInit() {}

    void Awake() override;
    void Start() override {}
    void Update() override;
    void OnDisable() override;

private:
    static void RunAction(const std::function<void()>& action);
    void DrainImmediate();
    void DrainDelayed(engine::Ticks now);

    std::vector<NoDelayedQueueItem> currentActions_;
    std::vector<DelayedQueueItem> currentDelayed_;
};

}  // namespace publisher
