/*
 * Builds the name-to-file table of a package, deriving each asset's name and type from its path.
 * Add refuses a file before touching the table, so a failed call leaves the index as it was.
 */
#include "engine/assets/asset_index.h"

#include "engine/core/log.h"

namespace engine {

namespace {

bool IsValidPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    size_t start = 0;
    // For "a/b" the segments are "a" and "b"; start then becomes 4, past the size of 3, and the
    // loop ends.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (!IsValidAssetName(path.substr(start, end - start))) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

bool AssetIndex::Add(std::string_view path, std::string& error) {
    if (!IsValidPath(path)) {
        error = Str("unusable asset path '", path,
                    "': every folder and file name must be non-empty and not '.', without '..', "
                    "'\\', ':' or control characters");
        return false;
    }
    const std::string_view name = AssetNameForPath(path);
    // The lookup comes first because emplace would silently keep the old entry, and the message
    // needs both paths.
    if (auto it = entries_.find(name); it != entries_.end()) {
        error = Str("duplicate asset name '", name, "': ", it->second.path, " and ", path,
                    " (names are unique across all asset types)");
        return false;
    }
    entries_.emplace(std::string(name),
                     AssetEntry{std::string(name), AssetTypeForPath(path), std::string(path)});
    return true;
}

const AssetEntry* AssetIndex::Find(std::string_view name) const {
    if (!IsValidAssetName(name)) return nullptr;
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> AssetIndex::Names(AssetType type) const {
    std::vector<std::string> names;
    // The map iterates in key order, which is what makes the result sorted.
    for (const auto& [name, entry] : entries_)
        if (entry.type == type) names.push_back(name);
    return names;
}

}  // namespace engine
