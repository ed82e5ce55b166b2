#include "engine/assets/asset_cipher.h"

#include <cstring>

namespace engine {

AssetKey DefaultAssetKey() {
    // A byte above 255 or a count other than four fails to compile here.
    constexpr uint8_t bytes[] = {BRAWLSAND_ASSET_KEY_BYTES};
    static_assert(sizeof(bytes) == 4, "BRAWLSAND_ASSET_KEY must hold exactly four bytes");
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

void AssetCipher::Apply(std::span<uint8_t> data, AssetKey key) {
    // Whole 8-byte words first (8 is a multiple of the key length, so the key stays in phase);
    // packages are megabytes and this runs on every start-up.
    uint8_t pattern[8];
    for (size_t i = 0; i < 8; ++i) pattern[i] = key[i % 4];
    uint64_t word;
    uint64_t mask;
    std::memcpy(&mask, pattern, 8);
    size_t i = 0;
    for (; i + 8 <= data.size(); i += 8) {
        std::memcpy(&word, data.data() + i, 8);
        word ^= mask;
        std::memcpy(data.data() + i, &word, 8);
    }
    for (; i < data.size(); ++i) data[i] ^= key[i % 4];
}

}  // namespace engine
