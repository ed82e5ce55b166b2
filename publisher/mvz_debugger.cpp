/*
 * Forwards the kit's lines to the engine log, and can silence that log by swapping its sink for
 * one that drops records. The removed sink is kept in one shared state, where its presence marks
 * the log as off.
 */
#include "publisher/mvz_debugger.h"

#include <mutex>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "publisher/static_other_config.h"

namespace publisher {

namespace {

struct LoggerSwitch {
    std::mutex mutex;
    // The sink in place before the log was switched off; set while it is off.
    std::optional<engine::Log::Sink> saved;
};

LoggerSwitch& Switch() {
    static LoggerSwitch state;
    return state;
}

}  // namespace

void MVZDebugger::LogDebug(std::string_view content) {
    if (StaticOtherConfig::logEnabled.load(std::memory_order_relaxed)) engine::Log::Info(content);
}

void MVZDebugger::LogWarning(std::string_view content) {
    if (StaticOtherConfig::logEnabled.load(std::memory_order_relaxed))
        engine::Log::Warning(content);
}

void MVZDebugger::LogError(std::string_view content) {
    engine::Log::Error(std::string(kErrorPrefix) + std::string(content));
}

// Repeating a call with the same value changes nothing; a second switch-off would otherwise save
// the dropping sink and lose the real one.
void MVZDebugger::SetVantorLogger(bool logEnable) {
    LoggerSwitch& state = Switch();
    std::lock_guard lock(state.mutex);
    if (logEnable) {
        if (!state.saved) return;
        engine::Log::SetSink(std::move(*state.saved));
        state.saved.reset();
    } else if (!state.saved) {
        state.saved = engine::Log::SetSink([](const engine::LogRecord&) {});
    }
}

}  // namespace publisher
