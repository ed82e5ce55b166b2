#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace publisher {

// The platform's open-URL facility, as the kit reaches it. The app installs a handler that opens
// the system browser; without one a request is only logged (without the address, which may carry
// tokens). Only web addresses reach the handler: anything else is refused with a log line.
class UrlOpener {
public:
    using Handler = std::function<void(const std::string& url)>;

    static void Open(std::string_view url);
    // http:// or https:// (any case) and a host, without blanks or control characters.
    static bool IsWebAddress(std::string_view url);
    // An empty handler restores the logging default. Returns the previous handler.
    static Handler SetHandler(Handler handler);
};

}  // namespace publisher
