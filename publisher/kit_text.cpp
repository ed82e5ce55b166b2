/*
 * Trims and parses text without allocating or throwing.
 */
#include "publisher/kit_text.h"

#include <charconv>

namespace publisher {

// The result points into the caller's buffer and is valid only as long as that is.
std::string_view TrimSpace(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(kSpace);
    // For " ab " first is 1 and last is 2, giving length 2.
    return text.substr(first, last - first + 1);
}

std::optional<int64_t> ParseDecimal(std::string_view text) {
    // from_chars takes a '-' but not a '+'; a '+' may not be followed by another sign.
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text[0] == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(text.data(), last, value);
    // A number beyond int64_t sets error; in "12a" parsing stops at the 'a', so end falls short of
    // last.
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

}  // namespace publisher
