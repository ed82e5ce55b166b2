#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_cipher.h"

namespace tools {

struct PackFile {
    std::string path;  // inside the package, '/'-separated
    std::vector<uint8_t> data;
};

// Builds the game's asset package: a zip of the asset folder behind the package header, all
// enciphered with the asset key. The asset_packer tool and the tests share it.
class AssetPacker {
public:
    // The key the build gives the packer: the BRAWLSAND_ASSET_KEY setting, which the game's
    // cipher uses too.
    static engine::AssetKey BuildKey();
    // Every file below root, sorted by path. Hidden files and folders (".name") and Markdown
    // notes (*.md) describe the content and stay out, as do run scripts (*.script), which the
    // app reads from their files.
    static std::optional<std::vector<PackFile>> Collect(const std::filesystem::path& root,
                                                        std::string& error);
    // The package bytes, the same for the same files in any order. Fails, naming the file, on
    // an asset name the game could not use or two assets with one name.
    static std::optional<std::vector<uint8_t>> Pack(std::vector<PackFile> files,
                                                    engine::AssetKey key, std::string& error);
    static std::optional<std::vector<uint8_t>> PackFolder(const std::filesystem::path& root,
                                                          engine::AssetKey key, std::string& error);
};

}  // namespace tools
