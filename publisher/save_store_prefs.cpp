/*
 * Passes the kit's preference calls on to an engine save store, which Store() looks up each time.
 * Writes hand Store() their key so that a dropped entry is named in the log; reads, HasKey and
 * Flush hand it an empty name and stay silent.
 */
#include "publisher/save_store_prefs.h"

#include "engine/core/log.h"

namespace publisher {

engine::SaveStore* SaveStorePrefs::Store(std::string_view forWrite) const {
    // A store given at construction wins. The current one is not cached, so a replacement is used
    // from the next call.
    engine::SaveStore* store = store_ ? store_ : engine::SaveStore::Current();
    if (!store && !forWrite.empty())
        engine::Log::Error(
            engine::Str("publisher kit: no save store; entry '", forWrite, "' was not written"));
    return store;
}

int SaveStorePrefs::GetInt(std::string_view key, int defaultValue) {
    engine::SaveStore* store = Store({});
    return store ? store->GetInt(key, defaultValue) : defaultValue;
}

void SaveStorePrefs::SetInt(std::string_view key, int value) {
    if (engine::SaveStore* store = Store(key)) store->SetInt(key, value);
}

std::string SaveStorePrefs::GetString(std::string_view key, std::string_view defaultValue) {
    engine::SaveStore* store = Store({});
    return store ? store->GetString(key, defaultValue) : std::string(defaultValue);
}

void SaveStorePrefs::SetString(std::string_view key, std::string_view value) {
    if (engine::SaveStore* store = Store(key)) store->SetString(key, value);
}

bool SaveStorePrefs::HasKey(std::string_view key) {
    engine::SaveStore* store = Store({});
    return store && store->HasKey(key);
}

void SaveStorePrefs::Increment(std::string_view key) {
    // Uses the store's own increment because with a separate read and write two copies could both
    // read 4 and both write 5.
    if (engine::SaveStore* store = Store(key)) store->Increment(key);
}

void SaveStorePrefs::Flush() {
    if (engine::SaveStore* store = Store({})) store->Flush();
}

}  // namespace publisher
