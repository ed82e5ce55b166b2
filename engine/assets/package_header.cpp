/*
 * Writes and checks the sealed package format. Sealing lays out header and payload in plain form
 * and then enciphers the whole buffer in one pass. Unsealing goes the other way in stages: the
 * header is judged on a deciphered copy, the length is compared, and only then is the buffer
 * deciphered in place and its checksum tested. The cipher must therefore treat the first kSize
 * bytes alike whether it is given them alone or with the payload.
 */
#include "engine/assets/package_header.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/core/log.h"

namespace engine {

namespace {

// Writes the lowest byte first, whatever the host's byte order: 0x01020304 in 4 bytes becomes 04
// 03 02 01. The caller makes sure that offset + bytes fits in out.
void PutLe(std::span<uint8_t> out, size_t offset, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

uint64_t GetLe(std::span<const uint8_t> in, size_t offset, int bytes) {
    uint64_t value = 0;
    // Widening before the shift is needed: a uint8_t promotes to int, which cannot be shifted by
    // the 56 bits that the last of 8 bytes takes.
    for (int i = 0; i < bytes; ++i) value |= uint64_t(in[offset + i]) << (8 * i);
    return value;
}

uint32_t Crc32(std::span<const uint8_t> data) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes a 32-bit length: feed large payloads in slices.
    constexpr size_t kSlice = size_t(1) << 30;
    // The running crc is passed back in, so slicing does not change the result. A payload of 2.5
    // GiB takes three rounds of 1, 1 and 0.5 GiB; an empty one takes none and keeps the initial
    // value.
    for (size_t i = 0; i < data.size(); i += kSlice) {
        size_t n = std::min(kSlice, data.size() - i);
        crc = crc32(crc, data.data() + i, static_cast<uInt>(n));
    }
    return static_cast<uint32_t>(crc);
}

std::string Hex32(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

// After deciphering with the wrong key the magic differs from the expected one by the XOR of the
// two keys, a pattern that repeats every four bytes; any other difference means a foreign file.
bool LooksEncipheredWithAnotherKey(std::span<const uint8_t> magic) {
    // Eight magic bytes hold a four-byte pattern exactly twice, so each difference is compared
    // with the one four places on. Differences 5A 01 00 7F 5A 01 00 7F give true; changing only
    // the last to 7E gives false. The caller asks only after a mismatch, so the differences are
    // not all zero.
    const auto& expected = PackageHeader::kMagic;
    for (size_t i = 0; i < 4; ++i)
        if ((magic[i] ^ expected[i]) != (magic[i + 4] ^ expected[i + 4])) return false;
    return true;
}

}  // namespace

std::vector<uint8_t> SealPackage(std::span<const uint8_t> payload, const PackageCipher& cipher) {
    std::vector<uint8_t> out(PackageHeader::kSize + payload.size());
    std::copy(PackageHeader::kMagic.begin(), PackageHeader::kMagic.end(), out.begin());
    PutLe(out, 8, PackageHeader::kVersion, 4);
    // Taken over the plain payload, before the cipher runs, because UnsealPackage recomputes it
    // after deciphering.
    PutLe(out, 12, Crc32(payload), 4);
    PutLe(out, 16, payload.size(), 8);
    if (!payload.empty())
        std::memcpy(out.data() + PackageHeader::kSize, payload.data(), payload.size());
    cipher(out);
    return out;
}

std::optional<PackageHeader> ReadPackageHeader(std::span<const uint8_t> bytes,
                                               const PackageCipher& cipher, std::string& error) {
    if (bytes.size() < PackageHeader::kSize) {
        error = Str("asset package is truncated: ", bytes.size(), " bytes, the header alone needs ",
                    PackageHeader::kSize);
        return std::nullopt;
    }
    // Working on a copy leaves the caller's bytes enciphered, so UnsealPackage can still decipher
    // the whole buffer afterwards in a single pass.
    std::array<uint8_t, PackageHeader::kSize> plain;
    std::copy_n(bytes.begin(), PackageHeader::kSize, plain.begin());
    cipher(plain);
    auto magic = std::span<const uint8_t>(plain).first(PackageHeader::kMagic.size());
    if (!std::equal(magic.begin(), magic.end(), PackageHeader::kMagic.begin())) {
        error = LooksEncipheredWithAnotherKey(magic)
                    ? "wrong asset package key: the header does not decipher to the package magic"
                    : "not an asset package: bad magic in the header";
        return std::nullopt;
    }
    PackageHeader header;
    header.version = static_cast<uint32_t>(GetLe(plain, 8, 4));
    header.checksum = static_cast<uint32_t>(GetLe(plain, 12, 4));
    header.payloadLength = GetLe(plain, 16, 8);
    // Tested only after the magic matched, since the other fields mean nothing until then. Any
    // version but kVersion is refused, older or newer.
    if (header.version != PackageHeader::kVersion) {
        error = Str("unsupported asset package version ", header.version,
                    " (this build reads version ", PackageHeader::kVersion, ")");
        return std::nullopt;
    }
    return header;
}

// With 1000 bytes announced, 900 held is a truncation and 1010 held means 10 unexpected bytes;
// only an exact match passes.
bool PayloadLengthMatches(const PackageHeader& header, uint64_t held, std::string& error) {
    if (header.payloadLength > held) {
        error = Str("asset package is truncated: the header announces ", header.payloadLength,
                    " payload bytes, the file holds ", held);
        return false;
    }
    if (header.payloadLength < held) {
        error = Str("asset package has ", held - header.payloadLength,
                    " unexpected bytes after its payload of ", header.payloadLength,
                    " bytes, the file holds ", held);
        return false;
    }
    return true;
}

std::optional<std::span<const uint8_t>> UnsealPackage(std::span<uint8_t> bytes,
                                                      const PackageCipher& cipher,
                                                      std::string& error) {
    const auto header = ReadPackageHeader(bytes, cipher, error);
    if (!header) return std::nullopt;
    // Cannot wrap, because ReadPackageHeader refuses anything shorter than kSize.
    const uint64_t held = bytes.size() - PackageHeader::kSize;
    if (!PayloadLengthMatches(*header, held, error)) return std::nullopt;
    // From here on bytes are changed: a checksum failure below returns nothing but leaves them
    // deciphered.
    cipher(bytes);
    std::span<const uint8_t> payload =
        std::span<const uint8_t>(bytes).subspan(PackageHeader::kSize);
    const uint32_t actual = Crc32(payload);
    if (actual != header->checksum) {
        error =
            Str("asset package is damaged: payload checksum ", Hex32(actual), " does not match ",
                Hex32(header->checksum), " in the header (", held, " payload bytes)");
        return std::nullopt;
    }
    return payload;
}

}  // namespace engine
