/*
 * Reads a channel's properties file into pairs and copies their values into the fields bound in
 * StaticStringsKey. The public calls meet in ParseAndroidConfig, so even looking up one key
 * through GetConfigByKey overwrites fields with that channel's values.
 */
#include "publisher/mvz_load_config.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "publisher/kit_texts.h"
#include "publisher/mvz_debugger.h"
#include "publisher/mvz_load_properties_config.h"
#include "publisher/static_strings_key.h"

namespace publisher {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative char values
    // other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

void MVZLoadConfig::LoadSDKConfig() {
    ParseAndroidConfig();
}

std::vector<PlayerPrefPair> MVZLoadConfig::ParseAndroidConfig() {
    return ParseAndroidConfig(AppChannel::GW002);
}

std::vector<PlayerPrefPair> MVZLoadConfig::ParseAndroidConfig(AppChannel appChannel) {
    std::vector<PlayerPrefPair> pairs = MVZLoadPropertiesConfig::GetVelmorConfig(appChannel);
    ParseConfigsInner(pairs);
    return pairs;
}

void MVZLoadConfig::ParseConfigsInner(const std::vector<PlayerPrefPair>& configs) {
    MVZDebugger::LogDebug("publisher kit: reading the kit settings");
    for (const PlayerPrefPair& pair : configs) {
        const std::string key = Lower(pair.Key);
        for (const StaticStringsKey::Binding& binding : StaticStringsKey::Bindings()) {
            // The first matching binding wins. Pairs whose keys differ only in case hit the same
            // field, and the later pair overwrites the earlier.
            if (Lower(binding.key) != key) continue;
            *binding.field = pair.ValueText();
            break;
        }
        // A pair that matched no binding is logged too, though no field has changed.
        MVZDebugger::LogDebug(engine::Str("publisher kit: setting ", pair.Key, " read"));
    }
    MVZDebugger::LogDebug("publisher kit: kit settings read");
}

std::string MVZLoadConfig::GetConfigByKey(const std::string& key, AppChannel appChannel) {
    for (const PlayerPrefPair& pair : ParseAndroidConfig(appChannel))
        if (pair.Key == key) return pair.ValueText();
    return std::string(KitTexts::kBlank);
}

}  // namespace publisher
