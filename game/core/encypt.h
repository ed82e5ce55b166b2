#pragma once

#include <cstdint>
#include <span>

#include "engine/assets/asset_cipher.h"

namespace game {

// The asset package's cipher: a repeating 4-byte XOR with the game's key (the BRAWLSAND_ASSET_KEY
// build setting, the one the packer enciphers with). Its own inverse. The package is opened with
// DealData as its cipher, so this is the one pass that deciphers it.
class Encypt {
public:
    static const engine::AssetKey& xorKey();
    // Byte j is XORed with key byte j mod 4, in place.
    static void DealData(std::span<uint8_t> fileData);
};

}  // namespace game
