#include "engine/assets/asset_cipher.h"

#include <cstring>

namespace engine {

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

PackageCipher AssetCipher::WithKey(AssetKey key) {
    return [key](std::span<uint8_t> bytes) { Apply(bytes, key); };
}

}  // namespace engine
