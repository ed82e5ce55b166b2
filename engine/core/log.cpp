/*
 * Passes each message through a level filter to one process-wide sink, which a capture object can
 * borrow for its lifetime. The filter, the sink and the mutex guarding them share one static
 * state. The sink runs with that mutex held, so it must not call back into the log: std::mutex is
 * not recursive. A capture guards its records with a second mutex, taken inside the first when a
 * message arrives.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    LogLevel minimum = LogLevel::Info;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Relies on the enumerators' order: with a minimum of Warning (2), Info (1) is dropped.
    if (level < state.minimum) return;
    LogRecord record{level, std::string(message)};
    if (state.sink) {
        state.sink(record);
    } else {
        std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), record.message.c_str());
    }
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimum = level;
}

LogLevel Log::MinimumLevel() {
    std::lock_guard lock(State().mutex);
    return State().minimum;
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    Sink previous = std::move(State().sink);
    State().sink = std::move(sink);
    return previous;
}

LogCapture::LogCapture() : previousLevel_(Log::MinimumLevel()) {
    previous_ = Log::SetSink([this](const LogRecord& record) {
        std::lock_guard lock(mutex_);
        records_.push_back(record);
    });
    // Lowered only after the sink is swapped, so the extra debug messages don't reach the previous
    // sink.
    Log::SetMinimumLevel(LogLevel::Debug);
}

LogCapture::~LogCapture() {
    // Write calls the sink under the log's mutex, so once this returns no thread is still inside
    // the lambda that uses this object.
    Log::SetSink(std::move(previous_));
    Log::SetMinimumLevel(previousLevel_);
}

std::vector<LogRecord> LogCapture::Records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    records_.clear();
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& r : records_)
        if (r.message.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& r : records_)
        if (r.level == level && r.message.find(text) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& r : records_)
        if (r.level == level) ++n;
    return n;
}

}  // namespace engine
