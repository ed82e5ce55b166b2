#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "publisher/kit_enums.h"
#include "publisher/player_pref_pair.h"

namespace publisher {

// Reads the kit's properties files from "<data folder>/kit/"; the file name depends on the
// channel. Used only through its static operations.
class MVZLoadPropertiesConfig : public engine::Component {
public:
    static constexpr std::string_view namePart1 = "publisher_";
    static constexpr std::string_view namePartOther = "android";
    static constexpr std::string_view namePartGooglePlay = "googleplay";
    static constexpr std::string_view namePart3 = "_config";
    static constexpr std::string_view namePart4 = ".properties";
    // Follows the data folder in configDirectory, and the region in a plist path.
    static constexpr std::string_view kKitFolder = "kit";

    static std::filesystem::path configDirectory();
    // The channel's file name: the GooglePlay part on GooglePlay, the other part on every other
    // channel.
    static std::string FileName(AppChannel appChannel);

    static std::vector<PlayerPrefPair> GetVelmorConfig(AppChannel appChannel);
    // The pairs of one file inside configDirectory, in key order; empty when the file is missing,
    // unreadable or empty, or when the name is not a plain file name.
    static std::vector<PlayerPrefPair> GetAllFromProperties(std::string_view configPath);
};

}  // namespace publisher
