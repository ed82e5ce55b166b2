#pragma once

#include <map>
#include <string>
#include <variant>

#include "publisher/mvz_prefs.h"

namespace publisher {

// Entries that live as long as the object: the default store, and a fresh one per test.
class MemoryPrefs : public MVZPrefs {
public:
    int GetInt(std::string_view key, int defaultValue = 0) override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    void Flush() override { ++flushCount_; }

    int flushCount() const { return flushCount_; }

private:
    std::map<std::string, std::variant<int, std::string>, std::less<>> entries_;
    int flushCount_ = 0;
};

}  // namespace publisher
