#pragma once

#include <memory>
#include <string_view>

#include "engine/native/native_class.h"

namespace engine {

// Process-wide table of native classes by name; safe to use from any thread. A registered class is
// immutable: callers that found it keep using it even while it is replaced or unregistered.
class NativeClassRegistry {
public:
    // Adds the class, replacing one registered under the same name.
    static void Register(NativeClass nativeClass);
    // Returns false when no class had that name.
    static bool Unregister(std::string_view name);
    // Null when no class has that name.
    static std::shared_ptr<const NativeClass> Find(std::string_view name);
};

}  // namespace engine
