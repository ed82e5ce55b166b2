/*
 * Keeps the process-wide pointer to the save store in use, and builds the default counter step
 * from that store's own GetInt and SetInt.
 */
#include "publisher/mvz_prefs.h"

#include "engine/core/mathf.h"
#include "publisher/memory_prefs.h"

namespace publisher {

namespace {

MVZPrefs* current = nullptr;

}  // namespace

MVZPrefs& MVZPrefs::Current() {
    static MemoryPrefs fallback;
    return current ? *current : fallback;
}

void MVZPrefs::Increment(std::string_view key) {
    SetInt(key, engine::Mathf::SaturatingIncrement(GetInt(key, 0)));
}

void MVZPrefs::SetCurrent(MVZPrefs* prefs) {
    current = prefs;
}

}  // namespace publisher
