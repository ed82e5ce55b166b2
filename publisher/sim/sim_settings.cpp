/*
 * Maps ad outcomes to and from their names; parsing is exact and case-sensitive, so "Grant" gives
 * none.
 */
#include "publisher/sim/sim_settings.h"

namespace publisher::sim {

std::optional<SimAdOutcome> ParseSimAdOutcome(std::string_view text) {
    if (text == "grant") return SimAdOutcome::Grant;
    if (text == "decline") return SimAdOutcome::Decline;
    if (text == "fail") return SimAdOutcome::Fail;
    return std::nullopt;
}

const char* SimAdOutcomeName(SimAdOutcome outcome) {
    switch (outcome) {
        case SimAdOutcome::Grant:
            return "grant";
        case SimAdOutcome::Decline:
            return "decline";
        case SimAdOutcome::Fail:
            return "fail";
    }
    // Reached only by a value outside the enumerators, and ParseSimAdOutcome does not accept this
    // text back.
    return "?";
}

}  // namespace publisher::sim
