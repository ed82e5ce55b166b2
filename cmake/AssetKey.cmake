# The game's asset key reaches the game and the packer through the target brawlsand_asset_key,
# which defines BRAWLSAND_ASSET_KEY_BYTES for whoever links it; the engine holds no key. A mismatch
# would only show at start-up, so a malformed value stops the configure step instead.
string(REPLACE " " "" brawlsand_asset_key_bytes "${BRAWLSAND_ASSET_KEY}")
set(byte_re "(0[xX][0-9A-Fa-f][0-9A-Fa-f]?|[0-9][0-9]?[0-9]?)")
if(NOT brawlsand_asset_key_bytes MATCHES "^${byte_re},${byte_re},${byte_re},${byte_re}$")
    message(FATAL_ERROR
        "BRAWLSAND_ASSET_KEY must be four comma-separated bytes such as 0x42,0x52,0x57,0x4C "
        "(got '${BRAWLSAND_ASSET_KEY}')")
endif()
add_library(brawlsand_asset_key INTERFACE)
target_compile_definitions(brawlsand_asset_key
    INTERFACE "BRAWLSAND_ASSET_KEY_BYTES=${brawlsand_asset_key_bytes}")
