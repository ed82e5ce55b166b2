#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/asset_type.h"

namespace engine {

// Turns an asset's bytes into a C++ object, one loader per C++ type. Modules that own a kind of
// asset (render: sprites, audio: clips, core: templates) register theirs; the package knows none.
class AssetLoaders {
public:
    template <class T>
    using Loader =
        std::function<std::shared_ptr<T>(const std::string& name, std::span<const uint8_t> bytes)>;
    using ErasedLoader = std::function<std::shared_ptr<void>(const std::string& name,
                                                             std::span<const uint8_t> bytes)>;

    struct Entry {
        AssetType type;  // only assets of this type are handed to the loader
        ErasedLoader load;
    };

    // A second registration for the same T replaces the first.
    template <class T>
    void RegisterLoader(AssetType type, Loader<T> loader) {
        Register(
            typeid(T), type,
            [loader = std::move(loader)](const std::string& name, std::span<const uint8_t> bytes) {
                return std::shared_ptr<void>(loader(name, bytes));
            });
    }

    void Register(std::type_index cppType, AssetType type, ErasedLoader loader);
    const Entry* Find(std::type_index cppType) const;

private:
    std::unordered_map<std::type_index, Entry> loaders_;
};

}  // namespace engine
