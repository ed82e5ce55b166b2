#pragma once

#include <string_view>

namespace engine {

// What an asset is, decided by where it sits in the package:
//   Sprite    any .png
//   Audio     any .wav or .ogg
//   Template  .json below templates/ or scenes/
//   Data      everything else (catalogue, levels, localisation, controllers, ...)
enum class AssetType { Template, Sprite, Audio, Data };

inline constexpr AssetType kAllAssetTypes[] = {AssetType::Template, AssetType::Sprite,
                                               AssetType::Audio, AssetType::Data};

const char* AssetTypeName(AssetType type);

// Type of the file at a '/'-separated path inside the package.
AssetType AssetTypeForPath(std::string_view path);

// The asset's name: the file name without its last extension ("sprites/a/head_red.png" ->
// "head_red").
std::string_view AssetNameForPath(std::string_view path);

// Whether a name can name an asset: not empty or ".", no path separator, no "..", no ":" and no
// control character.
// Lookups with any other name find nothing.
bool IsValidAssetName(std::string_view name);

}  // namespace engine
