#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace publisher {

// A local date and time to the second, as the kit saves it. Saved in one invariant text form,
// "YYYY-MM-DD HH:MM:SS", whatever the platform's locale.
struct MVZDateTime {
    int year = 1990;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    // 1 January 1990, 00:00:00: what an unset or unreadable saved date reads as.
    static MVZDateTime Default() { return {}; }
    static MVZDateTime Now();

    std::string ToText() const;
    // Only the invariant form with a real calendar date and time of day.
    static std::optional<MVZDateTime> Parse(std::string_view text);

    friend auto operator<=>(const MVZDateTime&, const MVZDateTime&) = default;
};

}  // namespace publisher
