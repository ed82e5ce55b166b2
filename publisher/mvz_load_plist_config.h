#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "publisher/player_pref_pair.h"

namespace publisher {

// Reads the kit's property-list files, "<data folder>/regions/<region>/kit/<name>.plist".
class MVZLoadPlistConfig {
public:
    static constexpr std::string_view kRegionsFolder = "regions";
    static constexpr std::string_view plistSuffix = ".plist";

    static std::filesystem::path dataFolder();
    // Empty, with an error line, when the region or file name holds a path separator or "..".
    static std::vector<PlayerPrefPair> GetVelmorConfig(std::string_view configFile,
                                                       std::string_view region);
    // One pair per entry of the root dictionary, doubles narrowed to floats. A missing file, or a
    // root that is not a dictionary, gives an empty result and an error line.
    static std::vector<PlayerPrefPair> GetAllFromPlist(const std::filesystem::path& configPath);
};

}  // namespace publisher
