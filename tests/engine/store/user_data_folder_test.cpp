#include "engine/store/user_data_folder.h"

#include <gtest/gtest.h>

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
        EXPECT_FALSE(fs::exists(c.expected));
        EXPECT_EQ(UserDataFolder(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
        fs::remove_all(c.expected);
    }
}

TEST(UserDataFolder, OverrideWinsAndCanBeCleared) {
    TempFolder data;
    TempFolder chosen;
    ScopedEnv xdg("XDG_DATA_HOME", data.Path().c_str());
    SetUserDataFolderOverride(chosen / "saves");
    EXPECT_EQ(UserDataFolder(), chosen / "saves");
    EXPECT_TRUE(fs::is_directory(chosen / "saves"));

    auto store = SaveStore::OpenDefault();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->File(), chosen / "saves" / SaveStore::kDefaultFileName);

    SetUserDataFolderOverride({});
    EXPECT_EQ(UserDataFolder(), data / "brawlsand");
}

TEST(UserDataFolder, AFileInTheWayIsAnError) {
    TempFolder root;
    test_support::WriteBytes(root / "blocked", "a file");
    SetUserDataFolderOverride(root / "blocked");
    LogCapture log;
    EXPECT_TRUE(UserDataFolder().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, (root / "blocked").string()));
    EXPECT_EQ(SaveStore::OpenDefault(), nullptr);
    SetUserDataFolderOverride({});
}

}  // namespace
}  // namespace engine
