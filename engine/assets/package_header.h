#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset_cipher.h"

namespace engine {

// The plain header in front of the zip payload. All of it is enciphered with the payload, so a
// wrong key shows as a bad magic. Little-endian layout:
//   0  magic "BRWLPAK" + 0x1A    8 bytes
//   8  format version            uint32
//  12  CRC-32 of the payload     uint32
//  16  payload length in bytes   uint64
//  24  payload (a zip archive)
struct PackageHeader {
    static constexpr std::array<uint8_t, 8> kMagic = {'B', 'R', 'W', 'L', 'P', 'A', 'K', 0x1A};
    static constexpr uint32_t kVersion = 1;
    static constexpr size_t kSize = 24;

    uint32_t version = kVersion;
    uint32_t checksum = 0;
    uint64_t payloadLength = 0;
};

// Header + payload, enciphered with cipher: the bytes of a package file.
std::vector<uint8_t> SealPackage(std::span<const uint8_t> payload, const PackageCipher& cipher);

// Deciphers a copy of the first kSize bytes and checks magic and version, so a file can be judged
// before the rest of it is read. Nothing, with a message, for a short, foreign or newer header or
// a wrong key.
std::optional<PackageHeader> ReadPackageHeader(std::span<const uint8_t> bytes,
                                               const PackageCipher& cipher, std::string& error);

// Whether `held` payload bytes are what the header announces; the message names both sizes.
bool PayloadLengthMatches(const PackageHeader& header, uint64_t held, std::string& error);

// Checks magic, version and length on a copy of the header, then deciphers bytes in place (one
// pass) and checks the checksum. Returns the payload (a view into bytes) or nothing, with a message
// saying which check failed; bytes are left enciphered when the header is refused.
std::optional<std::span<const uint8_t>> UnsealPackage(std::span<uint8_t> bytes,
                                                      const PackageCipher& cipher,
                                                      std::string& error);

}  // namespace engine
