#pragma once

#include <atomic>

namespace publisher {

// The kit's three static settings.
struct StaticOtherConfig {
    // The kit's log switch: off silences MVZDebugger's debug and warning lines. Read on the native
    // callback thread too.
    static std::atomic<bool> logEnabled;
    // Levels at which the review pop-up fires after exactly one kit start, and from the second on.
    static int reviewLevelFirstLogin;
    static int reviewLevelLaterLogin;
};

}  // namespace publisher
