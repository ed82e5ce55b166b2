/*
 * Checks which folder UserDataFolder picks, how it creates it, and what happens when it can't. The
 * choice rests on process-wide state: the XDG_DATA_HOME and HOME variables and the override. So
 * the tests set the variables through ScopedEnv and clear the override with an empty path when
 * they finish. SaveStore::OpenDefault is run against the same override, to show that the store
 * follows the folder.
 */
#include "engine/store/user_data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>

#include "engine/core/log.h"
#include "engine/store/save_store.h"
#include "tests/engine/store/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test_support::TempFolder;

// Sets an environment variable for one scope and restores it after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string because the pointer from getenv may go stale once setenv runs. An
        // empty optional means the variable was unset, which the destructor keeps apart from set
        // but empty.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Not copied, so the name has to outlive the object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(UserDataFolder, FollowsXdgDataHomeThenHome) {
    TempFolder data;
    TempFolder home;
    struct Case {
        const char* xdg;
        fs::path expected;
    };
    // Only an absolute XDG_DATA_HOME counts. Unset, empty and relative values all fall back to
    // .local/share under HOME.
    const Case cases[] = {
        {data.Path().c_str(), data / "brawlsand"},
        {nullptr, home.Path() / ".local" / "share" / "brawlsand"},
        {"", home.Path() / ".local" / "share" / "brawlsand"},
        {"relative/data", home.Path() / ".local" / "share" / "brawlsand"},
    };
    ScopedEnv homeEnv("HOME", home.Path().c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        // The folder must be missing first, or the check after the call would not prove that the
        // call made it.
        EXPECT_FALSE(fs::exists(c.expected));
        EXPECT_EQ(UserDataFolder(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
        // The last three cases expect the same folder, so leaving it would fail the next case's
        // check that it is missing.
        fs::remove_all(c.expected);
    }
}

TEST(UserDataFolder, OverrideWinsAndCanBeCleared) {
    TempFolder data;
    TempFolder chosen;
    ScopedEnv xdg("XDG_DATA_HOME", data.Path().c_str());
    // The override is used as given, with no "brawlsand" added below it.
    SetUserDataFolderOverride(chosen / "saves");
    EXPECT_EQ(UserDataFolder(), chosen / "saves");
    EXPECT_TRUE(fs::is_directory(chosen / "saves"));

    auto store = SaveStore::OpenDefault();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->File(), chosen / "saves" / SaveStore::kDefaultFileName);

    SetUserDataFolderOverride({});
    EXPECT_EQ(UserDataFolder(), data / "brawlsand");
}

// The permission bits of a path, as stat reports them.
unsigned Mode(const fs::path& path) {
    struct stat info {};
    // The mask keeps setuid, setgid and sticky as well as rwx. A failed stat gives 0, so a missing
    // folder can't pass for one with mode 0700.
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(UserDataFolder, FoldersItCreatesAreTheOwnersOnlyAndAFolderFoundKeepsItsMode) {
    TempFolder root;
    // Folders that were there before, with the usual mode.
    fs::create_directories(root / "home");
    fs::create_directories(root / "data");
    fs::create_directories(root / "chosen");
    // Set with chmod because the mode from create_directories depends on the umask.
    for (const char* name : {"home", "data", "chosen"}) chmod((root / name).c_str(), 0755);
    // Kept in a variable because the case table holds its c_str() pointer through the whole loop.
    const std::string data = (root / "data").string();
    struct Case {
        const char* name;
        const char* xdg;
        fs::path override;
        fs::path expected;
        // Created by the call: each must be 0700.
        std::vector<fs::path> created;
    };
    // Parents made on the way count too: the home case creates three levels, and each must be
    // 0700, not just the last. The found override lists nothing, as its mode is checked after the
    // loop.
    const Case cases[] = {
        {"xdg", data.c_str(), {}, root / "data" / "brawlsand", {root / "data" / "brawlsand"}},
        {"home",
         nullptr,
         {},
         root / "home" / ".local" / "share" / "brawlsand",
         {root / "home" / ".local", root / "home" / ".local" / "share",
          root / "home" / ".local" / "share" / "brawlsand"}},
        {"new override",
         nullptr,
         root / "new" / "saves",
         root / "new" / "saves",
         {root / "new", root / "new" / "saves"}},
        {"override found", nullptr, root / "chosen", root / "chosen", {}},
    };
    ScopedEnv homeEnv("HOME", (root / "home").c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        SetUserDataFolderOverride(c.override);
        EXPECT_EQ(UserDataFolder(), c.expected);
        for (const fs::path& folder : c.created) EXPECT_EQ(Mode(folder), 0700u) << folder;
    }
    SetUserDataFolderOverride({});
    for (const char* name : {"home", "data", "chosen"}) EXPECT_EQ(Mode(root / name), 0755u) << name;
}

TEST(UserDataFolder, AFileInTheWayIsAnError) {
    TempFolder root;
    test_support::WriteBytes(root / "blocked", "a file");
    SetUserDataFolderOverride(root / "blocked");
    LogCapture log;
    // Failure is an empty path plus an error naming the blocked path; the store then opens as
    // null.
    EXPECT_TRUE(UserDataFolder().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, (root / "blocked").string()));
    EXPECT_EQ(SaveStore::OpenDefault(), nullptr);
    SetUserDataFolderOverride({});
}

}  // namespace
}  // namespace engine
