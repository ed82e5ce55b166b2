#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

struct LocalWebResponse {
    std::string url;
    bool ok = false;
    std::string data;
    // Why the request failed, naming the URL; empty on success.
    std::string error;
};

// A web request that only reads local files by file:// URL (see FileUrl); every other scheme fails
// with an error. Synchronous through Get, or asynchronous through an instance, whose read runs on a
// thread of its own.
class LocalWebRequest {
public:
    using Completion = std::function<void(const LocalWebResponse&)>;

    static LocalWebResponse Get(std::string_view url);

    explicit LocalWebRequest(std::string url);
    // Waits for a read in flight, so the completion never outlives the request.
    ~LocalWebRequest();
    LocalWebRequest(const LocalWebRequest&) = delete;
    LocalWebRequest& operator=(const LocalWebRequest&) = delete;

    // Starts the read; `done` runs on the reading thread once the response is complete. Returns
    // false (and does nothing) when the request was already sent.
    bool Send(Completion done = {});
    bool IsDone() const { return done_.load(std::memory_order_acquire); }
    // Blocks until the response is complete; a request never sent fails at once.
    const LocalWebResponse& Wait();
    const std::string& Url() const { return url_; }

private:
    std::string url_;
    LocalWebResponse response_;
    std::atomic<bool> done_ = false;
    bool sent_ = false;
    std::mutex mutex_;
    std::condition_variable finished_;
    std::thread reader_;
};

}  // namespace engine
