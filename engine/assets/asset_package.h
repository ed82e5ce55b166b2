#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/asset_cache.h"
#include "engine/assets/asset_cipher.h"
#include "engine/assets/asset_index.h"
#include "engine/assets/asset_loaders.h"
#include "engine/assets/asset_type.h"

namespace engine {

// An opened asset package: the deciphered zip mounted from memory through PhysicsFS, with its
// assets found by name and type. Names are looked up in the package's index and never become
// file-system paths. Main thread only (the cache and loaders take no lock).
class AssetPackage {
public:
    // Checks the header, deciphers bytes in place with the caller's cipher (once) and mounts the
    // payload. Null with a message (which check failed and the sizes involved) for a wrong key or
    // a truncated, damaged or foreign file, or a package holding two assets of one name.
    static std::unique_ptr<AssetPackage> Open(std::vector<uint8_t> bytes,
                                              const PackageCipher& cipher, std::string& error);
    // Open on a file's bytes, read only once its header and size agree (see ReadPackageFile): a
    // folder, a device or a huge foreign file is refused without reading it.
    static std::unique_ptr<AssetPackage> OpenFile(const std::filesystem::path& file,
                                                  const PackageCipher& cipher, std::string& error);

    ~AssetPackage();
    AssetPackage(const AssetPackage&) = delete;
    AssetPackage& operator=(const AssetPackage&) = delete;

    bool Contains(std::string_view name, AssetType type) const;
    std::optional<AssetType> TypeOf(std::string_view name) const;
    // The asset's bytes; nothing for an unknown name, a name of another type, or a read error
    // (logged).
    std::optional<std::vector<uint8_t>> ReadBytes(std::string_view name, AssetType type) const;
    std::vector<std::string> Names(AssetType type) const;  // sorted
    size_t AssetCount() const { return index_.Size(); }

    template <class T>
    void RegisterLoader(AssetType type, AssetLoaders::Loader<T> loader) {
        loaders_.RegisterLoader<T>(type, std::move(loader));
    }

    // The asset named name as a T, through T's loader; loaded once, then served from the cache.
    // Null, with a log line, for a miss, a loader failure, no loader for T, or a name already
    // loaded as another type.
    template <class T>
    std::shared_ptr<T> Load(const std::string& name) {
        return std::static_pointer_cast<T>(LoadErased(name, typeid(T)));
    }

    AssetLoaders& Loaders() { return loaders_; }
    // Everything loaded from the package, for every caller: an asset stored here (a stand-in) is
    // what Load gives for its name.
    AssetCache& Cache() { return cache_; }
    const AssetCache& Cache() const { return cache_; }

private:
    AssetPackage() = default;
    bool Mount(std::span<const uint8_t> payload, std::string& error);
    bool BuildIndex(std::string& error);
    std::shared_ptr<void> LoadErased(const std::string& name, std::type_index cppType);

    std::vector<uint8_t> bytes_;  // PhysicsFS reads the payload from here while mounted
    std::string archiveName_;     // identifies the mount to PhysicsFS
    std::string mountPoint_;      // where this package's files appear in PhysicsFS's tree
    bool mounted_ = false;
    AssetIndex index_;
    AssetLoaders loaders_;
    AssetCache cache_;
    std::set<std::string, std::less<>> loading_;  // names whose loader is running
};

}  // namespace engine
