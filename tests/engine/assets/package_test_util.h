/*
 * Helpers shared by the asset package tests: they make repeatable sample assets, pack them, open
 * the result and provide a folder on disk. Data flows from SampleFiles through Pack to sealed
 * bytes, which a test can open directly with OpenOrFail or put in a file with TempFolder::Write.
 * Pack, Cipher and OpenOrFail default to the same key, so their results fit together unless a test
 * passes another one.
 */
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_package.h"
#include "tools/asset_packer/asset_packer.h"

namespace engine::test {

// Any key works for the engine, which holds none: the game and the packer bring theirs.
constexpr AssetKey kKey = {0x3C, 0xA5, 0x19, 0x7E};
inline PackageCipher Cipher(AssetKey key = kKey) {
    return AssetCipher::WithKey(key);
}

inline std::vector<uint8_t> Bytes(std::string_view text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

inline std::vector<uint8_t> RandomBytes(size_t count, uint32_t seed) {
    // The standard fixes the sequence of mt19937 for a given seed, so the same count and seed give
    // the same bytes on every run and platform.
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(count);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    return bytes;
}

// One asset of each type, a compressible one and an incompressible one among them.
inline std::vector<tools::PackFile> SampleFiles() {
    std::string catalogue = "{\"isDebug\": false, \"allPeople\": [";
    // Ten ids repeated over 2000 entries of 13 characters make about 26 KB of text that compresses
    // well. Each entry ends in a comma, so the empty object added after the loop is what keeps the
    // array valid JSON.
    for (int i = 0; i < 2000; ++i) catalogue += "{\"ID\": \"P" + std::to_string(i % 10) + "\"},";
    catalogue += "{}]}";
    return {
        {"sprites/fighters/head_red.png", RandomBytes(4096, 1)},
        {"sounds/hit.wav", RandomBytes(1500, 2)},
        {"templates/fighters/Soldier.json", Bytes("{\"name\": \"Soldier\"}")},
        {"scenes/Main.json", Bytes("{\"name\": \"Main\"}")},
        {"catalogue.json", Bytes(catalogue)},
        {"lang/EN.json", Bytes("{\"hello\": \"Hello\"}")},
    };
}

inline std::vector<uint8_t> Pack(std::vector<tools::PackFile> files, AssetKey key = kKey) {
    std::string error;
    auto bytes = tools::AssetPacker::Pack(std::move(files), key, error);
    // A failed pack is recorded without stopping the test, and the caller goes on with an empty
    // vector.
    EXPECT_TRUE(bytes) << error;
    return bytes ? *bytes : std::vector<uint8_t>{};
}

inline std::unique_ptr<AssetPackage> OpenOrFail(std::vector<uint8_t> bytes, AssetKey key = kKey) {
    std::string error;
    auto package = AssetPackage::Open(std::move(bytes), Cipher(key), error);
    // The result is null after a failure, so a caller has to check it before use.
    EXPECT_TRUE(package) << error;
    return package;
}

// A fresh folder below the test temp folder, removed with the object.
class TempFolder {
public:
    explicit TempFolder(const std::string& name)
        : path_(std::filesystem::path(::testing::TempDir()) /
                ("brawlsand_assets_" + std::to_string(::getpid()) + "_" + name)) {
        // The process id in the name keeps test processes running side by side apart. Clearing the
        // folder first removes what an earlier process with the same id may have left; two live
        // objects with the same name would share one folder.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // Destructors must not throw, so the overload that reports through an error code is used
        // and a failed removal is ignored. Links inside the folder are removed themselves, not
        // followed.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

    void Write(const std::string& relative, const std::vector<uint8_t>& data) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        // Opening this way empties an existing file, so a shorter write leaves no old tail. The
        // stream closes on return, so the caller then finds the data in the file.
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data.data()),
                  static_cast<std::streamsize>(data.size()));
    }

private:
    std::filesystem::path path_;
};

}  // namespace engine::test
