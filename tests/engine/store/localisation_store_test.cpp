/*
 * Tests a store that maps terms to texts for several languages, one of them current. Documents
 * enter as text, bytes or a folder of files; loading the first one sets the current language, and
 * SetLanguage changes it and calls the listeners. A rejected document must leave the loaded ones
 * as they were, and its failure is both returned and logged.
 */
#include "engine/store/localisation_store.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "tests/engine/store/temp_folder.h"

namespace engine {
namespace {

using test_support::TempFolder;
using test_support::WriteBytes;

const char* kEnglish = R"({"language": "EN", "terms": {"Win": "Victory", "Lang": "English"}})";
const char* kChinese = R"({"language": "CN", "terms": {"Win": "胜利", "Lang": "中文"}})";

// Leaves EN current, as it is loaded first. A failed ASSERT here ends only this helper, not the
// test that called it.
void LoadBoth(LocalisationStore& store) {
    ASSERT_TRUE(store.LoadDocument("en", std::string_view(kEnglish)));
    ASSERT_TRUE(store.LoadDocument("cn", std::string_view(kChinese)));
}

TEST(LocalisationStore, SwitchingLanguageChangesTextsAndTellsListeners) {
    LocalisationStore store;
    std::vector<std::string> heard;
    store.AddLanguageListener([&](const std::string& language) { heard.push_back(language); });
    ASSERT_TRUE(store.LoadDocument("en", std::string_view(kEnglish)));
    ASSERT_TRUE(store.LoadDocument("cn", std::string_view(kChinese)));
    // The first language loaded is current until one is chosen.
    EXPECT_EQ(store.CurrentLanguage(), "EN");
    EXPECT_EQ(store.Get("Win"), "Victory");

    EXPECT_TRUE(store.SetLanguage("CN"));
    EXPECT_EQ(store.CurrentLanguage(), "CN");
    EXPECT_EQ(store.Get("Win"), "胜利");
    EXPECT_TRUE(store.SetLanguage("CN"));  // no change, no event
    // EN comes from the first load, which made it current; loading CN told nobody, and the
    // repeated SetLanguage added nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"EN", "CN"}));
    EXPECT_EQ(store.Languages(), (std::vector<std::string>{"CN", "EN"}));
}

TEST(LocalisationStore, AnUnknownLanguageIsRefused) {
    LocalisationStore store;
    LoadBoth(store);
    int events = 0;
    // Added after LoadBoth, so the event for EN becoming current is not counted.
    store.AddLanguageListener([&](const std::string&) { ++events; });
    LogCapture log;
    EXPECT_FALSE(store.SetLanguage("FR"));
    // Codes are case-sensitive, and "en" is merely the name the document was loaded under.
    EXPECT_FALSE(store.SetLanguage("en"));
    EXPECT_EQ(store.CurrentLanguage(), "EN");
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "FR"));
}

TEST(LocalisationStore, ListenersMayRemoveThemselvesWhileCalled) {
    LocalisationStore store;
    LoadBoth(store);
    std::vector<std::string> calls;
    // Declared before the lambda, which reads it by reference: the id is known only once
    // AddLanguageListener has returned.
    LocalisationStore::ListenerId first = 0;
    first = store.AddLanguageListener([&](const std::string& language) {
        calls.push_back("first " + language);
        store.RemoveLanguageListener(first);
    });
    store.AddLanguageListener(
        [&](const std::string& language) { calls.push_back("second " + language); });
    // The first listener removes itself during this call; the second must still be reached in the
    // same round, and alone in the next.
    store.SetLanguage("CN");
    store.SetLanguage("EN");
    EXPECT_EQ(calls, (std::vector<std::string>{"first CN", "second CN", "second EN"}));
}

TEST(LocalisationStore, AMissingTermIsReportedOncePerLanguageAndYieldsNothing) {
    LocalisationStore store;
    LoadBoth(store);
    LogCapture log;
    EXPECT_EQ(store.Get("Nope"), "");
    EXPECT_EQ(store.Get("Nope"), "");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Nope\" in EN"));
    store.SetLanguage("CN");
    EXPECT_EQ(store.Get("Nope"), "");
    // One warning for each pair of term and language: the repeat in EN added none, the first try
    // in CN one.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Nope\" in CN"));
    // Find is the quiet lookup: an absent term gives an empty result and no warning.
    EXPECT_FALSE(store.Find("Nope"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST(LocalisationStore, NoLanguageLoadedYieldsNothing) {
    LocalisationStore store;
    LogCapture log;
    EXPECT_EQ(store.Get("Win"), "");
    EXPECT_EQ(store.CurrentLanguage(), "");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST(LocalisationStore, AMalformedDocumentIsRejectedAndLosesNothing) {
    struct Case {
        const char* name;
        const char* text;
        const char* reason;
    };
    // The last column is a part of the expected message. Most cases name EN, which is loaded
    // already, so a document applied in part before its rejection would show in the checks on EN.
    // The byte 0xff never occurs in UTF-8, and 1e999 is beyond the largest double, about 1.8e308.
    const Case cases[] = {
        {"not json", R"({"language": "EN", "terms": {)", "parse error"},
        {"empty", "", "parse error"},
        {"array", R"(["EN"])", "not a JSON object"},
        {"no language", R"({"terms": {}})", "\"language\""},
        {"bad code", R"({"language": "../en", "terms": {}})", "not a code"},
        {"no terms", R"({"language": "EN"})", "\"terms\""},
        {"number text", R"({"language": "EN", "terms": {"Win": 3}})", "term \"Win\""},
        {"empty key", R"({"language": "EN", "terms": {"": "x"}})", "empty term key"},
        {"unknown field", R"({"language": "EN", "terms": {}, "extra": 1})", "\"extra\""},
        {"bad utf8", "{\"language\": \"EN\", \"terms\": {\"Win\": \"\xff\"}}", "parse error"},
        {"number beyond double", R"({"language": "EN", "terms": {"Win": 1e999}})",
         "number overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalisationStore store;
        LoadBoth(store);
        // EN is current after LoadBoth, so only with CN chosen would a rejected document that
        // resets the language be noticed.
        store.SetLanguage("CN");
        LogCapture log;
        std::string error;
        EXPECT_FALSE(store.LoadDocument(Str("doc-", c.name), std::string_view(c.text), &error));
        EXPECT_NE(error.find(Str("doc-", c.name)), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_TRUE(log.Contains(LogLevel::Error, error));
        EXPECT_EQ(store.CurrentLanguage(), "CN");
        EXPECT_EQ(store.Get("Win"), "胜利");
        store.SetLanguage("EN");
        EXPECT_EQ(store.Get("Win"), "Victory");
    }
}

TEST(LocalisationStore, ReloadingALanguageReplacesItsTerms) {
    LocalisationStore store;
    LoadBoth(store);
    ASSERT_TRUE(store.LoadDocument(
        "en2", std::string_view(R"({"language": "EN", "terms": {"New": "n"}})")));
    EXPECT_EQ(store.Get("New"), "n");
    // Terms are replaced as a whole, by the document's language and not its name: Win is gone
    // though en2 does not mention it.
    EXPECT_FALSE(store.Find("Win"));
}

TEST(LocalisationStore, ChineseTextRoundTripsFromBytesAndFiles) {
    const std::string text = "胜利！敌人全部被消灭 🎉";
    // The three bytes in front are the UTF-8 byte order mark, which the store has to skip. dump
    // writes the text as UTF-8, not as escapes.
    const std::string document =
        "\xEF\xBB\xBF" + nlohmann::json{{"language", "CN"}, {"terms", {{"Win", text}}}}.dump();
    LocalisationStore fromBytes;
    const std::vector<std::uint8_t> bytes(document.begin(), document.end());
    ASSERT_TRUE(fromBytes.LoadDocument("cn bytes", std::span<const std::uint8_t>(bytes)));
    EXPECT_EQ(fromBytes.Get("Win"), text);

    TempFolder folder;
    WriteBytes(folder / "cn.json", document);
    LocalisationStore fromFolder;
    ASSERT_TRUE(fromFolder.LoadFolder(folder.Path()));
    EXPECT_EQ(fromFolder.Get("Win"), text);
}

TEST(LocalisationStore, AFolderKeepsItsGoodDocuments) {
    TempFolder folder;
    WriteBytes(folder / "cn.json", kChinese);
    WriteBytes(folder / "en.json", kEnglish);
    // Cut off, so it fails to parse. LoadFolder reports it by its path and returns false, yet
    // keeps the other two documents.
    WriteBytes(folder / "fr.json", R"({"language": "FR", "terms": [)");
    WriteBytes(folder / "notes.txt", "not a document");
    LocalisationStore store;
    LogCapture log;
    std::string error;
    EXPECT_FALSE(store.LoadFolder(folder.Path(), &error));
    EXPECT_NE(error.find((folder / "fr.json").string()), std::string::npos) << error;
    EXPECT_EQ(store.Languages(), (std::vector<std::string>{"CN", "EN"}));
    EXPECT_EQ(store.CurrentLanguage(), "CN");  // first in name order

    EXPECT_FALSE(LocalisationStore().LoadFolder(folder / "missing", &error));
    EXPECT_NE(error.find("missing"), std::string::npos);
}

TEST(LocalisationStore, ShippedLanguagesLoad) {
    const std::filesystem::path folder =
        std::filesystem::path(BRAWLSAND_SOURCE_DIR) / "assets/lang";
    // A source tree without the folder skips the test; once it exists, a single bad document fails
    // it.
    if (!std::filesystem::exists(folder)) GTEST_SKIP() << "no assets/lang yet";
    LocalisationStore store;
    std::string error;
    EXPECT_TRUE(store.LoadFolder(folder, &error)) << error;
}

TEST(LocalisationStore, CurrentStoreIsClearedWhenItGoes) {
    auto store = std::make_unique<LocalisationStore>();
    // The store is held as a plain pointer and not owned, so its destructor has to withdraw it or
    // Current would dangle.
    LocalisationStore::SetCurrent(store.get());
    EXPECT_EQ(LocalisationStore::Current(), store.get());
    store.reset();
    EXPECT_EQ(LocalisationStore::Current(), nullptr);
}

}  // namespace
}  // namespace engine
