/*
 * Checks how the kit reads its configuration: properties text into key and value pairs, those
 * pairs into the static fields of StaticStringsKey, and plist files into typed values. The file
 * tests share a fixture that points the global data folder at the test data and clears the static
 * fields around each test. Lookups by key and the filling of fields read the same properties file
 * but match keys differently, which several tests here pin down. Names that could lead out of the
 * folder must be refused with an error line.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "publisher/kit_data_folder.h"
#include "publisher/kit_texts.h"
#include "publisher/mvz_file_tools.h"
#include "publisher/mvz_load_config.h"
#include "publisher/mvz_load_plist_config.h"
#include "publisher/mvz_load_properties_config.h"
#include "publisher/mvz_properties.h"
#include "publisher/static_strings_key.h"

namespace publisher {
namespace {

using Table = MVZProperties::Table;

struct PropertiesCase {
    const char* name;
    std::string text;
    Table expected;
};

TEST(PropertiesTest, LinesSplitAtTheFirstEqualsSign) {
    // Parse gives this constant to a line without an equals sign, whereas a line that ends in one
    // gets empty text.
    const std::string blank(KitTexts::kBlank);
    const PropertiesCase cases[] = {
        {"plain", "a=1\nb=2", {{"a", "1"}, {"b", "2"}}},
        {"spaces around key and value", "  key  =  some value  \n", {{"key", "some value"}}},
        {"value with equals signs",
         "secret=c2VjcmV0==\nurl=https://x/y?a=1&b=2",
         {{"secret", "c2VjcmV0=="}, {"url", "https://x/y?a=1&b=2"}}},
        {"no equals sign", "  lonely key  ", {{"lonely key", blank}}},
        {"ends in equals", "empty=", {{"empty", ""}}},
        {"starts with equals", "=value", {{"", "value"}}},
        {"blank lines skipped", "\n   \n\t\na=1\n\n", {{"a", "1"}}},
        {"carriage returns", "a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}},
        {"later line wins", "a=1\na=2", {{"a", "2"}}},
        {"hash is an ordinary key", "# note=x", {{"# note", "x"}}},
        {"byte order mark",
         "\xEF\xBB\xBF"
         "a=1",
         {{"a", "1"}}},
        {"keys are case-sensitive", "A=1\na=2", {{"A", "1"}, {"a", "2"}}},
        {"empty text", "", {}},
    };
    for (const PropertiesCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MVZProperties::Parse(c.text), c.expected);
    }
}

// The data folder and the StaticStringsKey fields are global, so both are set before each test and
// put back after it.
class KitFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        KitDataFolder::Set(std::string(BRAWLSAND_SOURCE_DIR) + "/tests/publisher/data");
        // Loading leaves fields alone when their key is absent, so without this a value from an
        // earlier test could survive into this one.
        StaticStringsKey::Clear();
    }
    void TearDown() override {
        // Restores the folder name that tests outside this fixture would otherwise find changed.
        KitDataFolder::Set("assets");
        StaticStringsKey::Clear();
    }
};

TEST_F(KitFilesTest, MissingPropertiesFileIsNone) {
    // The result is optional: no value means that the file is missing, which differs from a table
    // without entries.
    EXPECT_FALSE(MVZProperties::Load(MVZLoadPropertiesConfig::configDirectory() / "absent"));
    EXPECT_TRUE(MVZProperties::Load(MVZLoadPropertiesConfig::configDirectory() /
                                    MVZLoadPropertiesConfig::FileName(AppChannel::GW002)));
}

TEST_F(KitFilesTest, FileNameDependsOnlyOnWhetherTheChannelIsGooglePlay) {
    const std::string other = "publisher_android_config.properties";
    const std::string play = "publisher_googleplay_config.properties";
    EXPECT_EQ(MVZLoadPropertiesConfig::FileName(AppChannel::GooglePlay), play);
    // These channels stand for the rest: whatever is not GooglePlay shares one file name.
    for (AppChannel channel :
         {AppChannel::None, AppChannel::GW002, AppChannel::AppStore_GB, AppChannel::AndroidRoot})
        EXPECT_EQ(MVZLoadPropertiesConfig::FileName(channel), other);
    auto pairs = MVZLoadPropertiesConfig::GetVelmorConfig(AppChannel::GooglePlay);
    // Fatal, because the first pair is read by index below.
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[0].Key, "app_name");
    EXPECT_EQ(pairs[0].ValueText(), "Brawlsand Play");
}

TEST_F(KitFilesTest, LoadSDKConfigFillsEveryFieldCaseInsensitively) {
    // Reads the properties file used for GW002 in this data folder and fills the static fields
    // from it.
    MVZLoadConfig::LoadSDKConfig();
    struct Field {
        const std::string& value;
        const char* expected;
    };
    using K = StaticStringsKey;
    // Each row refers to the static string itself. The splash row expects empty text. Values with
    // equals signs, such as "sample-app-key=v2", must arrive whole.
    const Field fields[] = {
        {K::appName, "Brawlsand Sample"},  // written as APP_NAME
        {K::packageName, "com.example.brawlsand"},
        {K::umAppKey, "um-0000-sample"},
        {K::channel, "GW002"},
        {K::gaKey, "ga-public-sample"},
        {K::gaSecretKey, "c2VjmQaaPVTvJ0KwsU=="},
        {K::tenjinApiKey, "TENJINSAMPLEKEY"},
        {K::admobId, "ca-app-pub-0000000000000000~0000000000"},
        {K::adAppId, "sample-app"},
        {K::adAppKey, "sample-app-key=v2"},
        {K::adInterstitialId, "inter-sample"},
        {K::adRewardId, "reward-sample"},
        {K::adSplashId, ""},
        // Both native keys occur; the one later in the pairs (key order) wins.
        {K::adNativeId, "native-template-sample"},
        {K::adBannerId, "banner-sample"},
        {K::adNativeBannerId, "native-banner-sample"},
        {K::adNativeSplashId, "native-splash-sample"},
        {K::vlqAge, "12"},
        {K::vlqTheme, "dark"},
        {K::vlqUrlPrivacy, "https://example.com/privacy?lang=en&v=2"},
        {K::vlqUrlAgreement, "https://example.com/terms"},
        {K::vlqUrlMoreGame, "https://example.com/more"},
    };
    for (const Field& field : fields) EXPECT_EQ(field.value, field.expected);
}

TEST_F(KitFilesTest, EitherNativeKeyFillsTheNativeField) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("brawlsand_kit_native_" + std::to_string(::getpid()));
    // The configuration is looked up in the "kit" subfolder of the data folder, so the file has to
    // be written there.
    std::filesystem::create_directories(folder / "kit");
    KitDataFolder::Set(folder);
    // One key is in lower case and the other in capitals, so the pass also covers matching without
    // regard to case.
    for (const char* key : {"ad_templete_natvie_id", "AD_RENDER_NATIVE_ID"}) {
        SCOPED_TRACE(key);
        StaticStringsKey::Clear();
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is loaded. Opening it truncates, so the second pass holds only the
        // second key.
        std::ofstream(folder / "kit" / MVZLoadPropertiesConfig::FileName(AppChannel::GW002))
            << key << "=n-" << key << "\n";
        MVZLoadConfig::LoadSDKConfig();
        EXPECT_EQ(StaticStringsKey::adNativeId, std::string("n-") + key);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(KitFilesTest, ParseNeverResetsAFieldWhoseKeyIsAbsent) {
    // Both fields get a marker first, because their keys do not occur in the Google Play file.
    StaticStringsKey::vlqTheme = "kept";
    StaticStringsKey::adSplashId = "kept";
    // The returned value is ignored: the lookup also parses the whole file into the static fields,
    // and that side effect is under test. The new appName proves that the parse took place.
    MVZLoadConfig::GetConfigByKey("app_name", AppChannel::GooglePlay);
    EXPECT_EQ(StaticStringsKey::appName, "Brawlsand Play");
    EXPECT_EQ(StaticStringsKey::vlqTheme, "kept");
    EXPECT_EQ(StaticStringsKey::adSplashId, "kept");
}

TEST_F(KitFilesTest, GetConfigByKeyMatchesTheExactKey) {
    struct Case {
        const char* key;
        AppChannel channel;
        const char* expected;
    };
    // Lookup respects case, unlike the filling of fields: the file holds APP_NAME, so "app_name"
    // gives empty text although appName would be filled from it. A missing key gives empty text
    // too, so a caller can't tell it from an empty value.
    const Case cases[] = {
        {"package_name", AppChannel::GW002, "com.example.brawlsand"},
        {"ad_appkey", AppChannel::GW002, "sample-app-key=v2"},
        {"APP_NAME", AppChannel::GW002, "Brawlsand Sample"},
        // Written in capitals, so the lower-case key is not found.
        {"app_name", AppChannel::GW002, ""},
        {"flag_without_value", AppChannel::GW002, ""},
        {"# not a comment", AppChannel::GW002, "kept as a key"},
        {"ga_key", AppChannel::GooglePlay, "play-key"},
        {"missing", AppChannel::GooglePlay, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(MVZLoadConfig::GetConfigByKey(c.key, c.channel), c.expected);
    }
}

TEST_F(KitFilesTest, ConfigurationValuesNeverReachTheLog) {
    engine::LogCapture capture;
    MVZLoadConfig::LoadSDKConfig();
    // Proves that the secrets were really loaded. Without it, their absence from the log would
    // pass even if no file had been read.
    ASSERT_EQ(StaticStringsKey::gaSecretKey, "c2VjmQaaPVTvJ0KwsU==");
    for (const char* secret : {"c2VjmQaaPVTvJ0KwsU==", "TENJINSAMPLEKEY", "um-0000-sample",
                               "sample-app-key=v2", "ga-public-sample"})
        EXPECT_FALSE(capture.Contains(secret)) << secret;
    // Key names may be logged, and this one shows that the load did write to the log being
    // searched.
    EXPECT_TRUE(capture.Contains("ga_secretkey"));
}

TEST_F(KitFilesTest, MissingPropertiesFileGivesNoPairsAndChangesNothing) {
    // Replaces the folder chosen in SetUp with one that does not exist.
    KitDataFolder::Set(std::string(BRAWLSAND_SOURCE_DIR) + "/tests/publisher/data/absent");
    StaticStringsKey::appName = "before";
    EXPECT_TRUE(MVZLoadPropertiesConfig::GetVelmorConfig(AppChannel::GW002).empty());
    EXPECT_EQ(MVZLoadConfig::GetConfigByKey("app_name", AppChannel::GW002), "");
    EXPECT_EQ(StaticStringsKey::appName, "before");
}

TEST_F(KitFilesTest, PropertiesNamesThatLeaveTheFolderAreRefused) {
    // The first name climbs out and comes back to a file that exists, so an empty result there
    // comes from the refusal and not from a missing file. Backslashes are refused as well as
    // slashes.
    for (const char* name :
         {"../kit/publisher_android_config.properties", "sub/file", "..", "a\\b"}) {
        SCOPED_TRACE(name);
        engine::LogCapture capture;
        EXPECT_TRUE(MVZLoadPropertiesConfig::GetAllFromProperties(name).empty());
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "refused"));
    }
}

TEST_F(KitFilesTest, PlistEntriesKeepTheirKindsAndDoublesBecomeFloats) {
    auto pairs = MVZLoadPlistConfig::GetVelmorConfig("config", "cn");
    std::map<std::string, engine::NativeValue> byKey;
    for (const PlayerPrefPair& pair : pairs) byKey[pair.Key] = pair.Value;
    // Checked before the lookups, because operator[] on a map inserts an empty value for a missing
    // key and would change the size.
    ASSERT_EQ(byKey.size(), 6u);
    EXPECT_EQ(byKey["app_name"], engine::NativeValue("Brawlsand CN"));
    // The comparison is with the float 0.1f, since a real number in the plist is narrowed from
    // double.
    EXPECT_EQ(byKey["ratio"], engine::NativeValue(0.1f));
    EXPECT_EQ(byKey["count"], engine::NativeValue(int32_t{42}));
    EXPECT_EQ(byKey["enabled"], engine::NativeValue(true));
    EXPECT_EQ(byKey["servers"], engine::NativeValue(engine::NativeArray{"a", "b"}));
    EXPECT_EQ(byKey["limits"].AsMap().at("max"), engine::NativeValue(int32_t{3}));
}

struct PlistFailureCase {
    const char* name;
    const char* configFile;
    const char* region;
    // Text that must occur in an error line, which tells a refused name from a file that was
    // looked for and not found.
    const char* logged;
};

TEST_F(KitFilesTest, BadPlistsGiveEmptyResultsWithALogLine) {
    // "cn/../cn" would lead back to the existing region, so the name itself has to be refused
    // before any file is opened. "..config" has no separator and is refused for its leading dots.
    // Broken files are logged under their own name.
    const PlistFailureCase cases[] = {
        {"missing file", "absent", "cn", "not found"},
        {"missing region", "config", "eu", "not found"},
        {"root is an array", "array_root", "cn", "array_root"},
        {"not a property list", "broken", "cn", "broken"},
        {"region with separator", "config", "cn/../cn", "refused"},
        {"region climbing out", "config", "..", "refused"},
        {"file with separator", "../kit/config", "cn", "refused"},
        {"file climbing out", "..config", "cn", "refused"},
    };
    for (const PlistFailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture capture;
        EXPECT_TRUE(MVZLoadPlistConfig::GetVelmorConfig(c.configFile, c.region).empty());
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, c.logged));
    }
}

TEST_F(KitFilesTest, FileToolsReadDataFilesByUrl) {
    std::string url = MVZFileTools::GetFileURL("sample.txt");
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(url.rfind("file://", 0), 0u);
    EXPECT_NE(url.find("/tests/publisher/data/sample.txt"), std::string::npos);
    EXPECT_EQ(MVZFileTools::VantorWebRequestFile("sample.txt"), "kit data file\nsecond line\n");
    EXPECT_EQ(MVZFileTools::VantorWebRequestFile("absent.txt"), "");
    engine::LogCapture capture;
    EXPECT_EQ(MVZFileTools::GetFileURL("../secret"), "");
    // This file exists inside the data folder, yet its name has a separator and reads as empty
    // text.
    EXPECT_EQ(MVZFileTools::VantorWebRequestFile("kit/publisher_android_config.properties"), "");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "refused"));
}

}  // namespace
}  // namespace publisher
