/*
 * Exercises SaveStore through its public calls, mostly on real files in temporary folders. Many
 * tests write, close the store by ending a scope and open the file again, so they check what
 * reached the disk and not just what the open store answers. Put, ReadsStoredValue and
 * ReadsDefault agree on one value and one default per Kind, which lets the type tests loop over
 * kinds. MakeStoreWithRows plants rows through plain SQLite that the setters would not write, and
 * LogCapture shows which calls warn.
 */
#include "engine/store/save_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <variant>

#include "engine/core/log.h"
#include "tests/engine/store/temp_folder.h"

namespace engine {
namespace {

using test_support::TempFolder;

// ASSERT_ macros work only in functions returning void, so a failed open is recorded with
// EXPECT_NE and the null pointer still goes to the caller.
std::unique_ptr<SaveStore> OpenOk(const std::filesystem::path& file) {
    std::string error;
    auto store = SaveStore::Open(file, &error);
    EXPECT_NE(store, nullptr) << error;
    return store;
}

// A fresh store holding rows written behind its back (as a hand-edited file would).
void MakeStoreWithRows(const std::filesystem::path& file, const char* insert) {
    // Opening and closing at once leaves a file with the store's own tables, and no SaveStore
    // connection is open while the rows go in.
    OpenOk(file).reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, insert, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Compares representations, since == treats 0.0f and -0.0f as equal and would let a lost sign
// pass.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Keys that would change the statement if they were pasted into SQL, and keys outside ASCII.
const std::vector<std::string> kAwkwardKeys = {
    "plain",
    "",
    "it's",
    "\"quoted\"",
    "'; DROP TABLE entries; --",
    "x' OR '1'='1",
    "Robert'); DELETE FROM entries WHERE ('1'='1",
    "%",
    "_",
    "ключ",
    "钥匙🔑",
    std::string("nul\0inside", 10),
};

TEST(SaveStore, AwkwardKeysAreStoredVerbatim) {
    TempFolder folder;
    {
        // The scope closes this store, so the checks below read the keys from the file.
        auto store = OpenOk(folder / "save.sqlite");
        for (size_t i = 0; i < kAwkwardKeys.size(); ++i)
            ASSERT_TRUE(
                store->SetString(kAwkwardKeys[i], Str("value ", i, " of ", kAwkwardKeys[i])));
    }
    // Among the near misses below, "nul" is what would remain of the last key if it were cut at
    // its zero byte.
    auto store = OpenOk(folder / "save.sqlite");
    for (size_t i = 0; i < kAwkwardKeys.size(); ++i) {
        SCOPED_TRACE(kAwkwardKeys[i]);
        EXPECT_TRUE(store->HasKey(kAwkwardKeys[i]));
        // The index in the value shows mixed-up rows: the key "%" must give "value 7 of %", and no
        // other key has that text.
        EXPECT_EQ(store->GetString(kAwkwardKeys[i]), Str("value ", i, " of ", kAwkwardKeys[i]));
    }
    // Near misses of stored keys are other keys.
    for (std::string_view other : {"nul", "IT'S", "plain ", "x", "%%"})
        EXPECT_FALSE(store->HasKey(other));
    // In a LIKE pattern % stands for any text and _ for any one character. As a key, "%" must take
    // just its own row with it.
    ASSERT_TRUE(store->DeleteKey("%"));
    EXPECT_FALSE(store->HasKey("%"));
    EXPECT_TRUE(store->HasKey("_"));
    EXPECT_TRUE(store->HasKey("plain"));
}

using Stored = std::variant<int, float, std::string, nlohmann::json>;

// Values at the edges of each type. The f suffixes and the std::string wrappers settle which
// alternative the variant holds, and with it which setter the test calls. Strings with a zero byte
// are given their length, because a bare literal would end at that byte.
const std::vector<std::pair<std::string, Stored>> kValues = {
    {"int min", std::numeric_limits<int>::min()},
    {"int max", std::numeric_limits<int>::max()},
    {"int zero", 0},
    {"int minus one", -1},
    {"float tenth", 0.1f},
    {"float huge", -1e30f},
    {"float denormal", std::numeric_limits<float>::denorm_min()},
    {"float infinity", std::numeric_limits<float>::infinity()},
    {"float negative zero", -0.0f},
    {"string empty", std::string()},
    {"string cn", std::string("胜利！敌人全部被消灭")},
    {"string nul", std::string("a\0b", 3)},
    {"string long", std::string(200000, 'x') + "终"},
    {"object user data", nlohmann::json{{"setData", {{"audioOn", false}, {"shakeOn", true}}},
                                        {"fightCount", 7},
                                        {"passLevelIndex", -1},
                                        {"name", "战士 \"one\""},
                                        {"list", {1, 2.5, nullptr, "x"}}}},
    {"object empty", nlohmann::json::object()},
    {"object array", nlohmann::json::array({1, 2, 3})},
    {"object text", nlohmann::json("just text")},
};

// Writes the whole table through one store and reads it through another; the second must find each
// value unchanged and have nothing to warn about.
TEST(SaveStore, ValuesOfEveryTypeSurviveCloseAndReopen) {
    TempFolder folder;
    {
        auto store = OpenOk(folder / "save.sqlite");
        for (const auto& [key, value] : kValues) {
            bool ok = false;
            // get_if returns null for an alternative that is not held, so one of the four setters
            // runs for each row and `ok` is that setter's result.
            if (auto* i = std::get_if<int>(&value)) ok = store->SetInt(key, *i);
            if (auto* f = std::get_if<float>(&value)) ok = store->SetFloat(key, *f);
            if (auto* s = std::get_if<std::string>(&value)) ok = store->SetString(key, *s);
            if (auto* o = std::get_if<nlohmann::json>(&value)) ok = store->SetObject(key, *o);
            ASSERT_TRUE(ok) << key;
        }
    }
    // Started after the writes, so it covers the second open and the reads.
    LogCapture log;
    auto store = OpenOk(folder / "save.sqlite");
    for (const auto& [key, value] : kValues) {
        SCOPED_TRACE(key);
        if (auto* i = std::get_if<int>(&value)) {
            // The defaults passed here and below (12345, 9.f and "none") occur nowhere in kValues,
            // so a read that falls back cannot pass as a success.
            EXPECT_EQ(store->GetInt(key, 12345), *i);
        } else if (auto* f = std::get_if<float>(&value)) {
            EXPECT_TRUE(SameBits(store->GetFloat(key, 9.f), *f));
        } else if (auto* s = std::get_if<std::string>(&value)) {
            EXPECT_EQ(store->GetString(key, "none"), *s);
        } else {
            // GetObject returns an optional; an empty one is unequal to any json, so a missing
            // object fails here too.
            EXPECT_EQ(store->GetObject(key), std::get<nlohmann::json>(value));
        }
    }
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
}

// NaN has a test of its own because it is unequal to itself, and because SQLite stores a NaN bound
// as a double as NULL, unlike other floats.
TEST(SaveStore, NotANumberRoundTrips) {
    TempFolder folder;
    // The temporary store closes at the end of the statement, so the next line reads the value
    // from the file.
    OpenOk(folder / "save.sqlite")->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(OpenOk(folder / "save.sqlite")->GetFloat("nan", 1.0f)));
}

// The enumerators are also cast to int to build key names in the mismatch test.
enum class Kind { Int, Float, String, Object };

// The values must stay in step with ReadsStoredValue and differ from the defaults in ReadsDefault:
// 5 against -7, "five" against "default". 5.5f has an exact binary form, so it can be compared
// with ==.
void Put(SaveStore& store, Kind kind, const std::string& key) {
    switch (kind) {
        case Kind::Int:
            store.SetInt(key, 5);
            break;
        case Kind::Float:
            store.SetFloat(key, 5.5f);
            break;
        case Kind::String:
            store.SetString(key, "five");
            break;
        case Kind::Object:
            store.SetObject(key, {{"five", 5}});
            break;
    }
}

// Reads `key` as `kind`; true when the read gave the value Put stored rather than the default.
bool ReadsStoredValue(SaveStore& store, Kind kind, const std::string& key) {
    switch (kind) {
        case Kind::Int:
            return store.GetInt(key, -7) == 5;
        case Kind::Float:
            return store.GetFloat(key, -7.f) == 5.5f;
        case Kind::String:
            return store.GetString(key, "default") == "five";
        case Kind::Object:
            return store.GetObject(key) == nlohmann::json{{"five", 5}};
    }
    // Each enumerator returns inside the switch; this line gives the function a result for any
    // other value.
    return false;
}

// Asks with a known default and expects just that back. GetObject takes no default, so for objects
// an empty optional plays that part.
bool ReadsDefault(SaveStore& store, Kind kind, const std::string& key) {
    switch (kind) {
        case Kind::Int:
            return store.GetInt(key, -7) == -7;
        case Kind::Float:
            return store.GetFloat(key, -7.f) == -7.f;
        case Kind::String:
            return store.GetString(key, "default") == "default";
        case Kind::Object:
            return !store.GetObject(key).has_value();
    }
    return false;
}

// Four kinds give twelve pairs of different types, each with its own key: an int read as a string
// uses "key 0 read as 2". Int and float are no exception, so a number is not converted on reading
// either.
TEST(SaveStore, ReadingAnotherTypeGivesTheDefaultAndWarns) {
    const Kind kinds[] = {Kind::Int, Kind::Float, Kind::String, Kind::Object};
    TempFolder folder;
    auto store = OpenOk(folder / "save.sqlite");
    for (Kind stored : kinds) {
        for (Kind read : kinds) {
            if (stored == read) continue;
            const std::string key = Str("key ", int(stored), " read as ", int(read));
            SCOPED_TRACE(key);
            Put(*store, stored, key);
            // Begins after Put, so the one warning expected comes from the mismatched read.
            LogCapture log;
            EXPECT_TRUE(ReadsDefault(*store, read, key));
            EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
            EXPECT_TRUE(log.Contains(LogLevel::Warning, key));
            // The failed read must leave the row as it was, still readable as its own type.
            EXPECT_TRUE(ReadsStoredValue(*store, stored, key));
        }
    }
}

// A key has one value whatever its type: after the int is written, the object must be gone and not
// kept beside it.
TEST(SaveStore, AWriteReplacesAValueOfAnotherType) {
    TempFolder folder;
    auto store = OpenOk(folder / "save.sqlite");
    store->SetObject("k", {{"a", 1}});
    store->SetInt("k", 3);
    EXPECT_EQ(store->GetInt("k"), 3);
    EXPECT_FALSE(store->GetObject("k"));
}

// Unlike a value of the wrong type, an absent key is ordinary: the default comes back and no
// record of any level is logged.
TEST(SaveStore, MissingKeysGiveTheDefaultSilently) {
    TempFolder folder;
    auto store = OpenOk(folder / "save.sqlite");
    LogCapture log;
    for (Kind kind : {Kind::Int, Kind::Float, Kind::String, Kind::Object})
        EXPECT_TRUE(ReadsDefault(*store, kind, "missing"));
    EXPECT_FALSE(store->HasKey("missing"));
    EXPECT_TRUE(log.Records().empty());
}

TEST(SaveStore, DeleteKeyAndDeleteAllLast) {
    TempFolder folder;
    const auto file = folder / "save.sqlite";
    {
        auto store = OpenOk(file);
        store->SetInt("a", 1);
        store->SetString("b", "two");
        store->SetObject("c", {{"three", 3}});
        EXPECT_TRUE(store->DeleteKey("b"));
        // Deleting a key that is not there counts as success, so callers need not ask HasKey
        // first.
        EXPECT_TRUE(store->DeleteKey("never written"));
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_EQ(store->GetString("b", "gone"), "gone");
    }
    {
        // Opened again to see that the deletion lasted and that the other two keys were not
        // touched.
        auto store = OpenOk(file);
        EXPECT_EQ(store->GetInt("a"), 1);
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_TRUE(store->HasKey("c"));
        EXPECT_TRUE(store->DeleteAll());
        EXPECT_FALSE(store->HasKey("a"));
    }
    auto store = OpenOk(file);
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("c"));
    // DeleteAll empties the store but leaves it usable, so writing works again straight after it.
    store->SetInt("a", 4);
    EXPECT_EQ(store->GetInt("a"), 4);
}

TEST(SaveStore, FlushLeavesEverythingInTheMainFile) {
    TempFolder folder;
    auto store = OpenOk(folder / "save.sqlite");
    store->SetObject("user", {{"fightCount", 3}});
    // The store stays open during the copy. Without the flush, the write could still be in the
    // "-wal" file alone, which is not copied.
    ASSERT_TRUE(store->Flush());
    // Only the main file is copied: it must hold the write on its own.
    std::filesystem::create_directory(folder / "copy");
    // The copy goes into a folder of its own, where no journal of the original lies beside it.
    std::filesystem::copy_file(folder / "save.sqlite", folder / "copy" / "save.sqlite");
    EXPECT_EQ(OpenOk(folder / "copy" / "save.sqlite")->GetObject("user"),
              (nlohmann::json{{"fightCount", 3}}));
}

TEST(SaveStore, CurrentStoreIsClearedWhenItCloses) {
    TempFolder folder;
    auto store = OpenOk(folder / "save.sqlite");
    // Current is a plain pointer and ownership stays with `store`. Closing the store must
    // therefore clear it, or Current would point at a destroyed object.
    SaveStore::SetCurrent(store.get());
    EXPECT_EQ(SaveStore::Current(), store.get());
    SaveStore::Current()->SetInt("x", 1);
    EXPECT_EQ(store->GetInt("x"), 1);
    store.reset();
    EXPECT_EQ(SaveStore::Current(), nullptr);
}

TEST(SaveStore, InMemoryStoreKeepsValuesWhileOpen) {
    auto store = SaveStore::OpenInMemory();
    ASSERT_NE(store, nullptr);
    store->SetString("k", "v");
    EXPECT_EQ(store->GetString("k"), "v");
    // A store in memory has no file, which File reports as an empty path.
    EXPECT_TRUE(store->File().empty());
}

// The byte 0xFF occurs nowhere in valid UTF-8. The write must still succeed, with that byte turned
// into U+FFFD (EF BF BD) and the "ok" before it kept.
TEST(SaveStore, ObjectTextThatIsNotUtf8IsStoredWithReplacements) {
    TempFolder folder;
    auto store = OpenOk(folder / "save.sqlite");
    LogCapture log;
    EXPECT_TRUE(store->SetObject("bad", {{"name", std::string("ok\xff")}}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not UTF-8"));
    EXPECT_EQ(store->GetObject("bad"), (nlohmann::json{{"name", "ok\xEF\xBF\xBD"}}));
}

// Rows written behind the store's back (a hand-edited file) are reported, never trusted.
TEST(SaveStore, DamagedValuesGiveTheDefault) {
    TempFolder folder;
    const auto file = folder / "save.sqlite";
    // Each row names a type that its value does not fit: text as int, a number above 2147483647,
    // JSON that breaks off, a number as string and text as float.
    MakeStoreWithRows(file,
                      "INSERT INTO entries VALUES ('i', 'int', 'seven'),"
                      " ('big', 'int', 9999999999), ('o', 'object', '{\"a\":'),"
                      " ('s', 'string', 12), ('f', 'float', 'x')");
    auto store = OpenOk(file);
    LogCapture log;
    EXPECT_EQ(store->GetInt("i", 3), 3);
    EXPECT_EQ(store->GetInt("big", 3), 3);
    EXPECT_FALSE(store->GetObject("o"));
    EXPECT_EQ(store->GetString("s", "d"), "d");
    EXPECT_EQ(store->GetFloat("f", 2.f), 2.f);
    // Five bad reads, five records. The sum leaves open whether a given one is a warning or an
    // error.
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 5u);
}

// Keeps the nine permission bits and the setuid, setgid and sticky bits, and drops the file type.
// A failed stat gives 0, so a file that is absent does not compare equal to 0600.
unsigned Mode(const std::filesystem::path& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Adds to the end of the whole name, the way SQLite names its companions: save.sqlite gives
// save.sqlite-wal.
std::filesystem::path Beside(const std::filesystem::path& file, const char* suffix) {
    return std::filesystem::path(file.string() + suffix);
}

TEST(SaveStore, ANewStoreItsJournalsAndItsNewFolderAreTheOwnersOnly) {
    TempFolder folder;
    // The "saves" folder does not exist yet, so Open has to create it and its mode can be checked
    // as well.
    const auto file = folder / "saves" / "save.sqlite";
    auto store = OpenOk(file);
    ASSERT_TRUE(store->SetInt("k", 1));
    EXPECT_EQ(Mode(folder / "saves"), 0700u);
    EXPECT_EQ(Mode(file), 0600u);
    // Written while the store is open: the journal and its index hold saves too.
    for (const char* journal : {"-wal", "-shm"}) {
        // Checked first, so that an absent journal is reported as such and not as a wrong mode.
        ASSERT_TRUE(std::filesystem::exists(Beside(file, journal))) << journal;
        EXPECT_EQ(Mode(Beside(file, journal)), 0600u) << journal;
    }
}

TEST(SaveStore, AStoreFoundReadableByOthersIsTightenedAndItsFolderKept) {
    TempFolder folder;
    const auto file = folder / "save.sqlite";
    // Sets a known mode, so the check below does not depend on the umask or on how the temporary
    // folder was made.
    chmod(folder.Path().c_str(), 0755);
    struct Case {
        unsigned mode;
        unsigned after;
    };
    // `after` is `mode` without the bits for group and others: 0640 becomes 0600. Nothing is added
    // for the owner either, so 0400 stays 0400.
    for (const Case& c : {Case{0644, 0600}, Case{0666, 0600}, Case{0640, 0600}, Case{0600, 0600},
                          Case{0400, 0400}}) {
        SCOPED_TRACE(::testing::Message() << "mode " << std::oct << c.mode);
        OpenOk(file)->SetInt("k", 7);
        ASSERT_EQ(chmod(file.c_str(), c.mode), 0);
        // A journal left by a crash, from a time when the store was readable by others.
        test_support::WriteBytes(Beside(file, "-journal"), "");
        // Set explicitly, because the umask may already have narrowed the mode of the new file.
        ASSERT_EQ(chmod(Beside(file, "-journal").c_str(), 0644), 0);
        auto store = OpenOk(file);
        EXPECT_EQ(store->GetInt("k"), 7);
        EXPECT_EQ(Mode(file), c.after);
        // Only the bits for group and others matter here. Mode gives 0 for a missing file, so a
        // journal that the open removed passes too.
        EXPECT_EQ(Mode(Beside(file, "-journal")) & 077, 0u);
        EXPECT_EQ(Mode(folder.Path()), 0755u) << "a folder found keeps its mode";
        store.reset();
        // Gives the owner write access back after the 0400 case and clears the journal, so the
        // next round starts from a writable store.
        chmod(file.c_str(), 0600);
        std::filesystem::remove(Beside(file, "-journal"));
    }
}

TEST(SaveStore, IncrementCountsFromWhatGetIntReadsAndStopsAtTheLargestInt) {
    TempFolder folder;
    const auto file = folder / "save.sqlite";
    // Planted directly, because SetInt could not write a value beyond int or text marked as int.
    MakeStoreWithRows(file,
                      "INSERT INTO entries VALUES ('zero', 'int', 0), ('negative', 'int', -3),"
                      " ('min', 'int', -2147483648), ('below max', 'int', 2147483646),"
                      " ('max', 'int', 2147483647), ('beyond int', 'int', 9999999999),"
                      " ('text int', 'int', 'seven'), ('a string', 'string', 'five')");
    struct Case {
        const char* key;
        // What Increment must return and also what a later GetInt must read.
        int after;
    };
    const Case cases[] = {
        {"absent", 1},
        {"zero", 1},
        {"negative", -2},
        {"min", std::numeric_limits<int>::min() + 1},
        {"below max", std::numeric_limits<int>::max()},
        {"max", std::numeric_limits<int>::max()},
        // What GetInt cannot read counts from 0, as GetInt(key, 0) + 1 written back would.
        {"beyond int", 1},
        {"text int", 1},
        {"a string", 1},
    };
    auto store = OpenOk(file);
    // "negative" goes from -3 to -2, "below max" from 2147483646 to 2147483647, and "max" stays
    // there instead of wrapping round to a negative number.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store->Increment(c.key), c.after);
    }
    // The new store is opened before the assignment destroys the old one, so for a moment two
    // connections share the file.
    store = OpenOk(file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // 12345 is no expected result, so a key whose increment was not saved shows up. "a string"
        // must now read as an int.
        EXPECT_EQ(store->GetInt(c.key, 12345), c.after);
    }
    EXPECT_EQ(store->Increment("max"), std::numeric_limits<int>::max());
    auto memory = SaveStore::OpenInMemory();
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(memory->Increment("k"), 1);
    EXPECT_EQ(memory->Increment("k"), 2);
}

}  // namespace
}  // namespace engine
