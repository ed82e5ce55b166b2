/*
 * Resolves a file URL to a path, reads the file and packs the outcome into a response. An instance
 * runs that same Get on its own thread, stores the response under the mutex, wakes the waiters and
 * then calls the completion. A request is sent at most once, so the response no longer changes
 * once it is marked done and can be handed out by reference.
 */
#include "engine/native/local_web_request.h"

#include "engine/native/file_url.h"
#include "engine/native/local_file.h"

namespace engine {

LocalWebResponse LocalWebRequest::Get(std::string_view url) {
    LocalWebResponse response;
    response.url = std::string(url);
    FileUrl::Parsed parsed = FileUrl::ToPath(url);
    if (!parsed.ok) {
        response.error = parsed.error;
        return response;
    }
    LocalFileResult file = ReadLocalFile(parsed.path);
    if (!file.ok) {
        // The file error names only the path, so the URL is put in front; a parse error already
        // starts with it.
        response.error = response.url + ": " + file.error;
        return response;
    }
    response.ok = true;
    response.data = std::move(file.bytes);
    return response;
}

LocalWebRequest::LocalWebRequest(std::string url) : url_(std::move(url)) {
    response_.url = url_;
}

LocalWebRequest::~LocalWebRequest() {
    if (reader_.joinable()) reader_.join();
}

bool LocalWebRequest::Send(Completion done) {
    {
        std::lock_guard lock(mutex_);
        // Testing and setting the flag under one lock lets a single caller start the thread.
        // Assigning over a running std::thread would terminate the program.
        if (sent_) return false;
        sent_ = true;
    }
    // The thread uses this object throughout, and the destructor joins it, so the completion must
    // not destroy the request: the thread would be joining itself.
    reader_ = std::thread([this, done = std::move(done)] {
        LocalWebResponse response = Get(url_);
        {
            // Setting the flag under the mutex keeps a waiter from missing the notification
            // between testing the flag and going to sleep.
            std::lock_guard lock(mutex_);
            response_ = std::move(response);
            done_.store(true, std::memory_order_release);
        }
        finished_.notify_all();
        // After the response is published, so the completion may call Wait or IsDone itself.
        if (done) done(response_);
    });
    return true;
}

const LocalWebResponse& LocalWebRequest::Wait() {
    std::unique_lock lock(mutex_);
    // Without a reader thread nothing would ever signal the condition, so waiting here would block
    // forever.
    if (!sent_) {
        response_.error = url_ + ": request was not sent";
        return response_;
    }
    finished_.wait(lock, [this] { return done_.load(std::memory_order_acquire); });
    return response_;
}

}  // namespace engine
