/*
 * Opens files that SaveStore cannot use as a store and checks what becomes of them. A table of
 * damage cases supplies the bytes: random or plain text, a real store with bytes cut or changed,
 * or SQLite files that SaveStore did not make. One test writes each of these into a new folder,
 * opens it and looks for the same bytes under a moved-aside name. The other tests cover an empty
 * file, repeated damage, a journal left beside the store, and failures that must leave the path as
 * it was.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>

#include "engine/core/log.h"
#include "engine/store/save_store.h"
#include "tests/engine/store/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

// Gives one entry for each store that was moved aside, in name order.
std::vector<fs::path> MovedAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // A journal moved along with its store shares the prefix and ends in "-wal"; counting it
        // would make one damaged store look like two.
        if (name.starts_with("save.sqlite.corrupt-") && !name.ends_with("-wal"))
            found.push_back(entry.path());
    }
    // directory_iterator promises no order, so the sort makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

// The same size and seed give the same bytes on each call, because the standard fixes the sequence
// of mt19937. RepeatedDamageKeepsEveryCopy relies on this to rebuild the contents it expects.
std::string RandomBytes(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

// A real store of several pages, closed, as bytes.
std::string RealStore(const fs::path& folder) {
    const fs::path file = folder / "source.sqlite";
    {
        // The block closes the store before the file is read: rows still in the write-ahead
        // journal would be missing from the bytes. 300 values of 100 characters make at least
        // 30000 bytes, so the offsets damaged in the table below all lie inside the file.
        auto store = SaveStore::Open(file);
        for (int i = 0; i < 300; ++i)
            store->SetString(Str("key", i), std::string(100, 'a' + i % 26));
    }
    return ReadBytes(file);
}

// Builds a database with plain SQLite calls, so it holds what `sql` creates and nothing SaveStore
// would add.
std::string SqliteFile(const fs::path& folder, const char* sql) {
    const fs::path file = folder / "source.sqlite";
    fs::remove(file);
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return ReadBytes(file);
}

// The bytes come from a function, so a case that needs a real database builds it while the test
// runs, in a scratch folder apart from the one under test.
struct DamageCase {
    const char* name;
    std::function<std::string(const fs::path& scratch)> bytes;
};

const DamageCase kDamage[] = {
    {"random bytes", [](const fs::path&) { return RandomBytes(8192, 7); }},
    {"short text", [](const fs::path&) { return std::string("this is not a save store\n"); }},
    {"truncated database",
     [](const fs::path& scratch) {
         std::string bytes = RealStore(scratch);
         // The first half keeps the header, which still describes the whole database. The extra
         // 100 bytes end the file inside a page: 40960 bytes, for example, would be cut to 20580,
         // which is 100 past a 4096-byte boundary.
         return bytes.substr(0, bytes.size() / 2 + 100);
     }},
    {"damaged page",
     [](const fs::path& scratch) {
         std::string bytes = RealStore(scratch);
         // With 4096-byte pages this is the start of page 2, so that page loses its b-tree header
         // while page 1, with the file header and the schema, stays readable.
         for (size_t i = 4096; i < 4096 + 64; ++i) bytes[i] = '\xA5';
         return bytes;
     }},
    {"header asking for a newer writer",
     [](const fs::path& scratch) {
         std::string bytes = RealStore(scratch);
         bytes[18] = '\xDE';  // file format write version: SQLite then opens it read-only
         return bytes;
     }},
    {"unsupported schema format",
     [](const fs::path& scratch) {
         std::string bytes = RealStore(scratch);
         // The field is big-endian, so changing its last byte is enough to turn a small number
         // into 9.
         bytes[47] = 9;  // schema format number (bytes 44-47): SQLite knows 1 to 4
         return bytes;
     }},
    {"record claiming gigabytes",
     [](const fs::path& scratch) {
         std::string bytes = SqliteFile(
             scratch,
             "PRAGMA page_size = 512; CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, type "
             "TEXT NOT NULL, value) WITHOUT ROWID");
         // The schema row's payload size, at the first cell of page 1: SQLite answers "out of
         // memory" rather than "malformed" for this one.
         const size_t cell = size_t(uint8_t(bytes[108])) << 8 | uint8_t(bytes[109]);
         // Bytes 108 and 109 are the first cell pointer, behind the 100-byte file header and the
         // 8-byte header of a leaf page. Nine 0xFF bytes form the longest varint SQLite reads,
         // with all its bits set. Replacing nine bytes by nine keeps every later offset in place.
         bytes.replace(cell, 9, 9, '\xFF');
         return bytes;
     }},
    {"foreign schema",
     [](const fs::path& scratch) {
         // A healthy database of some other program: SQLite reads it without complaint, so the
         // schema is what has to give it away.
         return SqliteFile(scratch,
                           "CREATE TABLE players(id INTEGER PRIMARY KEY, name TEXT);"
                           "INSERT INTO players(name) VALUES ('someone')");
     }},
    {"same table without our marks",
     [](const fs::path& scratch) {
         // Here the table fits as well, so finding `entries` is not enough for a file to be taken
         // as a store.
         return SqliteFile(scratch,
                           "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT "
                           "NULL, value) WITHOUT ROWID");
     }},
};

// Runs each damage case through two opens: the first must set the file aside and start afresh, the
// second must find an ordinary store.
TEST(SaveStoreRecovery, ADamagedFileIsMovedAsideAndAFreshStoreWorks) {
    for (const DamageCase& damage : kDamage) {
        SCOPED_TRACE(damage.name);
        TempFolder folder;
        TempFolder scratch;
        const fs::path file = folder / "save.sqlite";
        const std::string original = damage.bytes(scratch.Path());
        WriteBytes(file, original);
        {
            // The block ends the first capture and closes the store, so the second open below
            // reads from disk and its errors are counted from zero.
            LogCapture log;
            std::string error;
            auto store = SaveStore::Open(file, &error);
            ASSERT_NE(store, nullptr) << error;
            EXPECT_EQ(log.Count(LogLevel::Error), 1u);
            EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));
            EXPECT_TRUE(log.Contains(LogLevel::Error, "moved it to"));
            // RealStore writes "key1", so finding it here would mean that rows of the damaged file
            // had come through into the fresh one.
            EXPECT_FALSE(store->HasKey("key1"));
            ASSERT_TRUE(store->SetInt("fresh", 1));
        }
        const auto aside = MovedAside(folder.Path());
        ASSERT_EQ(aside.size(), 1u);
        // Comparing inside EXPECT_TRUE keeps kilobytes of binary data out of the failure message,
        // which EXPECT_EQ would print.
        EXPECT_TRUE(ReadBytes(aside[0]) == original) << "the moved-aside file changed";
        LogCapture log;
        EXPECT_EQ(SaveStore::Open(file)->GetInt("fresh"), 1);
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        EXPECT_EQ(MovedAside(folder.Path()).size(), 1u);
    }
}

// SQLite takes a file of zero length for a new database, so this is no damage: no error is logged
// and nothing is moved.
TEST(SaveStoreRecovery, AnEmptyFileBecomesAStoreInPlace) {
    TempFolder folder;
    WriteBytes(folder / "save.sqlite", "");
    LogCapture log;
    auto store = SaveStore::Open(folder / "save.sqlite");
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->SetInt("k", 2));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_TRUE(MovedAside(folder.Path()).empty());
}

TEST(SaveStoreRecovery, RepeatedDamageKeepsEveryCopy) {
    TempFolder folder;
    for (unsigned round = 0; round < 3; ++round) {
        WriteBytes(folder / "save.sqlite", RandomBytes(4096, round));
        // The store returned here is a temporary and closes with this statement, before the next
        // round writes over the file.
        ASSERT_NE(SaveStore::Open(folder / "save.sqlite"), nullptr);
    }
    const auto aside = MovedAside(folder.Path());
    ASSERT_EQ(aside.size(), 3u);
    // A set, because which name each copy got does not matter. Two copies with the same contents
    // would collapse into one element and fail the comparison.
    std::set<std::string> contents;
    for (const auto& file : aside) contents.insert(ReadBytes(file));
    EXPECT_EQ(contents, (std::set<std::string>{RandomBytes(4096, 0), RandomBytes(4096, 1),
                                               RandomBytes(4096, 2)}));
}

// The journal of a damaged store goes with it: left beside the fresh file it would be replayed.
TEST(SaveStoreRecovery, TheJournalMovesAsideWithItsStore) {
    TempFolder live;
    TempFolder folder;
    auto writer = SaveStore::Open(live / "save.sqlite");
    ASSERT_TRUE(writer->SetString("before", "in the main file"));
    // Brings what creating the store wrote, the first page included, into the main file, so that
    // the journal copied below holds just the write that follows.
    ASSERT_TRUE(writer->Flush());
    ASSERT_TRUE(writer->SetString("old", "from the damaged store"));
    // Copies taken while the writer is open hold the last write only in the journal, as after a
    // kill; the journal does not hold the first page, so the damaged header below is read.
    fs::copy_file(live / "save.sqlite", folder / "save.sqlite");
    fs::copy_file(live / "save.sqlite-wal", folder / "save.sqlite-wal");
    std::string bytes = ReadBytes(folder / "save.sqlite");
    // The replacement is 16 characters long, like the signature at the start of an SQLite file, so
    // the rest of the header keeps its place.
    bytes.replace(0, 16, "not sqlite here!");
    WriteBytes(folder / "save.sqlite", bytes);
    // Read before the open, which moves the journal away.
    const std::string journal = ReadBytes(folder / "save.sqlite-wal");
    ASSERT_FALSE(journal.empty());

    auto store = SaveStore::Open(folder / "save.sqlite");
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->HasKey("old"));
    const auto aside = MovedAside(folder.Path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(ReadBytes(aside[0]) == bytes) << "the moved-aside file changed";
    fs::path asideJournal = aside[0];
    // += appends to the file name itself, whereas /= would add a path component.
    asideJournal += "-wal";
    EXPECT_TRUE(ReadBytes(asideJournal) == journal) << "the moved-aside journal changed";
}

// A directory stands at the store's path, so there is no file to judge as damaged. Open must
// return null, give an error that names the path, log that same text and leave the directory
// there.
TEST(SaveStoreRecovery, AFileThatCannotBeOpenedIsLeftAlone) {
    TempFolder folder;
    fs::create_directory(folder / "save.sqlite");
    LogCapture log;
    std::string error;
    EXPECT_EQ(SaveStore::Open(folder / "save.sqlite", &error), nullptr);
    EXPECT_NE(error.find((folder / "save.sqlite").string()), std::string::npos) << error;
    EXPECT_TRUE(log.Contains(LogLevel::Error, error));
    EXPECT_TRUE(fs::is_directory(folder / "save.sqlite"));
    EXPECT_TRUE(MovedAside(folder.Path()).empty());
}

// Every connection opened while one lives may not create tables: the store's creation then fails
// inside its transaction with an error of SQLite's own, whatever the file's permissions (tests may
// run as root, for whom a read-only file is writable).
class TableCreationRefused {
public:
    // SQLite declares the parameter as a function without arguments but calls it with those of
    // Install, hence the cast. The registration holds for the whole process and reaches
    // connections opened from now on, not those already open.
    TableCreationRefused() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Install)); }
    // Cancelling needs the same function pointer. Doing it here lifts the refusal even when a
    // failed ASSERT leaves the scope early.
    ~TableCreationRefused() {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&Install));
    }
    // With two copies, the first one destroyed would lift the refusal while the other still lived.
    TableCreationRefused(const TableCreationRefused&) = delete;
    TableCreationRefused& operator=(const TableCreationRefused&) = delete;

private:
    // SQLite asks this while it compiles a statement; SQLITE_DENY makes that statement fail with
    // an error, and other actions go through.
    static int Refuse(void*, int action, const char*, const char*, const char*, const char*) {
        return action == SQLITE_CREATE_TABLE ? SQLITE_DENY : SQLITE_OK;
    }
    // The result is passed on because a code other than SQLITE_OK would make opening the
    // connection itself fail.
    static int Install(sqlite3* db, char**, const sqlite3_api_routines*) {
        return sqlite3_set_authorizer(db, &Refuse, nullptr);
    }
};

TEST(SaveStoreRecovery, AStoreThatCannotBeCreatedNamesSqlitesReason) {
    TempFolder folder;
    const fs::path file = folder / "save.sqlite";
    std::string error;
    std::string refusal;
    {
        TableCreationRefused refused;
        // SQLite's own words for the refusal, as any connection gets them.
        sqlite3* db = nullptr;
        // Opened while `refused` lives, so this connection gets the same authorizer as the
        // store's.
        sqlite3_open(":memory:", &db);
        EXPECT_NE(sqlite3_exec(db, "CREATE TABLE t(x)", nullptr, nullptr, nullptr), SQLITE_OK);
        // Copied into a string before the close, because the text belongs to the connection.
        refusal = sqlite3_errmsg(db);
        sqlite3_close(db);
        LogCapture log;
        EXPECT_EQ(SaveStore::Open(file, &error), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, error));
    }
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find(Str("creating the store: ", refusal)), std::string::npos) << error;
    // Nothing was taken for damage: the file stays where it is, and opens once tables may be made.
    EXPECT_TRUE(MovedAside(folder.Path()).empty());
    // `refused` is gone by now, so the same path must open without any cleaning up in between.
    auto store = SaveStore::Open(file, &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_TRUE(store->SetInt("k", 1));
}

}  // namespace
}  // namespace engine
