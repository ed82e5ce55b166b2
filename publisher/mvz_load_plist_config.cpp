/*
 * Builds the path of a region's property list, loads it and turns each root entry into a key and
 * value pair. GetVelmorConfig checks both names before they enter the path; GetAllFromPlist takes
 * its path as given and can be called on its own.
 */
#include "publisher/mvz_load_plist_config.h"

#include <system_error>

#include "engine/core/log.h"
#include "engine/native/property_list.h"
#include "publisher/kit_data_folder.h"
#include "publisher/mvz_load_properties_config.h"

namespace publisher {

std::filesystem::path MVZLoadPlistConfig::dataFolder() {
    return KitDataFolder::Get();
}

std::vector<PlayerPrefPair> MVZLoadPlistConfig::GetVelmorConfig(std::string_view configFile,
                                                                std::string_view region) {
    if (!KitDataFolder::IsSafeName(region, "plist region") ||
        !KitDataFolder::IsSafeName(configFile, "plist file name"))
        return {};
    std::string fileName(configFile);
    fileName += plistSuffix;
    return GetAllFromPlist(dataFolder() / kRegionsFolder / region /
                           MVZLoadPropertiesConfig::kKitFolder / fileName);
}

std::vector<PlayerPrefPair> MVZLoadPlistConfig::GetAllFromPlist(
    const std::filesystem::path& configPath) {
    std::error_code error;
    // With an error code, exists() reports a failed check as false instead of throwing, so such a
    // path takes the same branch as a missing file.
    if (!std::filesystem::exists(configPath, error)) {
        engine::Log::Error(engine::Str(configPath.string(), ": kit property list not found"));
        return {};
    }
    // The reader logs and gives an empty object for unreadable bytes and non-dictionary roots.
    nlohmann::json root = engine::PropertyList::Load(configPath);
    std::vector<PlayerPrefPair> pairs;
    if (!root.is_object()) return pairs;
    for (const auto& [key, value] : root.items()) {
        engine::NativeValue converted = engine::NativeValue::FromJson(value);
        // Only a double directly under the root is narrowed here; this step does not look inside
        // nested values.
        if (converted.Type() == engine::NativeType::Double)
            converted = engine::NativeValue(static_cast<float>(converted.AsDouble()));
        pairs.push_back({key, std::move(converted)});
    }
    return pairs;
}

}  // namespace publisher
