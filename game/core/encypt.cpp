#include "game/core/encypt.h"

namespace game {

const engine::AssetKey& Encypt::xorKey() {
    static const engine::AssetKey key = engine::DefaultAssetKey();
    return key;
}

void Encypt::DealData(std::span<uint8_t> fileData) {
    engine::AssetCipher::Apply(fileData, xorKey());
}

}  // namespace game
