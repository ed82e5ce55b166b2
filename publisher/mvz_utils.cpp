/*
 * Saves and reads small entries through MVZPrefs, which is fetched at each call. The first-time
 * flag and the date helpers go through the same int and string methods, so the key prefix and the
 * flush after a save are applied in one place. Dates are stored as text and parsed again when
 * read.
 */
#include "publisher/mvz_utils.h"

#include "engine/core/log.h"
#include "publisher/kit_texts.h"
#include "publisher/mvz_prefs.h"
#include "publisher/mvz_string_player_prefs.h"
#include "publisher/url_opener.h"

namespace publisher {

// "coins" becomes "Velmor_coins". Callers pass the bare key, as a composed one would be prefixed a
// second time.
std::string MVZUtils::ComposeKey(std::string_view key) {
    std::string composed(MVZStringPlayerPrefs::kKeyPrefix);
    composed += key;
    return composed;
}

void MVZUtils::SavePlayerPrefsIntByKeyValue(std::string_view key, int newValue) {
    MVZPrefs& prefs = MVZPrefs::Current();
    prefs.SetInt(ComposeKey(key), newValue);
    prefs.Flush();
}

int MVZUtils::GetPlayerPrefsIntByKey(std::string_view key, int defaultValue) {
    return MVZPrefs::Current().GetInt(ComposeKey(key), defaultValue);
}

void MVZUtils::SavePlayerPrefsStringByKeyValue(std::string_view key, std::string_view newValue) {
    MVZPrefs& prefs = MVZPrefs::Current();
    prefs.SetString(ComposeKey(key), newValue);
    prefs.Flush();
}

std::string MVZUtils::GetPlayerPrefsStringByKey(std::string_view key,
                                                std::string_view defaultValue) {
    return MVZPrefs::Current().GetString(ComposeKey(key), defaultValue);
}

// The read has to come before the save, which overwrites the entry with 1. A stored 0 counts as a
// first time too.
bool MVZUtils::IfFirstCheckPlayerPrefs(std::string_view key) {
    int value = GetPlayerPrefsIntByKey(key, 0);
    SavePlayerPrefsIntByKeyValue(key, 1);
    return value == 0;
}

void MVZUtils::SaveCurrTime2PlayerPrefs(std::string_view key) {
    SavePlayerPrefsStringByKeyValue(key, MVZDateTime::Now().ToText());
}

// The text is stored unchecked; one that is no date shows up when GetDateTimeFromPlayerPrefs reads
// it.
void MVZUtils::SaveCurrTime2PlayerPrefsWithStringDate(std::string_view key,
                                                      std::string_view dateStr) {
    SavePlayerPrefsStringByKeyValue(key, dateStr);
}

MVZDateTime MVZUtils::GetDateTimeFromPlayerPrefs(std::string_view key) {
    std::string text = GetPlayerPrefsStringByKey(key, KitTexts::kBlank);
    // Empty text gives the default date silently; the warning is kept for text that Parse rejects.
    if (text.empty()) return MVZDateTime::Default();
    if (std::optional<MVZDateTime> parsed = MVZDateTime::Parse(text)) return *parsed;
    engine::Log::Warning(engine::Str("publisher kit: saved date under '", key,
                                     "' is not a date; using the default date"));
    return MVZDateTime::Default();
}

std::string MVZUtils::GetTodayDataStr() {
    // "YYYY-MM-DD" is 4+1+2+1+2 = 10 characters, so the cut drops the time.
    return MVZDateTime::Now().ToText().substr(0, 10);
}

bool MVZUtils::FloatEqual(float a, float b) {
    // Neighbouring floats from 16 upwards lie about 1.9e-6 or more apart, so there just identical
    // values pass.
    double difference = static_cast<double>(a - b);
    return difference > -1e-6 && difference < 1e-6;
}

bool MVZUtils::equalDouble(double a, double b) {
    // A NaN difference fails both comparisons and gives false.
    double difference = a - b;
    return difference > -1e-6 && difference < 1e-6;
}

void MVZUtils::OpenBrowserUrl(std::string_view url) {
    UrlOpener::Open(url);
}

}  // namespace publisher
