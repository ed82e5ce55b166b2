#include <gtest/gtest.h>

#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"

using namespace engine;

namespace {

// Styles are added in a fixed order: bold, italic, colour, size. The expected strings must follow
// it whatever order the tags had, so bold text at size 30 reads "[and bold|b|30]".
std::string Describe(const std::vector<RichTextRun>& runs) {
    std::string out;
    for (const RichTextRun& r : runs) {
        out += "[" + r.text;
        if (r.bold) out += "|b";
        if (r.italic) out += "|i";
        if (r.hasColor) out += "|" + r.color.ToHex();
        // A size of 0 means that the run sets none of its own, so it is left out.
        if (r.size) out += "|" + std::to_string(r.size);
        out += "]";
    }
    return out;
}

TEST(RichTextTest, MarkupSplitsTextIntoStyledRuns) {
    struct Case {
        const char* text;
        const char* runs;
    };
    // Closing a nested tag brings back the outer style, and an unclosed one lasts to the end. A
    // tag that is unknown, cut off, unmatched or has an unusable value stays in the text as
    // written; "12abc" counts as unusable although it starts with a number. Empty input gives no
    // runs at all.
    const Case cases[] = {
        {"plain", "[plain]"},
        {"a <b>bold</b> word", "[a ][bold|b][ word]"},
        {"<color=#ff0000>red</color> and <color=#00ff0080>see-through</color>",
         "[red|#ff0000ff][ and ][see-through|#00ff0080]"},
        {"<color=yellow>named</color>", "[named|#ffff00ff]"},
        {"<size=30>big <b>and bold</b></size>!", "[big |30][and bold|b|30][!]"},
        {"<b><i>both</i></b>", "[both|b|i]"},
        {"<color=#0000ff>outer <color=#ff0000>inner</color> outer</color>",
         "[outer |#0000ffff][inner|#ff0000ff][ outer|#0000ffff]"},
        {"<b>left open", "[left open|b]"},
        {"stray </b> close", "[stray </b> close]"},
        {"1 < 2 and <unknown>tag</unknown>", "[1 < 2 and <unknown>tag</unknown>]"},
        {"<color=nonsense>x</color>", "[<color=nonsense>x</color>]"},
        {"<size=0>x</size>", "[<size=0>x</size>]"},
        {"<size=12abc>x", "[<size=12abc>x]"},
        {"<b", "[<b]"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Describe(RichText::Parse(c.text)), c.runs);
    }
    EXPECT_EQ(RichText::StripTags("<b>Tap</b> <color=#ffffff>here</color>"), "Tap here");
}

// Ten pixels per character at size 10, scaled with the size; lines are as high as the size.
Vector2 FakeMeasure(std::string_view text, int size, bool bold) {
    // Bold adds one pixel per measured string, not per character.
    return {static_cast<float>(text.size()) * size + (bold ? 1 : 0), static_cast<float>(size)};
}

TEST(TextLayoutTest, WrapsAtSpacesAndBreaksAtNewlines) {
    // The arguments after the runs are the base size, the width to wrap at, the line spacing and
    // the measuring function. "aaa bbb" is 70 wide, and " ccc" would bring it to 110, past 75.
    auto layout = TextLayout::Build(RichText::Parse("aaa bbb ccc\ndd"), 10, 75, 1, FakeMeasure);
    ASSERT_EQ(layout.lines.size(), 3u);
    // "aaa " and "bbb" fit 75 (the trailing space may hang over, and does not count), "ccc" does
    // not.
    EXPECT_EQ(layout.lines[0].width, 70);
    EXPECT_EQ(layout.lines[1].width, 30);
    EXPECT_EQ(layout.lines[2].width, 20);
    EXPECT_EQ(layout.lines[2].top, 20);
    EXPECT_EQ(layout.size, Vector2(70, 30));

    // A width of 0 turns wrapping off. The spacing of 1.5 leaves the height at 10, as there is
    // just one line.
    auto unwrapped = TextLayout::Build(RichText::Parse("aaa bbb ccc"), 10, 0, 1.5f, FakeMeasure);
    EXPECT_EQ(unwrapped.lines.size(), 1u);
    EXPECT_EQ(unwrapped.size, Vector2(110, 10));
}

TEST(TextLayoutTest, StylesShareALineAndTheTallestSetsItsHeight) {
    auto layout =
        TextLayout::Build(RichText::Parse("ab<size=20>CD</size>e"), 10, 0, 1, FakeMeasure);
    ASSERT_EQ(layout.pieces.size(), 3u);
    // "ab" takes 2 x 10 and "CD" 2 x 20, so the pieces start at 0, 20 and 60.
    EXPECT_EQ(layout.pieces[1].x, 20);
    EXPECT_EQ(layout.pieces[1].width, 40);
    EXPECT_EQ(layout.pieces[2].x, 60);
    EXPECT_EQ(layout.lines[0].height, 20);

    auto words = TextLayout::Build(RichText::Parse("one two three"), 10, 0, 1, FakeMeasure);
    EXPECT_EQ(words.pieces.size(), 1u) << "words of one style merge into one piece";
    auto wide = TextLayout::Build(RichText::Parse("enormousword x"), 10, 50, 1, FakeMeasure);
    // The first word is 120 wide in a box of 50; it is neither split nor dropped, and "x" moves to
    // the next line.
    EXPECT_EQ(wide.lines.size(), 2u) << "a word wider than the box stands on its own line";
}

}  // namespace
