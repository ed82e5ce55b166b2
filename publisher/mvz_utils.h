#pragma once

#include <string>
#include <string_view>

#include "publisher/mvz_date_time.h"

namespace publisher {

// Save-store entries under the kit's prefixed keys, saved dates, tolerant number comparisons and
// opening a page. Nothing in the game uses them yet. Main thread only.
class MVZUtils {
public:
    // The stored key: the kit's prefix, then the caller's key.
    static std::string ComposeKey(std::string_view key);

    // Each save flushes the store.
    static void SavePlayerPrefsIntByKeyValue(std::string_view key, int newValue);
    static int GetPlayerPrefsIntByKey(std::string_view key, int defaultValue);
    static void SavePlayerPrefsStringByKeyValue(std::string_view key, std::string_view newValue);
    static std::string GetPlayerPrefsStringByKey(std::string_view key,
                                                 std::string_view defaultValue);

    // True only the first time for a key (the entry is 1 after every call).
    static bool IfFirstCheckPlayerPrefs(std::string_view key);

    static void SaveCurrTime2PlayerPrefs(std::string_view key);
    static void SaveCurrTime2PlayerPrefsWithStringDate(std::string_view key,
                                                       std::string_view dateStr);
    // The saved moment; 1 January 1990, 00:00:00 when unset or unreadable.
    static MVZDateTime GetDateTimeFromPlayerPrefs(std::string_view key);
    // Today's local date, "YYYY-MM-DD".
    static std::string GetTodayDataStr();

    // Equal when the difference lies strictly within +-1e-6 (computed in float, respectively
    // double).
    static bool FloatEqual(float a, float b);
    static bool equalDouble(double a, double b);

    static void OpenBrowserUrl(std::string_view url);
};

}  // namespace publisher
