/*
 * Checks that AssetCipher::Apply XORs a buffer in place with a four-byte key that repeats from the
 * buffer's first byte. Fixed vectors pin the order of the key bytes, and a plain byte loop is the
 * reference for further lengths, zero included. A second pass with the same key must restore the
 * input.
 */
#include "engine/assets/asset_cipher.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/assets/package_test_util.h"

namespace engine {
namespace {

constexpr AssetKey kKey = {0x11, 0x22, 0x44, 0x88};

TEST(AssetCipher, FiveBytesUseKeyBytesZeroToThreeThenZero) {
    std::vector<uint8_t> data = {0x00, 0x00, 0x00, 0x00, 0x00};
    AssetCipher::Apply(data, kKey);
    EXPECT_EQ(data, (std::vector<uint8_t>{0x11, 0x22, 0x44, 0x88, 0x11}));

    // Nonzero input shows the XOR itself: 0x03 ^ 0x44 = 0x47, and the fifth byte wraps to key byte
    // 0, 0x05 ^ 0x11 = 0x14.
    std::vector<uint8_t> text = {0x01, 0x02, 0x03, 0x04, 0x05};
    AssetCipher::Apply(text, kKey);
    EXPECT_EQ(text, (std::vector<uint8_t>{0x10, 0x20, 0x47, 0x8C, 0x14}));
}

// Lengths around the 8-byte word loop and its byte tail, against the plain definition.
TEST(AssetCipher, MatchesByteDefinitionAndIsItsOwnInverse) {
    for (size_t length : {0u, 1u, 3u, 4u, 5u, 7u, 8u, 9u, 12u, 15u, 16u, 17u, 63u, 1000u}) {
        SCOPED_TRACE(length);
        const std::vector<uint8_t> plain = test::RandomBytes(length, static_cast<uint32_t>(length));
        std::vector<uint8_t> expected = plain;
        for (size_t i = 0; i < expected.size(); ++i) expected[i] ^= kKey[i % 4];

        std::vector<uint8_t> data = plain;
        AssetCipher::Apply(data, kKey);
        EXPECT_EQ(data, expected);
        AssetCipher::Apply(data, kKey);
        EXPECT_EQ(data, plain);
    }
}

TEST(AssetCipher, WorksOnASubspanFromItsOwnFirstByte) {
    // The key starts over at the subspan: index 3 gets 0x11 rather than 0x88, and the bytes
    // outside indices 3 to 7 stay zero.
    std::vector<uint8_t> data(10, 0);
    AssetCipher::Apply(std::span<uint8_t>(data).subspan(3, 5), kKey);
    EXPECT_EQ(data, (std::vector<uint8_t>{0, 0, 0, 0x11, 0x22, 0x44, 0x88, 0x11, 0, 0}));
}

}  // namespace
}  // namespace engine
