/*
 * Converts between the device's local clock, six calendar fields and a fixed 19-character text.
 * Parse expects the layout that ToText writes and refuses the whole text if one part is off.
 */
#include "publisher/mvz_date_time.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "publisher/kit_text.h"

namespace publisher {

MVZDateTime MVZDateTime::Now() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0: tm_year 124 with tm_mon 1 becomes 2024 and 2.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string MVZDateTime::ToText() const {
    char text[32];
    int length = std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", year, month,
                               day, hour, minute, second);
    // snprintf returns a negative length on failure, which gives an empty text.
    return std::string(text, length > 0 ? size_t(length) : 0);
}

std::optional<MVZDateTime> MVZDateTime::Parse(std::string_view text) {
    // Fixed positions: YYYY-MM-DD HH:MM:SS.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    // Accepts digits only, so a sign or a blank inside a field is refused.
    auto field = [&](size_t at, size_t length) -> std::optional<int> {
        std::string_view digits = text.substr(at, length);
        for (char c : digits)
            if (c < '0' || c > '9') return std::nullopt;
        return static_cast<int>(*ParseDecimal(digits));
    };
    auto year = field(0, 4), month = field(5, 2), day = field(8, 2);
    auto hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    using namespace std::chrono;
    year_month_day date{std::chrono::year(*year), std::chrono::month(unsigned(*month)),
                        std::chrono::day(unsigned(*day))};
    // ok() knows month lengths and leap years: 2024-02-29 passes, 2023-02-29 does not. Hour 24 and
    // second 60 are refused as well.
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    return MVZDateTime{*year, *month, *day, *hour, *minute, *second};
}

}  // namespace publisher
