#pragma once

#include <filesystem>
#include <system_error>

namespace engine {

// The folder that holds the player's saves: the override when one is set, else
// $XDG_DATA_HOME/brawlsand (only an absolute value counts, as the XDG rules say), else
// $HOME/.local/share/brawlsand. Created if missing (see CreatePrivateFolders). An empty path, with
// an error logged, when no folder can be found or created.
std::filesystem::path UserDataFolder();

// Used as the folder itself (no "brawlsand" appended); set by --data-dir and by tests. An empty
// path restores the default.
void SetUserDataFolderOverride(const std::filesystem::path& folder);

// Creates `folder` and its missing parents for the owner only (0700, as the XDG rules ask): saves
// are nobody else's business. Folders that exist keep their mode, whoever made them.
std::error_code CreatePrivateFolders(const std::filesystem::path& folder);

}  // namespace engine
