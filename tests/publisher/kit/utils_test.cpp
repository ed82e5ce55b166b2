/*
 * Checks the kit's helpers: saved entries and dates, float comparison, opening pages, the two log
 * switches and the conversion of enums to and from text. Tests on saved entries use a fixture that
 * installs an in-memory MemoryPrefs as the current store, so they can look at the raw keys behind
 * the helpers. Log switches and the page handler are global, and a test that changes one puts it
 * back itself or relies on the fixture to do so.
 */
#include "publisher/mvz_utils.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "publisher/kit_enums.h"
#include "publisher/memory_prefs.h"
#include "publisher/mvz_debugger.h"
#include "publisher/static_other_config.h"
#include "publisher/url_opener.h"

namespace publisher {
namespace {

class UtilsTest : public ::testing::Test {
protected:
    void SetUp() override { MVZPrefs::SetCurrent(&prefs); }
    void TearDown() override {
        // The store is a member of the fixture and dies with it, so the global pointer is cleared
        // first.
        MVZPrefs::SetCurrent(nullptr);
        StaticOtherConfig::logEnabled = true;
    }
    MemoryPrefs prefs;
};

TEST_F(UtilsTest, EntriesLiveUnderTheKitPrefixAndEverySaveFlushes) {
    MVZUtils::SavePlayerPrefsIntByKeyValue("coins", 12);
    MVZUtils::SavePlayerPrefsStringByKeyValue("name", "Ann");
    // The helpers add "Velmor_" to the key: "coins" is stored as "Velmor_coins", and the bare key
    // does not exist.
    EXPECT_EQ(prefs.GetInt("Velmor_coins"), 12);
    EXPECT_EQ(prefs.GetString("Velmor_name"), "Ann");
    EXPECT_FALSE(prefs.HasKey("coins"));
    // Two saves give two flushes, so a saved entry does not wait for a later one to be written
    // out.
    EXPECT_EQ(prefs.flushCount(), 2);
    EXPECT_EQ(MVZUtils::GetPlayerPrefsIntByKey("coins", 5), 12);
    EXPECT_EQ(MVZUtils::GetPlayerPrefsIntByKey("absent", 5), 5);
    EXPECT_EQ(MVZUtils::GetPlayerPrefsStringByKey("absent", "none"), "none");
    // A key holding the other type reads as the default.
    EXPECT_EQ(MVZUtils::GetPlayerPrefsIntByKey("name", 7), 7);
}

TEST_F(UtilsTest, FirstCheckIsTrueOnlyOnce) {
    EXPECT_TRUE(MVZUtils::IfFirstCheckPlayerPrefs("tutorial"));
    EXPECT_FALSE(MVZUtils::IfFirstCheckPlayerPrefs("tutorial"));
    EXPECT_TRUE(MVZUtils::IfFirstCheckPlayerPrefs("other"));
    // Any entry already present counts as seen, even with a value the check would not write
    // itself. The call returns false and changes the 2 to 1.
    prefs.SetInt("Velmor_seen", 2);
    EXPECT_FALSE(MVZUtils::IfFirstCheckPlayerPrefs("seen"));
    EXPECT_EQ(prefs.GetInt("Velmor_seen"), 1);
}

TEST_F(UtilsTest, SavedDatesUseOneFormatAndBadOnesFallBack) {
    EXPECT_EQ(MVZUtils::GetDateTimeFromPlayerPrefs("never"), MVZDateTime::Default());
    EXPECT_EQ(MVZDateTime::Default(), (MVZDateTime{1990, 1, 1, 0, 0, 0}));

    // The saved time must lie between two readings of the clock. The comparisons allow equality
    // because all three may fall within the same second.
    MVZDateTime before = MVZDateTime::Now();
    MVZUtils::SaveCurrTime2PlayerPrefs("last");
    MVZDateTime after = MVZDateTime::Now();
    MVZDateTime saved = MVZUtils::GetDateTimeFromPlayerPrefs("last");
    EXPECT_LE(before, saved);
    EXPECT_LE(saved, after);
    EXPECT_EQ(prefs.GetString("Velmor_last"), saved.ToText());

    struct Case {
        const char* text;
        MVZDateTime expected;
    };
    // Values are checked against the calendar: February 29 exists in 2024 but not in 2023, and
    // month 13 and hour 24 are out of range. "+020-05-06 07:08:09" has the right length and would
    // pass a number parser that accepts signs, so the year must consist of digits only.
    const Case cases[] = {
        {"2020-05-06 07:08:09", {2020, 5, 6, 7, 8, 9}},
        {"2024-02-29 23:59:59", {2024, 2, 29, 23, 59, 59}},
        {"2023-02-29 10:00:00", MVZDateTime::Default()},
        {"2020-13-01 10:00:00", MVZDateTime::Default()},
        {"2020-01-01 24:00:00", MVZDateTime::Default()},
        {"06/05/2020 07:08:09", MVZDateTime::Default()},
        {"2020-05-06T07:08:09", MVZDateTime::Default()},
        {"2020-05-06 07:08", MVZDateTime::Default()},
        {"+020-05-06 07:08:09", MVZDateTime::Default()},
        {"garbage", MVZDateTime::Default()},
        {"", MVZDateTime::Default()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each row overwrites the same entry and reads it back, so a bad text must give the
        // default and not the date of an earlier row.
        MVZUtils::SaveCurrTime2PlayerPrefsWithStringDate("date", c.text);
        EXPECT_EQ(MVZUtils::GetDateTimeFromPlayerPrefs("date"), c.expected);
    }
    // Only the length is checked, because the text depends on the day the test runs.
    EXPECT_EQ(MVZUtils::GetTodayDataStr().size(), 10u);
}

TEST(MVZUtilsCompareTest, ToleranceIsStrict) {
    // Floats just above 1 are about 1.19e-7 apart, so this literal is stored as roughly 1.00000048
    // and differs by less than 5e-7.
    EXPECT_TRUE(MVZUtils::FloatEqual(1.0f, 1.0000005f));
    EXPECT_FALSE(MVZUtils::FloatEqual(1.0f, 1.00001f));
    EXPECT_TRUE(MVZUtils::equalDouble(0.0, 9.99e-7));
    // A difference of exactly 1e-6 already counts as unequal. Subtracting from zero is exact, so
    // rounding can't blur the limit, and the reversed call shows that the sign does not matter.
    EXPECT_FALSE(MVZUtils::equalDouble(0.0, 1e-6));
    EXPECT_FALSE(MVZUtils::equalDouble(1e-6, 0.0));
}

TEST(MVZUtilsBrowserTest, OpenGoesToThePlatformHandler) {
    std::vector<std::string> opened;
    // SetHandler returns the handler it replaces, which is kept so that it can be restored.
    UrlOpener::Handler previous =
        UrlOpener::SetHandler([&](const std::string& url) { opened.push_back(url); });
    MVZUtils::OpenBrowserUrl("https://example.com/?token=abc");
    // The handler refers to the local vector, so it is removed before the vector goes away. The
    // second request then goes to the earlier handler, where only the log is of interest.
    UrlOpener::SetHandler(previous);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/?token=abc"});
    engine::LogCapture capture;
    MVZUtils::OpenBrowserUrl("https://example.com/?token=abc");
    EXPECT_FALSE(capture.Contains("token"));
}

TEST(MVZDebuggerTest, SwitchSilencesDebugAndWarningLinesButNotErrors) {
    engine::LogCapture capture;
    StaticOtherConfig::logEnabled = false;
    MVZDebugger::LogDebug("debug line");
    MVZDebugger::LogWarning("warning line");
    MVZDebugger::LogError("error line");
    // Switched on before the checks, since this test has no fixture to do it. The calls further
    // down then show that debug and warning lines return.
    StaticOtherConfig::logEnabled = true;
    EXPECT_EQ(capture.Records().size(), 1u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error,
                                 std::string(MVZDebugger::kErrorPrefix) + "error line"));
    MVZDebugger::LogDebug("debug line");
    MVZDebugger::LogWarning("warning line");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "debug line"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "warning line"));
}

TEST(MVZDebuggerTest, VantorLoggerSwitchesTheWholeLog) {
    engine::LogCapture capture;
    // Switched off twice and on once: the switch holds a state and does not count calls, so one
    // true is enough to bring the log back.
    MVZDebugger::SetVantorLogger(false);
    MVZDebugger::SetVantorLogger(false);
    // Lines written straight to the engine log are dropped as well, errors included, unlike with
    // logEnabled, which lets errors through.
    engine::Log::Error("dropped");
    MVZDebugger::LogError("dropped too");
    MVZDebugger::SetVantorLogger(true);
    engine::Log::Error("kept");
    EXPECT_FALSE(capture.Contains("dropped"));
    EXPECT_TRUE(capture.Contains("kept"));
}

TEST(KitEnumsTest, NamesAndNumbersReadBothWays) {
    EXPECT_EQ(EnumName(MVZIVAdPositionName::IV_Retry), "IV_Retry");
    EXPECT_EQ(EnumName(AppChannel::AndroidRoot), "AndroidRoot");
    // A number without an enumerator is printed as its digits.
    EXPECT_EQ(EnumName(static_cast<StageResult>(9)), "9");
    EXPECT_EQ(static_cast<int>(MVZBannerAlign::BannerCenterBottomAlign), 34);
    EXPECT_EQ(static_cast<int>(CommonCallbackCode::OstrelOnlineParamGet_Failed), 990002);
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Names must match in case, and numbers may carry one sign but no spaces, hex prefix or second
    // sign. "99999999999" does not fit in 32 bits and gives no value instead of wrapping around.
    const Case cases[] = {{"GooglePlay", 3}, {"3", 3},    {"+3", 3},          {"-1", -1},
                          {"10000", 10000},  {"99", 99},  {"googleplay", {}}, {"", {}},
                          {"3 ", {}},        {"+-3", {}}, {"0x3", {}},        {"99999999999", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<AppChannel> parsed = ParseEnum<AppChannel>(c.text);
        // Fatal on a mismatch, so both optionals hold a value when they are dereferenced below.
        ASSERT_EQ(parsed.has_value(), c.value.has_value());
        if (parsed) {
            EXPECT_EQ(static_cast<int>(*parsed), *c.value);
        }
    }
    EXPECT_TRUE(IsDefined(FunctionType::Function_other3));
    EXPECT_FALSE(IsDefined(static_cast<FunctionType>(8)));
}

}  // namespace
}  // namespace publisher
