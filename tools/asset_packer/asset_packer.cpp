/*
 * Turns an asset folder into the bytes of one sealed package. Collect reads the files that belong
 * in it, Pack checks their names and zips them in path order before sealing the archive with the
 * key, and PackFolder chains the two. Failures come back as an empty optional with the reason in
 * error.
 */
#include "tools/asset_packer/asset_packer.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/assets/asset_index.h"
#include "engine/assets/package_header.h"
#include "engine/core/log.h"
#include "tools/asset_packer/zip_writer.h"

namespace tools {

namespace fs = std::filesystem;

namespace {

bool IsLeftOut(const fs::path& path) {
    const std::string name = path.filename().string();
    // Run scripts are read by path (--script), never from the package.
    return name.empty() || name.front() == '.' || path.extension() == ".md" ||
           path.extension() == ".script";
}

bool ReadFile(const fs::path& file, std::vector<uint8_t>& data, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (in) {
        data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in.bad()) return true;
    }
    error = engine::Str("cannot read ", file);
    return false;
}

}  // namespace

std::optional<std::vector<PackFile>> AssetPacker::Collect(const fs::path& root,
                                                          std::string& error) {
    // The error_code overloads keep file system failures from throwing, so they can be returned
    // through error.
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        error = engine::Str("asset folder ", root, " does not exist or is not a folder");
        return std::nullopt;
    }
    std::vector<PackFile> files;
    fs::recursive_directory_iterator it(root, ec), end;
    // A failed increment sets ec and ends the loop, so ec is checked again afterwards; otherwise a
    // partial list would pass for a complete one.
    for (; !ec && it != end; it.increment(ec)) {
        if (IsLeftOut(it->path())) {
            // Skipping a folder's own entry would still visit its contents. This keeps out a file
            // such as ".notes/a.json", whose own name has no leading dot.
            if (it->is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(ec)) continue;
        // Makes the name relative to root with '/' on every platform: "assets/scenes/a.json" below
        // "assets" becomes "scenes/a.json".
        PackFile file{it->path().lexically_relative(root).generic_string(), {}};
        if (!ReadFile(it->path(), file.data, error)) return std::nullopt;
        files.push_back(std::move(file));
    }
    if (ec) {
        error = engine::Str("cannot list asset folder ", root, ": ", ec.message());
        return std::nullopt;
    }
    std::sort(files.begin(), files.end(),
              [](const PackFile& a, const PackFile& b) { return a.path < b.path; });
    return files;
}

engine::AssetKey AssetPacker::BuildKey() {
    // A byte above 255 or a count other than four fails to compile here.
    constexpr uint8_t bytes[] = {BRAWLSAND_ASSET_KEY_BYTES};
    static_assert(sizeof(bytes) == 4, "BRAWLSAND_ASSET_KEY must hold exactly four bytes");
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

std::optional<std::vector<uint8_t>> AssetPacker::Pack(std::vector<PackFile> files,
                                                      engine::AssetKey key, std::string& error) {
    // Callers may pass files in any order, and the zip keeps the order of its Add calls, so
    // sorting here makes the bytes independent of that order.
    std::sort(files.begin(), files.end(),
              [](const PackFile& a, const PackFile& b) { return a.path < b.path; });
    engine::AssetIndex index;
    ZipWriter zip;
    // The index serves only as a check here. It comes first, so a name it refuses never reaches
    // the zip.
    for (const PackFile& file : files)
        if (!index.Add(file.path, error) || !zip.Add(file.path, file.data, error))
            return std::nullopt;
    return engine::SealPackage(zip.Finish(), engine::AssetCipher::WithKey(key));
}

std::optional<std::vector<uint8_t>> AssetPacker::PackFolder(const fs::path& root,
                                                            engine::AssetKey key,
                                                            std::string& error) {
    auto files = Collect(root, error);
    if (!files) return std::nullopt;
    return Pack(std::move(*files), key, error);
}

}  // namespace tools
