/*
 * Checks that a LogCapture takes over the log sink while it lives and hands it back at the end of
 * its scope, and that messages under the minimum level don't reach it.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"

using namespace engine;

namespace {

TEST(LogTest, CaptureCollectsAndRestoresTheSink) {
    std::vector<std::string> outer;
    Log::SetSink([&](const LogRecord& r) { outer.push_back(r.message); });
    {
        LogCapture capture;
        Log::Debug(Str("value ", 3, " of ", 4.5f));
        Log::Error("bad thing");
        EXPECT_TRUE(capture.Contains(LogLevel::Debug, "value 3 of 4.5"));
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(outer.empty());
    }
    Log::Warning("after");
    // The sink holds a reference to outer, so it is removed before outer goes out of scope.
    Log::SetSink(nullptr);
    EXPECT_EQ(outer, (std::vector<std::string>{"after"}));
}

TEST(LogTest, MinimumLevelFilters) {
    LogCapture capture;
    Log::SetMinimumLevel(LogLevel::Warning);
    Log::Info("hidden");
    Log::Warning("shown");
    EXPECT_FALSE(capture.Contains("hidden"));
    EXPECT_TRUE(capture.Contains("shown"));
}

}  // namespace
