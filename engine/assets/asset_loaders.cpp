/*
 * Maps each C++ type to a single loader entry; registering a type again replaces both its asset
 * type and function.
 */
#include "engine/assets/asset_loaders.h"

namespace engine {

void AssetLoaders::Register(std::type_index cppType, AssetType type, ErasedLoader loader) {
    loaders_.insert_or_assign(cppType, Entry{type, std::move(loader)});
}

const AssetLoaders::Entry* AssetLoaders::Find(std::type_index cppType) const {
    auto it = loaders_.find(cppType);
    return it == loaders_.end() ? nullptr : &it->second;
}

}  // namespace engine
