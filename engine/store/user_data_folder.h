#pragma once

#include <filesystem>

namespace engine {

// The folder that holds the player's saves: the override when one is set, else
// $XDG_DATA_HOME/brawlsand (only an absolute value counts, as the XDG rules say), else
// $HOME/.local/share/brawlsand. Created if missing. An empty path, with an error logged, when no
// folder can be found or created.
std::filesystem::path UserDataFolder();

// Used as the folder itself (no "brawlsand" appended); set by --data-dir and by tests. An empty
// path restores the default.
void SetUserDataFolderOverride(const std::filesystem::path& folder);

}  // namespace engine
