#include "publisher/url_opener.h"

#include <mutex>

#include "engine/core/log.h"

namespace publisher {

namespace {

struct OpenerState {
    std::mutex mutex;
    UrlOpener::Handler handler;
};

OpenerState& State() {
    static OpenerState state;
    return state;
}

}  // namespace

void UrlOpener::Open(std::string_view url) {
    Handler handler;
    {
        std::lock_guard lock(State().mutex);
        handler = State().handler;
    }
    if (handler) {
        handler(std::string(url));
    } else {
        engine::Log::Info("publisher kit: a browser page was requested; no browser is available");
    }
}

UrlOpener::Handler UrlOpener::SetHandler(Handler handler) {
    std::lock_guard lock(State().mutex);
    Handler previous = std::move(State().handler);
    State().handler = std::move(handler);
    return previous;
}

}  // namespace publisher
