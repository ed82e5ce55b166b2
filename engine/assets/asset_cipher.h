#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace engine {

using AssetKey = std::array<uint8_t, 4>;

// The game's key: the BRAWLSAND_ASSET_KEY build setting, which the packer uses as well.
AssetKey DefaultAssetKey();

// Repeating-key XOR: byte i is XORed with key[i % 4]. It is its own inverse, so the packer
// enciphers and the game deciphers with the same call.
class AssetCipher {
public:
    static void Apply(std::span<uint8_t> data, AssetKey key);
};

}  // namespace engine
