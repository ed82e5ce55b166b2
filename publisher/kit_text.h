#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace publisher {

// Small text readers shared by the kit's parsers.

// Without white space at either end.
std::string_view TrimSpace(std::string_view text);
// An optionally signed decimal integer with nothing around it.
std::optional<int64_t> ParseDecimal(std::string_view text);
// "true" or "false", as the kit's log lines write flags.
inline const char* BoolText(bool value) {
    return value ? "true" : "false";
}

}  // namespace publisher
