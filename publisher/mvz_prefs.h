#pragma once

#include <string>
#include <string_view>

namespace publisher {

// The key-value save store as the kit uses it: the facade's counters and MVZUtils' entries. The
// game wires the engine's save store in (SaveStorePrefs); until then an in-memory store serves.
// Main thread only.
class MVZPrefs {
public:
    virtual ~MVZPrefs() = default;

    // A missing key, or one that holds a value of the other type, reads as the default.
    virtual int GetInt(std::string_view key, int defaultValue = 0) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    // Adds one to the int under `key` (read as GetInt(key, 0) reads it), stopping at the largest
    // int. A store that other processes share makes this atomic.
    virtual void Increment(std::string_view key);
    // Pushes written entries to storage.
    virtual void Flush() {}

    // The store set with SetCurrent, else the process-wide in-memory one.
    static MVZPrefs& Current();
    // Not owned; null restores the in-memory store.
    static void SetCurrent(MVZPrefs* prefs);
};

}  // namespace publisher
