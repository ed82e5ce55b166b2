#pragma once

#include <string_view>

namespace publisher {

// The kit's log. Debug and warning lines follow StaticOtherConfig::logEnabled; errors are always
// written. Callable from any thread.
class MVZDebugger {
public:
    static constexpr std::string_view kErrorPrefix = "[publisher kit] ";

    static void LogDebug(std::string_view content);
    static void LogWarning(std::string_view content);
    static void LogError(std::string_view content);
    // Switches the engine's log as a whole, for every line of the process, not only the kit's.
    static void SetVantorLogger(bool logEnable);
};

}  // namespace publisher
