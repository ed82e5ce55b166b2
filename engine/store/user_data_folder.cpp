/*
 * Settles on the saves folder afresh at each lookup and hands it out once it exists as a
 * directory. An override wins over the environment, and the password database stands in for a
 * missing HOME. The override is the one piece of shared state, so its mutex is held just long
 * enough to copy it, not during the file system work.
 */
#include "engine/store/user_data_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <vector>

#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::mutex overrideMutex;
fs::path overrideFolder;

// Unset, empty and relative values all give an empty path, so a caller needs one test before
// trying its next source.
fs::path AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    fs::path path(value);
    return path.is_absolute() ? path : fs::path();
}

fs::path HomeFolder() {
    if (fs::path home = AbsoluteEnv("HOME"); !home.empty()) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // The strings of `entry` live in `buffer`, so pw_dir is turned into a path before the buffer
    // goes away.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && fs::path(found->pw_dir).is_absolute())
        return found->pw_dir;
    return {};
}

}  // namespace

fs::path UserDataFolder() {
    fs::path folder;
    {
        std::lock_guard lock(overrideMutex);
        folder = overrideFolder;
    }
    if (folder.empty()) {
        if (fs::path data = AbsoluteEnv("XDG_DATA_HOME"); !data.empty()) {
            folder = data / "brawlsand";
        } else if (fs::path home = HomeFolder(); !home.empty()) {
            folder = home / ".local" / "share" / "brawlsand";
        } else {
            Log::Error("user data folder: neither XDG_DATA_HOME nor HOME is set");
            return {};
        }
    }
    std::error_code ec = CreatePrivateFolders(folder);
    // CreatePrivateFolders also succeeds when a plain file already has this name, hence the
    // separate check.
    if (ec || !fs::is_directory(folder, ec)) {
        Log::Error(Str("user data folder ", folder,
                       " cannot be created: ", ec ? ec.message() : "a file is in the way"));
        return {};
    }
    return folder;
}

void SetUserDataFolderOverride(const fs::path& folder) {
    std::error_code ec;
    // Fixed now, so a later change of the working folder does not move the saves.
    fs::path absolute = folder.empty() ? fs::path() : fs::absolute(folder, ec);
    std::lock_guard lock(overrideMutex);
    overrideFolder = ec ? folder : absolute;
}

std::error_code CreatePrivateFolders(const fs::path& folder) {
    // The missing ones, innermost first.
    std::vector<fs::path> missing;
    std::error_code ec;
    // Drops a trailing slash; otherwise "a/b/" and "a/b" would be listed as two folders.
    fs::path path = folder.has_filename() ? folder : folder.parent_path();
    for (; !path.empty(); path = path.parent_path()) {
        if (fs::exists(path, ec)) break;
        missing.push_back(path);
        // The root is its own parent, so the loop has to stop here; a relative path ends by
        // becoming empty.
        if (path == path.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // Another copy of the game may make the same folder at the same moment.
        if (mkdir(it->c_str(), 0700) != 0 && errno != EEXIST)
            return {errno, std::generic_category()};
    }
    return {};
}

}  // namespace engine
