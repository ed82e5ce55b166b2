/*
 * Picks a properties file name from the channel, loads that file from the kit folder and returns
 * its entries as pairs. GetVelmorConfig feeds FileName into GetAllFromProperties, which checks the
 * name before joining it to the directory.
 */
#include "publisher/mvz_load_properties_config.h"

#include "engine/core/log.h"
#include "publisher/kit_data_folder.h"
#include "publisher/mvz_debugger.h"
#include "publisher/mvz_properties.h"

namespace publisher {

std::filesystem::path MVZLoadPropertiesConfig::configDirectory() {
    return KitDataFolder::Get() / kKitFolder;
}

std::string MVZLoadPropertiesConfig::FileName(AppChannel appChannel) {
    std::string name(namePart1);
    // GW002, for example, gives publisher_android_config.properties, and GooglePlay gives
    // publisher_googleplay_config.properties.
    name += appChannel == AppChannel::GooglePlay ? namePartGooglePlay : namePartOther;
    name += namePart3;
    name += namePart4;
    return name;
}

std::vector<PlayerPrefPair> MVZLoadPropertiesConfig::GetVelmorConfig(AppChannel appChannel) {
    return GetAllFromProperties(FileName(appChannel));
}

std::vector<PlayerPrefPair> MVZLoadPropertiesConfig::GetAllFromProperties(
    std::string_view configPath) {
    if (!KitDataFolder::IsSafeName(configPath, "properties file name")) return {};
    const std::filesystem::path fullPath = configDirectory() / configPath;
    MVZDebugger::LogDebug(engine::Str("publisher kit: reading properties ", fullPath.string(), " (",
                                      configPath, ")"));
    std::optional<MVZProperties::Table> table = MVZProperties::Load(fullPath);
    // A file that failed to load and one without entries are treated alike, with a debug line
    // here, so the caller sees an empty list either way.
    if (!table || table->empty()) {
        MVZDebugger::LogDebug(engine::Str("publisher kit: no properties in ", fullPath.string()));
        return {};
    }
    std::vector<PlayerPrefPair> pairs;
    pairs.reserve(table->size());
    for (auto& [key, value] : *table) pairs.push_back({key, engine::NativeValue(value)});
    return pairs;
}

}  // namespace publisher
