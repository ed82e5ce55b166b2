#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

#include "engine/core/log.h"
#include "engine/store/save_store.h"
#include "tests/engine/store/temp_folder.h"

namespace engine {
namespace {

using test_support::TempFolder;

// Child side: saves 1, 2, 3, ... past what the store holds, as an int and inside an object, and
// reports each value through the pipe once both writes returned. Never returns.
[[noreturn]] void SaveForever(const std::filesystem::path& file, int reportFd) {
    auto store = SaveStore::Open(file);
    if (!store) _exit(2);
    for (std::int64_t n = store->GetInt("counter") + 1;; ++n) {
        if (!store->SetInt("counter", static_cast<int>(n))) _exit(3);
        if (!store->SetObject("state", {{"counter", n}, {"text", std::string(n % 500, 'z')}}))
            _exit(3);
        if (write(reportFd, &n, sizeof n) != sizeof n) _exit(4);
    }
}

// Every value the child reported before it died; the largest is the last one it knew committed.
std::int64_t LastReported(int readFd) {
    std::int64_t last = 0;
    std::int64_t value = 0;
    while (read(readFd, &value, sizeof value) == sizeof value) last = value;
    return last;
}

TEST(SaveStoreKill, AKilledWriterLosesNoCommittedSave) {
    TempFolder folder;
    const auto file = folder / "save.sqlite";
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMs(0, 40);
    // The values found committed after the previous kill.
    std::int64_t knownCounter = 0;
    std::int64_t knownObject = 0;
    int roundsWithWrites = 0;

    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(Str("round ", round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SaveForever(file, fds[1]);
        }
        close(fds[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child that exited by itself failed to save.
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exit status " << WEXITSTATUS(status);
        const std::int64_t reported = LastReported(fds[0]);
        close(fds[0]);
        if (reported > 0) ++roundsWithWrites;

        LogCapture log;
        auto store = SaveStore::Open(file);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "the store did not survive the kill";
        const std::int64_t counter = store->GetInt("counter", 0);
        const auto state = store->GetObject("state");
        const std::int64_t saved = state ? (*state)["counter"].get<std::int64_t>() : 0;
        // Each value holds what was last reported (or found before) or the one write after it
        // that may have committed before the kill; the object never runs ahead of the counter.
        const std::int64_t counterFloor = reported > 0 ? reported : knownCounter;
        const std::int64_t objectFloor = reported > 0 ? reported : knownObject;
        EXPECT_TRUE(counter == counterFloor || counter == counterFloor + 1)
            << counter << " after " << counterFloor;
        EXPECT_TRUE(saved == objectFloor || saved == counter) << saved << " after " << objectFloor;
        if (state) {
            EXPECT_EQ((*state)["text"], std::string(saved % 500, 'z'));
        }
        knownCounter = counter;
        knownObject = saved;
    }
    EXPECT_GT(roundsWithWrites, 10);
}

}  // namespace
}  // namespace engine
