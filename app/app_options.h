#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// The seed of the battle's random source when --seed gives none, so that every run repeats.
inline constexpr unsigned kDefaultSeed = 0x5eed5eedu;

// Command-line options of the brawlsand executable.
struct AppOptions {
    bool headless = false;
    std::optional<double> seconds;
    std::optional<long> frames;
    std::optional<float> fixedDt;
    std::string dataDir;
    std::string language;
    std::string ads = "grant";
    std::optional<unsigned> seed;
    std::string scriptFile;
    std::string eventsFile;
    // Written with the last frame when the run ends.
    std::string screenshotFile;
    std::string scene;
    // How the ragdoll kit's components read input: "polling" or "actions" (input-action
    // callbacks), chosen before the first scene loads.
    std::string input = "polling";
    bool help = false;
};

// Parses argv; on a bad option returns nullopt and sets `error` to a message naming it.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);
const char* AppUsage();

}  // namespace app
