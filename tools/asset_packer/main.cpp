// asset_packer <asset-folder> <package-file>: packs the folder into the game's enciphered asset
// package.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/asset_packer/asset_packer.h"

namespace fs = std::filesystem;

namespace {

// Through a temporary file, so a failed run never leaves a half-written package behind.
bool WritePackage(const fs::path& output, const std::vector<uint8_t>& bytes, std::string& error) {
    std::error_code ec;
    // A bare file name has no parent folder to create. A failure here is not checked at once; it
    // shows when the file below cannot be opened.
    if (output.has_parent_path()) fs::create_directories(output.parent_path(), ec);
    fs::path temporary = output;
    // Appends to the whole name, so "a.bin" becomes "a.bin.tmp" in the same folder and the rename
    // stays within one file system.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Stream errors stick, so this one test also catches a failed open or write. The enclosing
        // block then closes the file before it is renamed.
        if (!out.flush()) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    fs::rename(temporary, output, ec);
    if (ec) {
        error = "cannot replace " + output.string() + ": " + ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <asset-folder> <package-file>\n", argv[0]);
        return 2;
    }
    std::string error;
    auto files = tools::AssetPacker::Collect(argv[1], error);
    std::optional<std::vector<uint8_t>> package;
    if (files) {
        // Taken now because the list is moved into Pack below.
        const size_t count = files->size();
        package =
            tools::AssetPacker::Pack(std::move(*files), tools::AssetPacker::BuildKey(), error);
        if (package && WritePackage(argv[2], *package, error)) {
            std::printf("asset_packer: %zu files, %zu bytes -> %s\n", count, package->size(),
                        argv[2]);
            return 0;
        }
    }
    // Reached when collecting, packing or writing failed; each leaves its reason in error.
    std::fprintf(stderr, "asset_packer: %s\n", error.c_str());
    return 1;
}
