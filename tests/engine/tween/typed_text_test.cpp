/*
 * Checks the helpers that reveal a text one visible character at a time. TypedTextLength gives the
 * number of steps a text has and TypedTextPrefix the text shown after a given step, so the last
 * test feeds the first into the second. With the rich flag off, tags are counted and cut like any
 * other characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/typed_text.h"

using namespace engine;

namespace {

TEST(TypedTextTest, LengthCountsCodePointsAndSkipsTags) {
    struct Case {
        const char* text;
        bool rich;
        size_t length;
    };
    const Case cases[] = {
        {"", true, 0},
        {"héllo", true, 5},
        {"日本語", true, 3},
        {"ok 👍", true, 4},
        {"<b>ab</b>c", true, 3},
        {"<b>ab</b>c", false, 10},
        {"<color=#ff0000>red</color>", true, 3},
        {"a < b", true, 5},   // not a tag
        {"<3 you", true, 6},  // not a tag either
        {"<unclosed", true, 9},
        {"x<quad size=2/>y", true, 2},  // self-closing
        {"\xff\xfe", true, 2},          // stray bytes count one each
        {"\xe6\x97", true, 2},          // truncated sequence
    };
    for (const Case& c : cases) EXPECT_EQ(TypedTextLength(c.text, c.rich), c.length) << c.text;
}

// Tags still open at the cut are closed in reverse order of opening, so a prefix is well formed by
// itself. Zero visible characters give an empty string without an empty tag pair, and a count past
// the end gives the whole text.
TEST(TypedTextTest, PrefixKeepsTagsWholeAndClosesThem) {
    struct Case {
        const char* text;
        size_t visible;
        bool rich;
        const char* expected;
    };
    const Case cases[] = {
        {"<b>ab</b>c", 0, true, ""},
        {"<b>ab</b>c", 1, true, "<b>a</b>"},
        {"<b>ab</b>c", 2, true, "<b>ab</b>"},
        {"<b>ab</b>c", 3, true, "<b>ab</b>c"},
        {"<b>ab</b>c", 99, true, "<b>ab</b>c"},
        {"<b>ab</b>c", 2, false, "<b"},
        {"<size=40><color=#fff>hi</color> there</size>", 1, true,
         "<size=40><color=#fff>h</color></size>"},
        {"<size=40><color=#fff>hi</color> there</size>", 4, true,
         "<size=40><color=#fff>hi</color> t</size>"},
        {"日本語", 2, true, "日本"},
        {"héllo", 2, true, "hé"},
        {"a < b", 3, true, "a <"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypedTextPrefix(c.text, c.visible, c.rich), c.expected)
            << c.text << " " << c.visible;
}

TEST(TypedTextTest, EveryPrefixOfMultiByteTextIsWholeCharacters) {
    const std::string text = "Zäh 日本 👍!";
    const size_t n = TypedTextLength(text, true);
    std::string previous;
    for (size_t k = 0; k <= n; ++k) {
        const std::string p = TypedTextPrefix(text, k, true);
        EXPECT_EQ(TypedTextLength(p, true), k);
        EXPECT_EQ(text.compare(0, p.size(), p), 0);  // a byte prefix of the text
        // Each step must add at least one byte. At k = 0 both strings are empty, so the extra 1
        // turns 0 > 0 into 1 > 0.
        EXPECT_GT(p.size() + (k == 0), previous.size());
        previous = p;
    }
}

}  // namespace
