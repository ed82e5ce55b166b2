#pragma once

#include <filesystem>
#include <string_view>

namespace publisher {

// The game's data folder, where the kit's configuration files ship: "assets" under the working
// folder unless Set names another (tests and fuzz targets do).
class KitDataFolder {
public:
    static std::filesystem::path Get();
    static void Set(const std::filesystem::path& folder);

    // Whether a name from outside may become one component of a path: no separators, no "..",
    // no NUL. Logs what was refused and why, naming `role`.
    static bool IsSafeName(std::string_view name, std::string_view role);
};

}  // namespace publisher
