#include "publisher/loom.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"

namespace publisher {

namespace {

struct Queues {
    std::mutex actionsMutex;
    std::vector<NoDelayedQueueItem> actions;
    // Read without the lock by the per-frame emptiness test.
    std::atomic<size_t> actionCount = 0;
    std::mutex delayedMutex;
    std::vector<DelayedQueueItem> delayed;
    std::atomic<size_t> delayedCount = 0;
    // Scaled game time of the current frame, published on the main thread so that other threads
    // can date their delayed items.
    std::atomic<engine::Ticks> gameTicks = 0;
};

Queues& TheQueues() {
    static Queues queues;
    return queues;
}

// Main thread only.
engine::Ref<Loom> current;
engine::Ref<Loom> host;

// Publishes the game time at the start of every frame, before anything can queue in it.
class LoomClock : public engine::SceneSystem {
public:
    void Input(engine::Scene& scene) override {
        TheQueues().gameTicks.store(scene.clock().timeTicks, std::memory_order_release);
    }
};

void RunGuarded(const LoomAction& action, const std::any& param) {
    if (!action) return;
    try {
        action(param);
    } catch (const std::exception& error) {
        engine::Log::Error(engine::Str("main-thread action failed: ", error.what()));
    } catch (...) {
        engine::Log::Error("main-thread action failed with an unknown exception");
    }
}

// At most Loom::maxThreads workers, started on demand and joined at exit.
class Workers {
public:
    ~Workers() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& worker : threads_) worker.join();
    }

    // Blocks until a worker is free, then reserves it; the reservation is one atomic step, so
    // concurrent callers can never exceed the limit.
    void Reserve() {
        int busy = busy_.load();
        for (;;) {
            if (busy < Loom::maxThreads) {
                if (busy_.compare_exchange_weak(busy, busy + 1)) return;
                continue;
            }
            std::unique_lock lock(mutex_);
            freed_.wait_for(lock, std::chrono::milliseconds(100),
                            [this] { return busy_.load() < Loom::maxThreads; });
            busy = busy_.load();
        }
    }

    void Post(std::function<void()> task) {
        {
            std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
            // A new worker only when the idle ones cannot take every queued task; reservations
            // keep the tasks, and so the workers, within the limit.
            if (threads_.size() < size_t(Loom::maxThreads) && size_t(idle_) < tasks_.size())
                threads_.emplace_back([this] { Run(); });
        }
        wake_.notify_one();
    }

    int Busy() const { return busy_.load(); }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            --idle_;
            if (tasks_.empty()) return;
            std::function<void()> task = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            task();
            task = nullptr;
            lock.lock();
            // Released under the lock, so a caller waiting in Reserve cannot miss it.
            busy_.fetch_sub(1);
            freed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable freed_;
    std::deque<std::function<void()>> tasks_;
    std::vector<std::thread> threads_;
    int idle_ = 0;
    bool stopping_ = false;
    std::atomic<int> busy_ = 0;
};

Workers& TheWorkers() {
    static Workers workers;
    return workers;
}

}  // namespace

Loom* Loom::Current() {
    Initialize();
    return current.get();
}

void Loom::Initialize() {
    if (host) return;
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return;
    engine::GameObject* object = scene->CreateGameObject(std::string(kObjectName));
    object->AddComponent<Loom>();
    scene->DontDestroyOnLoad(object);
}

bool Loom::initialized() {
    return static_cast<bool>(host);
}

void Loom::Awake() {
    current = this;
    host = this;
    if (engine::Scene* owner = scene()) {
        owner->GetSystem<LoomClock>();
        TheQueues().gameTicks.store(owner->clock().timeTicks, std::memory_order_release);
    }
}

void Loom::OnDisable() {
    if (current.get() == this) current = nullptr;
}

void Loom::QueueOnMainThread(LoomAction action, std::any param) {
    QueueOnMainThread(std::move(action), std::move(param), 0.0f);
}

void Loom::QueueOnMainThread(LoomAction action, std::any param, float delay) {
    Queues& queues = TheQueues();
    if (delay != 0.0f) {
        // A NaN or endless delay is a caller's mistake: running the item at once or never would
        // both hide it. A negative delay is due in the past, so it runs at the next drain.
        if (!(std::fabs(delay) <= kMaxDelaySeconds)) {
            engine::Log::Warning(
                engine::Str("publisher kit: delayed main-thread item refused: its delay (", delay,
                            " s) must be a number of at most ", kMaxDelaySeconds, " s"));
            return;
        }
        const engine::Ticks now = queues.gameTicks.load(std::memory_order_acquire);
        // Saturating: a game clock that has run for ages must not wrap a due time into the past.
        engine::Ticks due = delay < 0 ? now : engine::AddTicks(now, engine::SecondsToTicks(delay));
        std::lock_guard lock(queues.delayedMutex);
        queues.delayed.push_back({due, std::move(action), std::move(param)});
        queues.delayedCount.store(queues.delayed.size(), std::memory_order_release);
        return;
    }
    std::lock_guard lock(queues.actionsMutex);
    queues.actions.push_back({std::move(action), std::move(param)});
    queues.actionCount.store(queues.actions.size(), std::memory_order_release);
}

void Loom::Update() {
    if (current.get() != this) return;
    const engine::Ticks now = engine::Time::Current().timeTicks;
    TheQueues().gameTicks.store(now, std::memory_order_release);
    DrainImmediate();
    DrainDelayed(now);
}

void Loom::DrainImmediate() {
    Queues& queues = TheQueues();
    if (queues.actionCount.load(std::memory_order_acquire) == 0) return;
    {
        std::lock_guard lock(queues.actionsMutex);
        currentActions_.clear();
        currentActions_.swap(queues.actions);
        queues.actionCount.store(0, std::memory_order_release);
    }
    for (const NoDelayedQueueItem& item : currentActions_) RunGuarded(item.action, item.param);
    currentActions_.clear();
}

void Loom::DrainDelayed(engine::Ticks now) {
    Queues& queues = TheQueues();
    if (queues.delayedCount.load(std::memory_order_acquire) == 0) return;
    {
        std::lock_guard lock(queues.delayedMutex);
        currentDelayed_.clear();
        std::vector<DelayedQueueItem> waiting;
        for (DelayedQueueItem& item : queues.delayed) {
            if (item.time <= now) {
                currentDelayed_.push_back(std::move(item));
            } else {
                waiting.push_back(std::move(item));
            }
        }
        queues.delayed.swap(waiting);
        queues.delayedCount.store(queues.delayed.size(), std::memory_order_release);
    }
    for (const DelayedQueueItem& item : currentDelayed_) RunGuarded(item.action, item.param);
    currentDelayed_.clear();
}

void Loom::RunAsync(std::function<void()> action) {
    Workers& workers = TheWorkers();
    workers.Reserve();
    workers.Post([action = std::move(action)] { RunAction(action); });
}

void Loom::RunAction(const std::function<void()>& action) {
    if (!action) return;
    try {
        action();
    } catch (...) {
        // The runner swallows every failure; the worker is released by its caller.
    }
}

int Loom::numThreads() {
    return TheWorkers().Busy();
}

size_t Loom::PendingCount() {
    Queues& queues = TheQueues();
    return queues.actionCount.load(std::memory_order_acquire) +
           queues.delayedCount.load(std::memory_order_acquire);
}

}  // namespace publisher
