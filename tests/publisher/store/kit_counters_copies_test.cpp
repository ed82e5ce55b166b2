/*
 * Checks that several processes sharing one save file lose none of each other's counter updates.
 * The test forks its copies and holds them behind a pipe so that they begin together; each then
 * opens the store, starts the kit once and passes its levels. The parent opens the file only after
 * every copy has ended, and compares the stored totals with what the copies did.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/store/save_store.h"
#include "publisher/kit_texts.h"
#include "publisher/mvz_native_interface.h"
#include "publisher/mvz_native_interface_default.h"
#include "publisher/mvz_sdk_manager.h"
#include "publisher/save_store_prefs.h"

namespace publisher {
namespace {

constexpr int kCopies = 4;
constexpr int kPassedLevels = 25;

// One copy of the game as the kit sees it: starts the kit on the shared store (one login) and
// passes kPassedLevels levels. 0 when all went well, 2 when the store did not open.
int PlayAsOneCopy(const std::filesystem::path& file) {
    MVZNativeInterface::SetInstance(std::make_shared<MVZNativeInterfaceDefault>());
    auto store = engine::SaveStore::Open(file);
    if (!store) return 2;
    SaveStorePrefs prefs(store.get());
    MVZPrefs::SetCurrent(&prefs);
    {
        // The runtime has its own scope, so it is destroyed while `prefs` is still the current
        // one.
        engine::Runtime runtime;
        MVZSDKManager::Instance()->InitSDK([] {});
        for (int level = 0; level < kPassedLevels; ++level)
            MVZSDKManager::Instance()->LevelEnd(level, StageResult::StageSucc);
    }
    MVZPrefs::SetCurrent(nullptr);
    return 0;
}

TEST(KitCountersInCopies, CopiesStartedAtOnceOnOneFolderKeepEveryLoginAndPass) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("brawlsand_kit_copies_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const auto file = folder / "save.sqlite";

    // The copies wait until the pipe closes, then all start together.
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> children;
    for (int c = 0; c < kCopies; ++c) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // A read reports the end of the pipe only when every write end is closed, so a child
            // that kept its own would wait for ever.
            close(go[1]);
            char byte;
            while (read(go[0], &byte, 1) > 0) {
            }
            // _exit skips the exit handlers and buffered output inherited from the test process,
            // and hands the result to waitpid as the exit status.
            _exit(PlayAsOneCopy(file));
        }
        children.push_back(child);
    }
    close(go[0]);
    close(go[1]);
    std::vector<int> results;
    for (pid_t child : children) {
        int status = 0;
        // A copy that crashed or was killed counts as -1, which differs from both codes
        // PlayAsOneCopy returns.
        const bool exited = waitpid(child, &status, 0) == child && WIFEXITED(status);
        results.push_back(exited ? WEXITSTATUS(status) : -1);
    }
    EXPECT_EQ(results, std::vector<int>(kCopies, 0)) << "0: played; 2: the store did not open";

    auto store = engine::SaveStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt(KitTexts::kLoginCountKey), kCopies);
    // 4 copies of 25 levels make 100 passes; one update overwritten by another copy would leave
    // fewer.
    EXPECT_EQ(store->GetInt(KitTexts::kPassCountKey), kCopies * kPassedLevels);
    store.reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace publisher
