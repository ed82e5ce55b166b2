#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Key-value save store on one SQLite file: integers, floats, strings and whole JSON objects under
// text keys. Every write is one committed transaction (WAL journal, synchronous FULL), so a write
// that returned survives the process being killed. A file that is not a database, fails the
// integrity check or holds a foreign schema is renamed to "<name>.corrupt-<UTC time>" beside itself
// and a fresh store takes its place. Safe to use from several threads; game code uses it on the
// main thread. Copies of the game may share the file: an open waits (up to a few seconds) for
// another that holds it, creating the store is safe to race, and Increment is atomic across them
// (other writes replace a whole entry: the last one wins).
class SaveStore {
public:
    // Opens or creates the store at `file` (its folder is created if missing). Returns null with a
    // description in `error` when the file cannot be opened at all (no permission, a folder in its
    // place, locked elsewhere); such a file keeps its content. The store and its journals are for
    // the owner only (0600; a store found readable by others is tightened), and so are the folders
    // this creates (0700).
    static std::unique_ptr<SaveStore> Open(const std::filesystem::path& file,
                                           std::string* error = nullptr);
    // The store file in UserDataFolder().
    static std::unique_ptr<SaveStore> OpenDefault(std::string* error = nullptr);
    // A store that lives in memory only, for runs without a writable data folder.
    static std::unique_ptr<SaveStore> OpenInMemory();

    static constexpr std::string_view kDefaultFileName = "save.sqlite";

    // The process-wide store that game code reaches. Not owned; a store clears it when destroyed.
    static void SetCurrent(SaveStore* store);
    static SaveStore* Current();

    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    const std::filesystem::path& File() const { return file_; }

    // Typed reads give `defaultValue` for a missing key, and also (with a warning) for a key that
    // holds a value of another type.
    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    std::optional<nlohmann::json> GetObject(std::string_view key);

    // Writes replace whatever the key held, of any type. They return false (and log an error) when
    // the write could not be committed.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool SetObject(std::string_view key, const nlohmann::json& value);

    // Adds one to the int under `key` and gives the new value, or nothing (logged) when the write
    // could not be committed. The count stops at the largest int; a key that GetInt would read as
    // its default counts from 0. Atomic across every connection to the file, so copies of the game
    // sharing one data folder lose no count.
    std::optional<int> Increment(std::string_view key);

    bool HasKey(std::string_view key);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // Writes are durable when they return; this folds the journal into the main file.
    bool Flush();

private:
    template <class Text>
    struct Cell;
    using Entry = Cell<std::string>;       // read back
    using Value = Cell<std::string_view>;  // to write
    struct Statements;

    SaveStore(sqlite3* db, std::filesystem::path file);

    bool Write(std::string_view key, const Value& value);
    std::optional<Entry> Read(std::string_view key, std::string_view wantedType);
    // With mutex_ held. `failed` tells a read that went wrong from a missing key.
    bool WriteLocked(std::string_view key, const Value& value);
    std::optional<Entry> ReadLocked(std::string_view key, std::string_view wantedType,
                                    bool* failed = nullptr);
    int IntOf(std::string_view key, const std::optional<Entry>& entry, int defaultValue);
    bool Run(sqlite3_stmt* statement, std::string_view what, std::string_view key);
    bool Exec(const char* sql, std::string_view what, std::string_view key);

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
    std::filesystem::path file_;
};

}  // namespace engine
