/*
 * Keeps one slot per name; storing a name again replaces its type and asset, and lookups need no
 * string copy.
 */
#include "engine/assets/asset_cache.h"

namespace engine {

const AssetCache::Slot* AssetCache::Find(std::string_view name) const {
    auto it = slots_.find(name);
    return it == slots_.end() ? nullptr : &it->second;
}

void AssetCache::Store(std::string name, std::type_index cppType, std::shared_ptr<void> asset) {
    slots_.insert_or_assign(std::move(name), Slot{cppType, std::move(asset)});
}

}  // namespace engine
