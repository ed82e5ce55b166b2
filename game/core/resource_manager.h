#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_package.h"
#include "engine/core/log.h"
#include "game/core/d_mono_singleton.h"

namespace game {

// Loads the package's assets by name through the package's own cache, the one the engine's name
// lookups use too: every result is kept under its name, a miss as well, so a name reaches the
// package at most once whoever asks for it first.
class ResourceManager : public D_MonoSingleton<ResourceManager> {
public:
    // The asset named `pPath` as a T (a template, a sprite or an audio clip), or null when the
    // package has none of that type, the name was first loaded as another type, or the package is
    // not open yet.
    template <class T>
    std::shared_ptr<T> LoadRes(const std::string& pPath) {
        engine::AssetPackage* package = Package();
        if (!package) {
            engine::Log::Error("'" + pPath + "' requested before the asset package was opened");
            return nullptr;
        }
        return package->Load<T>(pPath);
    }

private:
    static engine::AssetPackage* Package();
};

}  // namespace game
