#pragma once

#include <optional>
#include <string>
#include <vector>

#include "publisher/kit_enums.h"
#include "publisher/player_pref_pair.h"

namespace publisher {

// Fills StaticStringsKey from a channel's properties file. Nothing calls it yet; a start-up step
// can.
class MVZLoadConfig {
public:
    // Parses the GW002 file into StaticStringsKey.
    static void LoadSDKConfig();
    // One value of a channel's file (exact-case key), the blank text when absent. Also refills
    // StaticStringsKey.
    static std::string GetConfigByKey(const std::string& key, AppChannel appChannel);

private:
    static std::vector<PlayerPrefPair> ParseAndroidConfig();
    static std::vector<PlayerPrefPair> ParseAndroidConfig(AppChannel appChannel);
    // Keys match the fields case-insensitively; a field whose key is absent keeps its value. Only
    // the keys are logged: the values are credentials.
    static void ParseConfigsInner(const std::vector<PlayerPrefPair>& configs);
    static std::optional<std::vector<PlayerPrefPair>> ParseiOSConfig() { return std::nullopt; }
    static std::optional<std::vector<PlayerPrefPair>> ParseiOSConfigInner() { return std::nullopt; }
};

}  // namespace publisher
