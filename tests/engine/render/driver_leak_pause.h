#pragma once

// g++ tells of AddressSanitizer by a macro, clang by a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define BRAWLSAND_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRAWLSAND_LEAK_CHECKED 1
#endif
#endif

#if defined(BRAWLSAND_LEAK_CHECKED)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine::test_support {

// The system's GL drivers, loaded and unloaded by SDL's video subsystem, keep allocations that
// LeakSanitizer reports as leaks in unknown modules. Tests that open a window pause leak tracking
// with this and close their window before it resumes; the same drawing code is leak-checked by
// the offscreen tests.
struct DriverLeakPause {
#if defined(BRAWLSAND_LEAK_CHECKED)
    __lsan::ScopedDisabler disabler;
#endif
};

}  // namespace engine::test_support
