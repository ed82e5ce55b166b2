/*
 * Keeps one process-wide folder path behind a mutex, and checks names before they are joined to a
 * path.
 */
#include "publisher/kit_data_folder.h"

#include <mutex>

#include "engine/core/log.h"

namespace publisher {

namespace {

struct FolderState {
    std::mutex mutex;
    std::filesystem::path folder = "assets";
};

// A function-local static is built on first use, so even another file's static initialiser can
// call Get or Set.
FolderState& State() {
    static FolderState state;
    return state;
}

}  // namespace

std::filesystem::path KitDataFolder::Get() {
    // The copy is made while the lock is held, so a later Set cannot change the path a caller
    // already has.
    std::lock_guard lock(State().mutex);
    return State().folder;
}

void KitDataFolder::Set(const std::filesystem::path& folder) {
    std::lock_guard lock(State().mutex);
    State().folder = folder;
}

bool KitDataFolder::IsSafeName(std::string_view name, std::string_view role) {
    const char* problem = nullptr;
    // The first match decides the logged reason: "../x" is reported for its separator, not for its
    // dots.
    if (name.find_first_of("/\\") != std::string_view::npos) {
        problem = "contains a path separator";
    } else if (name.find("..") != std::string_view::npos) {
        problem = "contains \"..\"";
    } else if (name.find('\0') != std::string_view::npos) {
        problem = "contains a NUL character";
    }
    if (!problem) return true;
    engine::Log::Error(engine::Str("publisher kit: ", role, " '", name, "' refused: it ", problem));
    return false;
}

}  // namespace publisher
