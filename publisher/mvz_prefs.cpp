#include "publisher/mvz_prefs.h"

#include "publisher/memory_prefs.h"

namespace publisher {

namespace {

MVZPrefs* current = nullptr;

}  // namespace

MVZPrefs& MVZPrefs::Current() {
    static MemoryPrefs fallback;
    return current ? *current : fallback;
}

void MVZPrefs::SetCurrent(MVZPrefs* prefs) {
    current = prefs;
}

}  // namespace publisher
