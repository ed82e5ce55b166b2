/*
 * Checks JsonText in both directions: parsing good and bad text, where a failure must give a null
 * value and a located message, and writing values as text that parses back to the same value.
 */
#include "engine/native/json_text.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(JsonTextTest, ParsesValidText) {
    JsonParseResult result = JsonText::Parse(R"({"a": [1, 2.5, "x"], "b": null})", "ok.json");
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.value["a"][1], 2.5);
}

struct ErrorCase {
    std::string text;
    size_t offset;
    std::string where;
};

TEST(JsonTextTest, ErrorsNameTheDocumentAndTheByteOffset) {
    const ErrorCase cases[] = {
        {R"({"a": 1,})", 8, "byte 8 (line 1, column 9)"},
        {"{\n  \"a\": tru\n}", 12, "byte 12 (line 2, column 11)"},  // the line break ends "tru"
        {R"([1, 2)", 5, "byte 5 (line 1, column 6)"},
        {"", 0, "byte 0 (line 1, column 1)"},
        // Too large for a double: nlohmann reports it as out_of_range, not as a parse_error.
        {"[1, 2e999]", 8, "byte 8 (line 1, column 9)"},
        {"{\"a\": -1.5e400}", 13, "byte 13 (line 1, column 14)"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.text);
        JsonParseResult result = JsonText::Parse(c.text, "config.json");
        EXPECT_FALSE(result.Ok());
        EXPECT_TRUE(result.value.is_null());
        EXPECT_EQ(result.errorOffset, c.offset);
        // rfind with position 0 matches only at the start, so the prefix is fixed while the
        // parser's own wording after it stays free.
        EXPECT_EQ(result.error.rfind("config.json: JSON parse error at " + c.where + ": ", 0), 0u)
            << result.error;
        EXPECT_EQ(result.error.find("[json.exception"), std::string::npos) << result.error;
    }
}

TEST(JsonTextTest, WritesCompactOrIndentedAndNeverThrowsOnBadText) {
    nlohmann::json value = {{"k", 1}};
    EXPECT_EQ(JsonText::Write(value), R"({"k":1})");
    EXPECT_EQ(JsonText::Write(value, 2), "{\n  \"k\": 1\n}");
    // 0xFF cannot occur in UTF-8, and nlohmann's default dump throws on it; here it becomes
    // U+FFFD, encoded as EF BF BD.
    EXPECT_EQ(JsonText::Write(nlohmann::json(std::string("a\xff"))), "\"a\xEF\xBF\xBD\"");
    JsonParseResult back = JsonText::Parse(JsonText::Write(value, 4), "round.json");
    EXPECT_EQ(back.value, value);
}

}  // namespace
}  // namespace engine
