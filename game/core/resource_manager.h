#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/asset_package.h"
#include "game/core/d_mono_singleton.h"

namespace game {

// Loads the package's assets by name, once per process: every result is cached under its name,
// a miss as well, so a name reaches the package at most once.
class ResourceManager : public D_MonoSingleton<ResourceManager> {
public:
    struct CachedAsset {
        std::type_index type;
        std::shared_ptr<void> asset;  // null for a miss
    };

    std::map<std::string, CachedAsset, std::less<>> resCache;

    // The asset named `pPath` as a T (a template, a sprite or an audio clip), or null when the
    // package has none of that type, or the name was first loaded as another type.
    template <class T>
    std::shared_ptr<T> LoadRes(const std::string& pPath) {
        auto it = resCache.find(pPath);
        if (it == resCache.end())
            it = resCache.emplace(pPath, CachedAsset{typeid(T), LoadFromPackage<T>(pPath)}).first;
        if (it->second.type != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<T>(it->second.asset);
    }

private:
    static engine::AssetPackage* Package();
    template <class T>
    static std::shared_ptr<void> LoadFromPackage(const std::string& name);
};

template <class T>
std::shared_ptr<void> ResourceManager::LoadFromPackage(const std::string& name) {
    engine::AssetPackage* package = Package();
    if (!package) {
        engine::Log::Error("'" + name + "' requested before the asset package was opened");
        return nullptr;
    }
    return package->Load<T>(name);
}

}  // namespace game
