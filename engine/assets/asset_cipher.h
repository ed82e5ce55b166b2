#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace engine {

using AssetKey = std::array<uint8_t, 4>;

// How a package file's bytes are enciphered: it turns them, counted from the file's first byte,
// from plain to enciphered and back in place, so one call does both. The engine holds no key; the
// game and the packer bring their cipher.
using PackageCipher = std::function<void(std::span<uint8_t> bytes)>;

// Repeating-key XOR: byte i is XORed with key[i % 4]. It is its own inverse, so the packer
// enciphers and the game deciphers with the same call.
class AssetCipher {
public:
    static void Apply(std::span<uint8_t> data, AssetKey key);
    // Apply with a fixed key, as a package cipher.
    static PackageCipher WithKey(AssetKey key);
};

}  // namespace engine
