/*
 * Checks an address and passes it to one process-wide handler, or logs the request when none is
 * set. Open calls IsWebAddress first, then copies the handler under the mutex that SetHandler also
 * takes, so the two may run on different threads. The handler itself runs on the thread that
 * called Open.
 */
#include "publisher/url_opener.h"

#include <cctype>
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

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool UrlOpener::IsWebAddress(std::string_view url) {
    size_t schemeEnd = 0;
    if (StartsWithNoCase(url, "https://")) {
        schemeEnd = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        schemeEnd = 7;
    } else {
        return false;
    }
    // A host must follow; blanks and control characters never belong in an address.
    if (url.size() == schemeEnd || url[schemeEnd] == '/') return false;
    for (char c : url) {
        // Where char is signed, bytes from 0x80 up would be negative and count as blanks without
        // this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte == 0x7f) return false;
    }
    return true;
}

void UrlOpener::Open(std::string_view url) {
    if (!IsWebAddress(url)) {
        // A file or an application's own scheme from outside could start a program.
        engine::Log::Warning(
            "publisher kit: a browser page was refused: it is not a web address (http or https)");
        return;
    }
    // Called as a copy after the lock is released: a handler that calls SetHandler would otherwise
    // lock the same mutex twice.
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
