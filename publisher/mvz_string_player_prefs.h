#pragma once

#include <string_view>

namespace publisher {

// Declares the kit's save-store key prefix.
struct MVZStringPlayerPrefs {
    static constexpr std::string_view kKeyPrefix = "Velmor_";
};

}  // namespace publisher
