#include "game/core/encypt.h"

namespace game {

const engine::AssetKey& Encypt::xorKey() {
    // A byte above 255 or a count other than four fails to compile here.
    static constexpr uint8_t bytes[] = {BRAWLSAND_ASSET_KEY_BYTES};
    static_assert(sizeof(bytes) == 4, "BRAWLSAND_ASSET_KEY must hold exactly four bytes");
    static const engine::AssetKey key = {bytes[0], bytes[1], bytes[2], bytes[3]};
    return key;
}

void Encypt::DealData(std::span<uint8_t> fileData) {
    engine::AssetCipher::Apply(fileData, xorKey());
}

}  // namespace game
