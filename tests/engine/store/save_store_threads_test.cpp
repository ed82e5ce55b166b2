/*
 * Checks that threads can share one SaveStore, and that separate connections to one file, in
 * threads or in forked processes, can open it at the same moment without losing an increment. For
 * the second part RunCopies holds all copies back until they can start together, CountInStore does
 * the work of each and answers with a code, and the test then opens the file once more and
 * compares the total.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <latch>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/save_store.h"
#include "tests/engine/store/temp_folder.h"

namespace engine {
namespace {

TEST(SaveStoreThreads, WritersOnSeveralThreadsShareOneStore) {
    test_support::TempFolder folder;
    auto store = SaveStore::Open(folder / "save.sqlite");
    ASSERT_NE(store, nullptr);
    constexpr int kThreads = 4;
    constexpr int kWrites = 100;
    std::vector<std::thread> threads;
    // Each thread adds to its own element, so the counters need no lock; they are read after the
    // join.
    std::vector<int> mismatches(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kWrites; ++i) {
                // Ten keys per thread, each written ten times. No other thread uses them, so every
                // read must give the value just written.
                const std::string key = Str("thread", t, "-", i % 10);
                store->SetInt(key, i);
                store->SetObject(Str("object", t), {{"i", i}});
                if (store->GetInt(key, -1) != i) ++mismatches[t];
                if (store->GetObject(Str("object", t)) != nlohmann::json{{"i", i}}) ++mismatches[t];
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(kThreads, 0));
    store.reset();
    store = SaveStore::Open(folder / "save.sqlite");
    // The key ending in 9 was last written at i = 99, which is kWrites - 1.
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(store->GetInt(Str("thread", t, "-9")), kWrites - 1);
}

// Copies of the game sharing one data folder: threads of this process, each with its own
// connection, or processes of their own.
enum class Copies { Threads, Processes };

struct SharedFolderCase {
    const char* name;
    Copies copies;
    bool storeExists;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name instead of the raw
// bytes of the struct.
void PrintTo(const SharedFolderCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr int kCopies = 4;
constexpr int kIncrements = 30;
constexpr std::string_view kCounter = "count";

// One copy's work: open the store and count kIncrements times. 0 when all went well, else 2 (the
// store did not open) or 3 (an increment failed); what went wrong goes to `error`.
int CountInStore(const std::filesystem::path& file, std::string* error) {
    // Every copy opens a connection of its own; nothing but the file is shared between them.
    auto store = SaveStore::Open(file, error);
    if (!store) return 2;
    for (int i = 0; i < kIncrements; ++i)
        if (!store->Increment(kCounter)) return 3;
    return 0;
}

// Every copy starts at once; gives each copy's result (see CountInStore).
std::vector<int> RunCopies(Copies copies, const std::filesystem::path& file) {
    // -1 stays for a copy that gave no result, such as a child that could not be forked or was
    // ended by a signal.
    std::vector<int> results(kCopies, -1);
    if (copies == Copies::Threads) {
        std::latch start(kCopies);
        std::vector<std::string> errors(kCopies);
        std::vector<std::thread> threads;
        for (int c = 0; c < kCopies; ++c)
            threads.emplace_back([&, c] {
                // Blocks until all four threads have arrived, so that their opens compete.
                start.arrive_and_wait();
                results[c] = CountInStore(file, &errors[c]);
            });
        for (auto& thread : threads) thread.join();
        for (const std::string& error : errors) EXPECT_EQ(error, "");
        return results;
    }
    // The children wait until the parent closes the pipe, then all start together.
    int go[2];
    if (pipe(go) != 0) return results;
    std::vector<pid_t> children;
    for (int c = 0; c < kCopies; ++c) {
        const pid_t child = fork();
        if (child == 0) {
            // Each child must close its copy of the write end. While any copy is open, read sees
            // no end of file and the children would wait forever.
            close(go[1]);
            char byte;
            // Nothing is written to the pipe: read blocks, then returns 0 once the last write end
            // is closed.
            while (read(go[0], &byte, 1) > 0) {
            }
            std::string error;
            // _exit ends the child without running the exit handlers it inherited from the test
            // process, and carries the result to waitpid.
            _exit(CountInStore(file, &error));
        }
        children.push_back(child);
    }
    close(go[0]);
    // The parent's write end is the last one, so this close releases the children.
    close(go[1]);
    for (int c = 0; c < kCopies; ++c) {
        int status = 0;
        // A failed fork left -1 in the list, which waitpid would take to mean any child.
        if (children[c] > 0 && waitpid(children[c], &status, 0) == children[c] && WIFEXITED(status))
            results[c] = WEXITSTATUS(status);
    }
    return results;
}

class SaveStoreSharedFolder : public ::testing::TestWithParam<SharedFolderCase> {};

TEST_P(SaveStoreSharedFolder, CopiesStartedAtOnceAllOpenTheFileAndKeepEveryIncrement) {
    const SharedFolderCase& c = GetParam();
    test_support::TempFolder folder;
    // In the fresh cases the "data" folder is missing too, so the copies compete to create the
    // folder, the file and the tables.
    const auto file = folder / "data" / "save.sqlite";
    if (c.storeExists) {
        // Closed at the end of the block, before RunCopies forks: an SQLite connection must not be
        // carried into a child process.
        auto store = SaveStore::Open(file);
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(store->SetString("other", "kept"));
    }
    EXPECT_EQ(RunCopies(c.copies, file), std::vector<int>(kCopies, 0))
        << "0: opened and counted; 2: did not open; 3: an increment failed";

    auto store = SaveStore::Open(file);
    ASSERT_NE(store, nullptr);
    // 4 copies times 30 increments is 120; two copies that read the same old value would leave
    // less.
    EXPECT_EQ(store->GetInt(kCounter), kCopies * kIncrements);
    if (c.storeExists) {
        EXPECT_EQ(store->GetString("other"), "kept");
    }
    // No copy took another's half-made store for damage.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "data"))
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos)
            << entry.path();
}

// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Copies, SaveStoreSharedFolder,
    ::testing::Values(SharedFolderCase{"threads_fresh", Copies::Threads, false},
                      SharedFolderCase{"threads_existing", Copies::Threads, true},
                      SharedFolderCase{"processes_fresh", Copies::Processes, false},
                      SharedFolderCase{"processes_existing", Copies::Processes, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
