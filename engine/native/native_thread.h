#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace engine {

// One long-lived worker thread that runs posted closures in due-time order (closures due at the
// same time run in posting order). A native service uses it so that its callbacks really arrive
// from a foreign thread. A closure that throws is logged and the thread goes on.
class NativeThread {
public:
    using Clock = std::chrono::steady_clock;
    using Task = std::function<void()>;

    explicit NativeThread(std::string name);
    // Stops and joins. Must not run on the thread itself.
    ~NativeThread();
    NativeThread(const NativeThread&) = delete;
    NativeThread& operator=(const NativeThread&) = delete;

    // Each returns false, dropping the task, once the thread is stopping.
    bool Post(Task task);
    bool PostDelayed(Clock::duration delay, Task task);
    bool PostAt(Clock::time_point due, Task task);

    // Drops every task not yet started, lets the running one finish, and joins. From a task on this
    // thread it only asks the loop to end after that task.
    void Stop();

    bool IsCurrent() const { return std::this_thread::get_id() == worker_.get_id(); }
    const std::string& Name() const { return name_; }

private:
    void Run();

    std::string name_;
    std::mutex mutex_;
    std::condition_variable wake_;
    // Keyed by due time, then by posting order.
    std::map<std::pair<Clock::time_point, uint64_t>, Task> tasks_;
    uint64_t nextSequence_ = 0;
    bool stopping_ = false;
    std::mutex joinMutex_;
    // Last, so that everything the loop reads exists before it starts.
    std::thread worker_;
};

}  // namespace engine
