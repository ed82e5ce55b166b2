#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/native/native_value.h"

namespace publisher::sim {

// How a shown ad ends: the reward granted, declined, or the show failing with a code.
enum class SimAdOutcome { Grant, Decline, Fail };

// "grant", "decline" or "fail" (the app's --ads values); none for anything else.
std::optional<SimAdOutcome> ParseSimAdOutcome(std::string_view text);
const char* SimAdOutcomeName(SimAdOutcome outcome);

// What the simulated publisher service answers.
struct SimSettings {
    SimAdOutcome adOutcome = SimAdOutcome::Grant;
    // Code and message of a failed show (AdShowFailReal by default).
    int32_t failCode = 57;
    std::string failMessage = "simulated show failure";
    bool initSucceeds = true;
    // Readiness of every ad kind; a request for an ad that is not ready fails with code 58.
    bool adsReady = true;
    bool debugMode = false;
    // The channel text; none answers a null text.
    std::optional<std::string> channel = std::string("GooglePlay");
    // Remote configuration values by key, of any kind: a value of the wrong kind is what a broken
    // remote value looks like to the kit. Keys not here answer the default the kit sends.
    std::map<std::string, engine::NativeValue> remoteValues;
    // Sent to every registered common listener once init has succeeded.
    bool sendOnlineParams = true;
    bool organicUser = true;
    std::string userSource = "organic";
    std::string campaignName = "none";
    // Switch state per function name; unlisted functions are off.
    std::map<std::string, bool> functionSwitches;
    // Methods that raise a native failure when called, as a broken native library would.
    std::set<std::string, std::less<>> failingMethods;
};

}  // namespace publisher::sim
