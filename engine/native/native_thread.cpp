/*
 * Runs posted closures on one worker thread from a map ordered by due time and sequence number.
 * Posting inserts under the mutex and wakes the loop, which sleeps until the first entry is due,
 * takes it out and runs it unlocked. Stopping sets a flag that the loop checks between tasks,
 * empties the map and joins.
 */
#include "engine/native/native_thread.h"

#include <exception>

#if defined(__linux__)
#include <pthread.h>
#endif

#include "engine/core/log.h"

namespace engine {

NativeThread::NativeThread(std::string name) : name_(std::move(name)), worker_([this] { Run(); }) {}

NativeThread::~NativeThread() {
    Stop();
}

bool NativeThread::Post(Task task) {
    return PostAt(Clock::now(), std::move(task));
}

bool NativeThread::PostDelayed(Clock::duration delay, Task task) {
    return PostAt(Clock::now() + delay, std::move(task));
}

bool NativeThread::PostAt(Clock::time_point due, Task task) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return false;
        // The sequence number keeps keys unique, so two tasks due at the same instant both stay in
        // the map.
        tasks_.emplace(std::make_pair(due, nextSequence_++), std::move(task));
    }
    wake_.notify_one();
    return true;
}

void NativeThread::Stop() {
    std::map<std::pair<Clock::time_point, uint64_t>, Task> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(tasks_);
    }
    wake_.notify_one();
    // Dropped closures are destroyed here, outside the lock, since they may own objects whose
    // destructors post again.
    dropped.clear();
    if (IsCurrent()) return;
    // When several threads call Stop, one joins while the others wait here and then find nothing
    // left to join.
    std::lock_guard joinLock(joinMutex_);
    if (worker_.joinable()) worker_.join();
}

void NativeThread::Run() {
#if defined(__linux__)
    // Linux limits thread names to 15 characters.
    pthread_setname_np(pthread_self(), name_.substr(0, 15).c_str());
#endif
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (tasks_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto first = tasks_.begin();
        if (first->first.first > Clock::now()) {
            // A task posted meanwhile may be due earlier, so the loop looks at the front again
            // after waking.
            wake_.wait_until(lock, first->first.first);
            continue;
        }
        Task task = std::move(first->second);
        tasks_.erase(first);
        lock.unlock();
        try {
            task();
        } catch (const std::exception& error) {
            Log::Error(Str("native thread '", name_, "': task failed: ", error.what()));
        } catch (...) {
            Log::Error(Str("native thread '", name_, "': task failed with an unknown exception"));
        }
        // Destroys the closure before the lock is retaken; a captured object whose destructor
        // posts would otherwise block on the held mutex.
        task = nullptr;
        lock.lock();
    }
}

}  // namespace engine
