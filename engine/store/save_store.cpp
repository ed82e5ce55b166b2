#include "engine/store/save_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/store/user_data_folder.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int kApplicationId = 0x4252574C;  // "BRWL"
constexpr int kSchemaVersion = 1;
// Compared verbatim with the stored schema (SQLite keeps it without "IF NOT EXISTS"): any other
// layout means the file is not ours.
constexpr const char* kCreateTable =
    "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID";
constexpr const char* kCreateTableIfMissing =
    "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) "
    "WITHOUT ROWID";
// How long a connection waits for another copy of the game that holds the file (starting up, or
// writing) before it reports the file as locked.
constexpr int kBusyTimeoutMs = 5000;

constexpr std::string_view kInt = "int";
constexpr std::string_view kFloat = "float";
constexpr std::string_view kString = "string";
constexpr std::string_view kObject = "object";

std::atomic<SaveStore*> currentStore{nullptr};

using Rows = std::vector<std::vector<std::string>>;

// Runs one statement without parameters and collects its rows as text.
int Query(sqlite3* db, const char* sql, Rows* rows = nullptr) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (!rows) continue;
        auto& row = rows->emplace_back();
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
            row.emplace_back(text ? text : "");
        }
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

enum class Verdict { Ok, Damaged, Failed };

struct Check {
    Verdict verdict = Verdict::Ok;
    std::string reason;
};

Check Problem(sqlite3* db, int rc, std::string_view doing) {
    const int primary = rc & 0xff;
    const bool damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    return {damaged ? Verdict::Damaged : Verdict::Failed,
            Str(doing, ": ", db ? sqlite3_errmsg(db) : sqlite3_errstr(rc))};
}

// Damaged content does not always read as SQLITE_CORRUPT: an unsupported schema format fails with
// a plain SQLITE_ERROR, and a record claiming gigabytes with SQLITE_NOMEM or SQLITE_TOOBIG. While
// the file is read these too say it is not a store we can use.
Check ReadProblem(sqlite3* db, int rc, std::string_view doing) {
    Check check = Problem(db, rc, doing);
    const int primary = rc & 0xff;
    if (primary == SQLITE_ERROR || primary == SQLITE_NOMEM || primary == SQLITE_TOOBIG)
        check.verdict = Verdict::Damaged;
    return check;
}

// Whether the file's schema is ours; `empty` tells a file that holds none yet.
Check CheckSchema(sqlite3* db, bool* empty) {
    Rows schema;
    int rc = Query(db, "SELECT type, name, sql FROM sqlite_schema", &schema);
    if (rc != SQLITE_OK) return ReadProblem(db, rc, "reading the schema");
    *empty = schema.empty();
    if (schema.empty()) return {};
    Rows ids;
    rc = Query(db, "SELECT * FROM pragma_application_id, pragma_user_version", &ids);
    if (rc != SQLITE_OK) return ReadProblem(db, rc, "reading the schema");
    const bool ourTable = schema.size() == 1 && schema[0][0] == "table" &&
                          schema[0][1] == "entries" && schema[0][2] == kCreateTable;
    if (!ourTable)
        return {Verdict::Damaged, Str("holds another schema (", schema[0][0], " '", schema[0][1],
                                      "'", schema.size() > 1 ? " and more" : "", ")")};
    const std::vector<std::string> expected = {std::to_string(kApplicationId),
                                               std::to_string(kSchemaVersion)};
    if (ids.size() != 1 || ids[0] != expected)
        return {Verdict::Damaged, "is not marked as a save store of this version"};
    return {};
}

// Switching a fresh file to WAL rewrites its header under an exclusive lock that SQLite does not
// wait for while another copy of the game holds the file, so a busy answer is retried here.
int UseWal(sqlite3* db, Rows* rows) {
    int rc = SQLITE_OK;
    for (int waited = 0;; waited += 10) {
        rows->clear();
        rc = Query(db, "PRAGMA journal_mode = WAL", rows);
        if ((rc & 0xff) != SQLITE_BUSY || waited >= kBusyTimeoutMs) return rc;
        sqlite3_sleep(10);
    }
}

// Creates the table and marks the file as ours in one write transaction, so a kill mid-way leaves
// an empty database that the next open initialises again, and another copy of the game creating
// the same store at the same moment waits for this one and then finds the store made.
Check Initialise(sqlite3* db) {
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    Rows schema;
    if (rc == SQLITE_OK) rc = Query(db, "SELECT 1 FROM sqlite_schema", &schema);
    if (rc == SQLITE_OK && schema.empty()) {
        const std::string sql =
            Str(kCreateTableIfMissing, "; PRAGMA application_id = ", kApplicationId,
                "; PRAGMA user_version = ", kSchemaVersion);
        rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return {};
    // Read before the rollback, which replaces the message.
    Check problem = Problem(db, rc, "creating the store");
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return problem;
}

// Checks the file before anything writes to it, so a file that is not ours is moved aside as found.
Check Verify(sqlite3* db, bool inMemory) {
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // Closing would otherwise fold the journal into a file that is about to be moved aside.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    int rc = Query(db, "PRAGMA trusted_schema = OFF");
    if (rc != SQLITE_OK) return Problem(db, rc, "configuring the connection");

    Rows rows;
    rc = Query(db, "PRAGMA integrity_check", &rows);
    if (rc != SQLITE_OK) return ReadProblem(db, rc, "checking integrity");
    if (rows.size() != 1 || rows[0].empty() || rows[0][0] != "ok")
        return {Verdict::Damaged,
                Str("integrity check failed: ", rows.empty() || rows[0].empty() ? "" : rows[0][0])};
    // SQLite reads a file whose header asks for a newer writer, but will not write it. When the
    // file itself is writable that header is not ours; a file we may not write is left alone.
    if (!inMemory && sqlite3_db_readonly(db, "main") == 1) {
        const char* name = sqlite3_db_filename(db, "main");
        if (name && access(name, W_OK) == 0)
            return {Verdict::Damaged, "its header allows no writing (file format write version)"};
        return {Verdict::Failed, "the file is read-only"};
    }

    bool empty = false;
    Check check = CheckSchema(db, &empty);
    if (check.verdict != Verdict::Ok) return check;

    rc = UseWal(db, &rows);
    if (rc == SQLITE_OK) rc = Query(db, "PRAGMA synchronous = FULL");
    if (rc != SQLITE_OK) return Problem(db, rc, "configuring the connection");
    if (!inMemory && (rows.empty() || rows[0].empty() || rows[0][0] != "wal"))
        Log::Warning("save store: WAL journal unavailable; using the rollback journal");
    if (empty) {
        // Another copy of the game may have made the store meanwhile: what is there now must be
        // ours too.
        check = Initialise(db);
        if (check.verdict == Verdict::Ok) check = CheckSchema(db, &empty);
        if (check.verdict != Verdict::Ok) return check;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {};
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

// Renames a damaged store (and its journals, which belong to it) to a free "<name>.corrupt-<time>"
// name beside it. Nothing is deleted but the shared-memory index, which SQLite rebuilds.
std::optional<fs::path> MoveAside(const fs::path& file, std::string* reason) {
    const std::string base = Str(file.filename().string(), ".corrupt-", UtcStamp());
    fs::path target;
    std::error_code ec;
    for (int n = 0;; ++n) {
        target = file.parent_path() / (n == 0 ? base : Str(base, "-", n));
        if (!fs::exists(target, ec) && !fs::exists(WithSuffix(target, "-wal"), ec)) break;
    }
    fs::rename(file, target, ec);
    if (ec) {
        *reason = ec.message();
        return std::nullopt;
    }
    // A journal left beside a fresh database would be replayed into it.
    for (std::string_view journal : {"-wal", "-journal"}) {
        const fs::path from = WithSuffix(file, journal);
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, WithSuffix(target, journal), ec);
        if (ec && !fs::remove(from, ec)) {
            *reason = Str("cannot move ", from, ": ", ec.message());
            return std::nullopt;
        }
    }
    fs::remove(WithSuffix(file, "-shm"), ec);
    return target;
}

// Saves are the player's own. A store made here is created for the owner only, before SQLite opens
// it, since SQLite gives its journal and index files the mode of the store; a store or journal
// found readable or writable by others loses those bits.
void MakePrivate(const fs::path& file) {
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        close(fd);
        return;
    }
    for (std::string_view suffix : {"", "-wal", "-shm", "-journal"}) {
        const fs::path path = WithSuffix(file, suffix);
        struct stat info {};
        if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || (info.st_mode & 077) == 0)
            continue;
        if (chmod(path.c_str(), info.st_mode & 07700) != 0)
            Log::Warning(
                Str("save store: ", path, " stays readable by others: ", std::strerror(errno)));
    }
}

}  // namespace

// One stored value as SQLite holds it: our type tag and the value in its storage class.
template <class Text>
struct SaveStore::Cell {
    Text type;
    int storage = SQLITE_NULL;
    sqlite3_int64 integer = 0;
    double real = 0.0;
    Text text;
};

struct SaveStore::Statements {
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* has = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;

    ~Statements() {
        for (sqlite3_stmt* s : {get, set, has, remove, removeAll}) sqlite3_finalize(s);
    }

    bool Prepare(sqlite3* db) {
        const std::pair<sqlite3_stmt**, const char*> all[] = {
            {&get, "SELECT type, value FROM entries WHERE key = ?1"},
            {&set, "INSERT OR REPLACE INTO entries(key, type, value) VALUES (?1, ?2, ?3)"},
            {&has, "SELECT 1 FROM entries WHERE key = ?1"},
            {&remove, "DELETE FROM entries WHERE key = ?1"},
            {&removeAll, "DELETE FROM entries"},
        };
        for (const auto& [statement, sql] : all)
            if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) !=
                SQLITE_OK)
                return false;
        return true;
    }
};

std::unique_ptr<SaveStore> SaveStore::Open(const fs::path& requested, std::string* error) {
    auto fail = [&](const std::string& message) {
        Log::Error(message);
        if (error) *error = message;
        return std::unique_ptr<SaveStore>();
    };
    std::error_code ec;
    // Absolute, so SQLite never reads the name as a "file:" URI.
    const fs::path file = fs::absolute(requested, ec);
    if (ec) return fail(Str("save store ", requested, ": ", ec.message()));
    ec = CreatePrivateFolders(file.parent_path());
    if (ec) return fail(Str("save store ", file, ": cannot create its folder: ", ec.message()));

    for (int attempt = 0;; ++attempt) {
        MakePrivate(file);
        sqlite3* db = nullptr;
        int rc =
            sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_extended_result_codes(db, 1);
        Check check = rc == SQLITE_OK ? Verify(db, false) : Problem(db, rc, "opening");
        if (check.verdict == Verdict::Ok) {
            std::unique_ptr<SaveStore> store(new SaveStore(db, file));
            if (store->statements_) return store;
            return fail(Str("save store ", file, ": cannot prepare statements"));
        }
        sqlite3_close_v2(db);
        if (check.verdict == Verdict::Failed || attempt > 0)
            return fail(Str("save store ", file, ": ", check.reason));
        std::string reason;
        const auto moved = MoveAside(file, &reason);
        if (!moved)
            return fail(Str("save store ", file, " is damaged (", check.reason,
                            ") and could not be moved aside: ", reason));
        Log::Error(Str("save store ", file, " is damaged (", check.reason, "); moved it to ",
                       *moved, " and started a fresh store"));
    }
}

std::unique_ptr<SaveStore> SaveStore::OpenDefault(std::string* error) {
    const fs::path folder = UserDataFolder();
    if (folder.empty()) {
        const std::string message = "save store: no user data folder";
        Log::Error(message);
        if (error) *error = message;
        return nullptr;
    }
    return Open(folder / kDefaultFileName, error);
}

std::unique_ptr<SaveStore> SaveStore::OpenInMemory() {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        Verify(db, true).verdict != Verdict::Ok) {
        sqlite3_close_v2(db);
        Log::Error("save store: cannot create an in-memory store");
        return nullptr;
    }
    std::unique_ptr<SaveStore> store(new SaveStore(db, {}));
    return store->statements_ ? std::move(store) : nullptr;
}

SaveStore::SaveStore(sqlite3* db, fs::path file)
    : db_(db), statements_(std::make_unique<Statements>()), file_(std::move(file)) {
    if (!statements_->Prepare(db_)) statements_.reset();
}

SaveStore::~SaveStore() {
    SaveStore* self = this;
    currentStore.compare_exchange_strong(self, nullptr);
    statements_.reset();
    sqlite3_close_v2(db_);
}

void SaveStore::SetCurrent(SaveStore* store) {
    currentStore.store(store);
}

SaveStore* SaveStore::Current() {
    return currentStore.load();
}

bool SaveStore::Run(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    Log::Error(
        Str("save store ", file_, ": cannot ", what, " \"", key, "\": ", sqlite3_errmsg(db_)));
    return false;
}

bool SaveStore::Write(std::string_view key, const Value& value) {
    std::lock_guard lock(mutex_);
    return WriteLocked(key, value);
}

bool SaveStore::WriteLocked(std::string_view key, const Value& value) {
    sqlite3_stmt* s = statements_->set;
    sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_text64(s, 2, value.type.data(), value.type.size(), SQLITE_STATIC, SQLITE_UTF8);
    switch (value.storage) {
        case SQLITE_INTEGER:
            sqlite3_bind_int64(s, 3, value.integer);
            break;
        case SQLITE_FLOAT:
            sqlite3_bind_double(s, 3, value.real);
            break;
        case SQLITE_TEXT:
            sqlite3_bind_text64(s, 3, value.text.data(), value.text.size(), SQLITE_STATIC,
                                SQLITE_UTF8);
            break;
        default:
            sqlite3_bind_null(s, 3);
            break;
    }
    return Run(s, Str("write ", value.type), key);
}

std::optional<SaveStore::Entry> SaveStore::Read(std::string_view key, std::string_view wantedType) {
    std::lock_guard lock(mutex_);
    return ReadLocked(key, wantedType);
}

std::optional<SaveStore::Entry> SaveStore::ReadLocked(std::string_view key,
                                                      std::string_view wantedType, bool* failed) {
    sqlite3_stmt* s = statements_->get;
    sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    const int rc = sqlite3_step(s);
    std::optional<Entry> entry;
    if (rc == SQLITE_ROW) {
        entry.emplace();
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        entry->type = type ? type : "";
        entry->storage = sqlite3_column_type(s, 1);
        entry->integer = sqlite3_column_int64(s, 1);
        entry->real = sqlite3_column_double(s, 1);
        if (entry->storage == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
            entry->text.assign(text, static_cast<size_t>(sqlite3_column_bytes(s, 1)));
        }
    }
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (failed) *failed = rc != SQLITE_ROW && rc != SQLITE_DONE;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        Log::Error(Str("save store ", file_, ": cannot read \"", key, "\": ", sqlite3_errmsg(db_)));
    if (entry && entry->type != wantedType) {
        Log::Warning(Str("save store: \"", key, "\" holds a ", entry->type, ", not a ", wantedType,
                         "; using the default"));
        entry.reset();
    }
    return entry;
}

int SaveStore::GetInt(std::string_view key, int defaultValue) {
    return IntOf(key, Read(key, kInt), defaultValue);
}

int SaveStore::IntOf(std::string_view key, const std::optional<Entry>& entry, int defaultValue) {
    if (!entry) return defaultValue;
    if (entry->storage != SQLITE_INTEGER || entry->integer < std::numeric_limits<int>::min() ||
        entry->integer > std::numeric_limits<int>::max()) {
        Log::Warning(Str("save store: \"", key, "\" holds a damaged int; using the default"));
        return defaultValue;
    }
    return static_cast<int>(entry->integer);
}

float SaveStore::GetFloat(std::string_view key, float defaultValue) {
    const auto entry = Read(key, kFloat);
    if (!entry) return defaultValue;
    // SQLite keeps no NaN: it is stored as NULL.
    if (entry->storage == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    if (entry->storage != SQLITE_FLOAT && entry->storage != SQLITE_INTEGER) {
        Log::Warning(Str("save store: \"", key, "\" holds a damaged float; using the default"));
        return defaultValue;
    }
    return static_cast<float>(entry->real);
}

std::string SaveStore::GetString(std::string_view key, std::string_view defaultValue) {
    auto entry = Read(key, kString);
    if (!entry) return std::string(defaultValue);
    if (entry->storage != SQLITE_TEXT) {
        Log::Warning(Str("save store: \"", key, "\" holds a damaged string; using the default"));
        return std::string(defaultValue);
    }
    return std::move(entry->text);
}

std::optional<nlohmann::json> SaveStore::GetObject(std::string_view key) {
    const auto entry = Read(key, kObject);
    if (!entry) return std::nullopt;
    auto value = entry->storage == SQLITE_TEXT ? JsonReader::ParseOrDiscarded(entry->text)
                                               : nlohmann::json(nlohmann::json::value_t::discarded);
    if (value.is_discarded()) {
        Log::Error(Str("save store ", file_, ": \"", key, "\" holds a damaged object"));
        return std::nullopt;
    }
    return value;
}

bool SaveStore::SetInt(std::string_view key, int value) {
    return Write(key, {.type = kInt, .storage = SQLITE_INTEGER, .integer = value});
}

bool SaveStore::SetFloat(std::string_view key, float value) {
    if (std::isnan(value)) return Write(key, {.type = kFloat, .storage = SQLITE_NULL});
    return Write(key, {.type = kFloat, .storage = SQLITE_FLOAT, .real = value});
}

bool SaveStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, {.type = kString, .storage = SQLITE_TEXT, .text = value});
}

bool SaveStore::SetObject(std::string_view key, const nlohmann::json& value) {
    std::string text;
    try {
        text = value.dump();
    } catch (const nlohmann::json::type_error&) {
        Log::Warning(
            Str("save store: the object for \"", key,
                "\" holds text that is not UTF-8; storing it with replacement characters"));
        text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return Write(key, {.type = kObject, .storage = SQLITE_TEXT, .text = text});
}

std::optional<int> SaveStore::Increment(std::string_view key) {
    std::lock_guard lock(mutex_);
    // The read and the write share one write transaction, so no other connection's write falls
    // between them.
    if (!Exec("BEGIN IMMEDIATE", "count", key)) return std::nullopt;
    bool failed = false;
    const auto entry = ReadLocked(key, kInt, &failed);
    const int value = Mathf::SaturatingIncrement(IntOf(key, entry, 0));
    if (!failed && WriteLocked(key, {.type = kInt, .storage = SQLITE_INTEGER, .integer = value}) &&
        Exec("COMMIT", "count", key))
        return value;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return std::nullopt;
}

bool SaveStore::Exec(const char* sql, std::string_view what, std::string_view key) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    Log::Error(
        Str("save store ", file_, ": cannot ", what, " \"", key, "\": ", sqlite3_errmsg(db_)));
    return false;
}

bool SaveStore::HasKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* s = statements_->has;
    sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        Log::Error(Str("save store ", file_, ": cannot read \"", key, "\": ", sqlite3_errmsg(db_)));
    return rc == SQLITE_ROW;
}

bool SaveStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    sqlite3_bind_text64(statements_->remove, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    return Run(statements_->remove, "delete", key);
}

bool SaveStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    return Run(statements_->removeAll, "delete", "every key");
}

bool SaveStore::Flush() {
    std::lock_guard lock(mutex_);
    const int rc =
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    Log::Error(Str("save store ", file_, ": cannot flush: ", sqlite3_errmsg(db_)));
    return false;
}

}  // namespace engine
