/*
 * Pins the nesting limit of JsonReader and the error that reports it. Lists and Objects generate
 * text of an exact depth, so the tests can compute which byte holds the first bracket past the
 * limit and compare it with the reported offset, line and column. The last test holds
 * ParseOrDiscarded to the same verdicts as Parse.
 */
#include "engine/core/json_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

constexpr int kLimit = JsonReader::kMaxDepth;

std::string Lists(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

std::string Objects(int depth) {
    // Each level adds the five bytes {"a": so the brace that opens level n, counted from 0, sits
    // at byte n * 5. With a limit of 256 the first refused brace is at byte 1280.
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    return text + "0" + std::string(depth, '}');
}

struct DepthCase {
    const char* name;
    std::string text;
    bool refused;
    size_t offset;  // of the bracket that goes too deep
};

TEST(JsonReaderTest, NestingIsBoundedBeforeAnyValueIsBuilt) {
    // The text is a list holding one string: an escaped quote, then 1000 brackets. Taking that
    // quote for the string's end would count the brackets as nesting.
    const std::string quoteInside = "[\"\\\"" + std::string(1000, '[') + "\"]";
    // Offsets follow from the brackets already open. In the escaped backslash case the prefix is 6
    // bytes and its list uses one level, so the inner bracket number kLimit is refused, at 6 +
    // kLimit - 1 = kLimit + 5. The siblings case passes because depth counts open brackets, not
    // their total.
    const DepthCase cases[] = {
        {"lists at the limit", Lists(kLimit), false, 0},
        {"objects at the limit", Objects(kLimit), false, 0},
        {"lists one deeper", Lists(kLimit + 1), true, kLimit},
        {"objects one deeper", Objects(kLimit + 1), true, kLimit * 5},
        {"lists far too deep", Lists(50000), true, kLimit},
        {"objects far too deep", Objects(50000), true, kLimit * 5},
        {"unclosed and far too deep", std::string(100000, '['), true, kLimit},
        {"brackets inside a string", "[\"" + std::string(1000, '[') + "\"]", false, 0},
        {"an escaped quote does not end a string", quoteInside, false, 0},
        // `"\\"` ends at its third quote: the lists after it count.
        {"an escaped backslash before a quote", "[\"\\\\\"," + Lists(kLimit) + "]", true,
         kLimit + 5},
        // Closing brackets without openers must not hide nesting after them.
        {"stray closers first", std::string(1000, ']') + Lists(kLimit + 1), true, 1000 + kLimit},
        {"siblings side by side", "[" + Lists(kLimit - 1) + "," + Lists(kLimit - 1) + "]", false,
         0},
    };
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(c.name);
        JsonParseResult result = JsonReader::Parse(c.text, "deep.json");
        if (!c.refused) {
            EXPECT_TRUE(result.Ok()) << result.error;
            continue;
        }
        EXPECT_FALSE(result.Ok());
        EXPECT_TRUE(result.value.is_null());
        EXPECT_EQ(result.errorOffset, c.offset);
        // These texts have no line breaks, so the column is the offset plus one.
        EXPECT_EQ(result.error, "deep.json: JSON nested deeper than 256 levels at byte " +
                                    std::to_string(c.offset) + " (line 1, column " +
                                    std::to_string(c.offset + 1) + ")");
    }
}

TEST(JsonReaderTest, TooDeepNamesTheLineAndColumn) {
    const std::string text = "{\n  \"a\": " + Lists(kLimit) + "\n}";
    JsonParseResult result = JsonReader::Parse(text, "scene.json");
    EXPECT_EQ(result.errorOffset, 9u + kLimit - 1);
    EXPECT_EQ(result.error, "scene.json: JSON nested deeper than 256 levels at byte " +
                                std::to_string(9 + kLimit - 1) + " (line 2, column " +
                                std::to_string(8 + kLimit - 1) + ")");
}

TEST(JsonReaderTest, ParseOrDiscardedDiscardsWhatParseRefuses) {
    struct Case {
        std::string text;
        bool discarded;
    };
    // The text "null" is a valid value and must not be confused with a discarded one, while empty
    // text is refused. 1e999 is well-formed but too large for a double, so it is refused too.
    const Case cases[] = {
        {R"({"a": [1, 2]})", false}, {"null", false},
        {Lists(kLimit), false},      {Lists(kLimit + 1), true},
        {Objects(50000), true},      {R"({"a": )", true},
        {"[1e999]", true},           {"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        nlohmann::json value = JsonReader::ParseOrDiscarded(c.text);
        EXPECT_EQ(value.is_discarded(), c.discarded);
        EXPECT_EQ(value.is_discarded(), !JsonReader::Parse(c.text, "x").Ok());
    }
    EXPECT_EQ(JsonReader::ParseOrDiscarded(R"({"a": [1, 2]})")["a"][1], 2);
}

}  // namespace
}  // namespace engine
