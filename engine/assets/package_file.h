#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_cipher.h"

namespace engine {

// Far above any real package; a forged header cannot make start-up allocate gigabytes.
constexpr uint64_t kMaxPackageBytes = uint64_t(1) << 30;

// The bytes of a package file, still enciphered. Its header is read, deciphered (a copy) and
// checked first, and the rest only when the file is a regular file of exactly the size the header
// announces (at most kMaxPackageBytes); so a folder, a device, a FIFO or a huge foreign file is
// refused without reading it. Nothing, with a message naming the file, otherwise.
std::optional<std::vector<uint8_t>> ReadPackageFile(const std::filesystem::path& file,
                                                    const PackageCipher& cipher,
                                                    std::string& error);

}  // namespace engine
