/*
 * Keeps integers and strings together in one in-memory map, so a key holds a single value, and
 * writing it with the other type replaces what was there.
 */
#include "publisher/memory_prefs.h"

namespace publisher {

int MemoryPrefs::GetInt(std::string_view key, int defaultValue) {
    auto found = entries_.find(key);
    if (found == entries_.end()) return defaultValue;
    // An entry of the other type reads as the default: after SetString("a", "5"), GetInt("a", 0)
    // gives 0 although HasKey("a") is true.
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

void MemoryPrefs::SetInt(std::string_view key, int value) {
    entries_.insert_or_assign(std::string(key), value);
}

std::string MemoryPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto found = entries_.find(key);
    if (found == entries_.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : std::string(defaultValue);
}

void MemoryPrefs::SetString(std::string_view key, std::string_view value) {
    entries_.insert_or_assign(std::string(key), std::string(value));
}

bool MemoryPrefs::HasKey(std::string_view key) {
    return entries_.find(key) != entries_.end();
}

}  // namespace publisher
