#pragma once

#include "engine/store/save_store.h"
#include "publisher/mvz_prefs.h"

namespace publisher {

// The kit's entries in the engine's save store: the given store, else SaveStore::Current() at each
// call. Without a store, reads give their defaults and writes are dropped with an error line.
class SaveStorePrefs : public MVZPrefs {
public:
    explicit SaveStorePrefs(engine::SaveStore* store = nullptr) : store_(store) {}

    int GetInt(std::string_view key, int defaultValue = 0) override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    // One transaction on the store: copies of the game sharing the file lose no count.
    void Increment(std::string_view key) override;
    void Flush() override;

private:
    engine::SaveStore* Store(std::string_view forWrite) const;

    engine::SaveStore* store_;
};

}  // namespace publisher
