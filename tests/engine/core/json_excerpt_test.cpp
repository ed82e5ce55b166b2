/*
 * Checks JsonExcerpt against nlohmann's own dump: a value that fits is written whole, a longer one
 * is cut at a byte limit and followed by "...". Very large and very deep values, multi-byte
 * characters and invalid UTF-8 cover the cases where a plain dump and cut would be costly, throw
 * or split a character.
 */
#include "engine/core/json_excerpt.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace engine {
namespace {

using Json = nlohmann::json;

TEST(JsonExcerptTest, ShortValuesAreWrittenWhole) {
    const Json values[] = {
        Json(1),
        Json(-2.5),
        Json(true),
        Json(nullptr),
        Json("a \"quoted\"\n text"),
        Json::array({1, "two", Json::object()}),
        Json::parse(R"({"a": [true, null], "b": {"c": "\u00e9"}})"),
        Json(std::string(78, 'x')),  // exactly 80 with its quotes
    };
    for (const Json& value : values) {
        SCOPED_TRACE(value.dump());
        EXPECT_EQ(JsonExcerpt(value), value.dump());
    }
}

TEST(JsonExcerptTest, LongValuesAreCutAfterTheirFirst80Bytes) {
    Json numbers = Json::array();
    for (int i = 0; i < 100000; ++i) numbers.push_back(i);
    Json keyed = Json::object();
    keyed[std::string(200000, 'k')] = 1;
    const Json values[] = {
        numbers,
        Json(std::string(79, 'x')),
        Json(std::string(1000000, 'x')),
        Json(std::string(100000, '\x01')),  // every byte escapes to six
        keyed,
        Json::array({Json::object({{"a", numbers}})}),
    };
    for (const Json& value : values) {
        const std::string whole = value.dump();
        SCOPED_TRACE(whole.substr(0, 100));
        // These dumps are pure ASCII, so the cut falls exactly at the limit and a plain substr
        // gives the expected text.
        EXPECT_EQ(JsonExcerpt(value), whole.substr(0, kJsonExcerptLength) + "...");
    }
    // The limit counts bytes of output, dots excluded: "[0,1," is five.
    EXPECT_EQ(JsonExcerpt(numbers, 5), "[0,1,...");
}

TEST(JsonExcerptTest, ADeeplyNestedValueCostsNoMoreThanItsExcerpt) {
    // Built level by level: copying or writing it whole would recurse 200,000 deep.
    Json root;
    Json* inner = &root;
    for (int i = 0; i < 200000; ++i) {
        *inner = Json::object();
        // Indexing a fresh object with "a" inserts a null and returns a reference to it, which the
        // next round turns into the next object. The innermost value stays null.
        inner = &(*inner)["a"];
    }
    std::string expected;
    while (expected.size() < kJsonExcerptLength) expected += "{\"a\":";
    EXPECT_EQ(JsonExcerpt(root), expected.substr(0, kJsonExcerptLength) + "...");
}

TEST(JsonExcerptTest, CutsNeverSplitACharacterAndBadTextIsReplaced) {
    // Two-, three- and four-byte characters cut at every position.
    for (const char* character : {"\u00e9", "\u20ac", "\U0001F600"}) {
        std::string text;
        for (int i = 0; i < 40; ++i) text += character;
        for (size_t length = 1; length <= 12; ++length) {
            SCOPED_TRACE(std::string(character) + " cut at " + std::to_string(length));
            const std::string excerpt = JsonExcerpt(Json(text), length);
            ASSERT_GE(excerpt.size(), 3u);
            const std::string kept = excerpt.substr(0, excerpt.size() - 3);
            EXPECT_LE(kept.size(), length);
            // With the three-byte character and a limit of 5, the opening quote and one character
            // make 4 bytes. Another would make 7, so 4 is the most that fits.
            EXPECT_GT(kept.size() + strlen(character), length) << "no more is dropped than needed";
            EXPECT_EQ(excerpt.substr(excerpt.size() - 3), "...");
            // dump throws on invalid UTF-8, so a character cut in half would show up here.
            EXPECT_NO_THROW((void)Json(kept).dump()) << "the excerpt is valid UTF-8";
        }
    }
    // The stray byte becomes U+FFFD, which is EF BF BD in UTF-8.
    EXPECT_EQ(JsonExcerpt(Json("a\xff")), "\"a\xEF\xBF\xBD\"");
    EXPECT_NO_THROW((void)JsonExcerpt(Json::object({{"\xc3", "\xe2\x82"}})));
}

}  // namespace
}  // namespace engine
