#pragma once

#include <string>

#include "engine/native/native_value.h"

namespace publisher {

// One configuration entry read from a kit file: the key as written, and a value that is always a
// text from a properties file and whatever the property list holds from a plist file (doubles
// narrowed to floats).
struct PlayerPrefPair {
    std::string Key;
    engine::NativeValue Value;

    // The value as text: texts as they are, numbers in decimal, booleans as true/false, arrays and
    // maps as JSON.
    std::string ValueText() const;
};

}  // namespace publisher
