#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_type.h"

namespace engine {

struct AssetEntry {
    std::string name;
    AssetType type;
    std::string path;  // inside the package, '/'-separated
};

// Names of a package's assets. Names are unique across types, so a name alone picks one file;
// the packer and the package build the same index, so a bad name fails the build first.
class AssetIndex {
public:
    // Adds the file at a package path. False, with a message naming the file, when the path or
    // its name is unusable or the name is taken.
    bool Add(std::string_view path, std::string& error);

    // Null for an unknown or invalid name.
    const AssetEntry* Find(std::string_view name) const;
    // Sorted.
    std::vector<std::string> Names(AssetType type) const;
    size_t Size() const { return entries_.size(); }

private:
    std::map<std::string, AssetEntry, std::less<>> entries_;
};

}  // namespace engine
