#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

// Loaded assets by name. A name is loaded once per process: misses are kept too (as null), so a
// missing name never reaches the package again. Keyed by name alone, like the names themselves.
class AssetCache {
public:
    struct Slot {
        std::type_index cppType;
        std::shared_ptr<void> asset;  // null for a miss or a failed load
    };

    const Slot* Find(std::string_view name) const;
    void Store(std::string name, std::type_index cppType, std::shared_ptr<void> asset);
    size_t Size() const { return slots_.size(); }

private:
    std::map<std::string, Slot, std::less<>> slots_;
};

}  // namespace engine
