#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

// A stretch of text in one style. Colour and size are only set where markup sets them; the text
// component supplies its own otherwise.
struct RichTextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    bool hasColor = false;
    Color color;
    int size = 0;  // 0: the text's own size
};

// Markup for labels: <b>, <i>, <color=#rrggbb[aa]> or <color=name>, <size=N>, each closed by its
// closing tag. A tag that is malformed, unknown or closes nothing shows as written; one left open
// runs to the end.
class RichText {
public:
    static std::vector<RichTextRun> Parse(std::string_view text);
    // The text without its markup.
    static std::string StripTags(std::string_view text);
};

}  // namespace engine
