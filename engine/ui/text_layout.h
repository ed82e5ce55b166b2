#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vector2.h"
#include "engine/ui/rich_text.h"

namespace engine {

// Styled text broken into lines. Positions are from the top-left of the text block, y downwards.
struct TextLayout {
    struct Piece {
        RichTextRun run;  // the text and style of this piece
        float x = 0;
        float width = 0;
        float height = 0;
        int line = 0;
    };
    struct Line {
        float top = 0;
        float width = 0;
        float height = 0;
    };
    std::vector<Piece> pieces;
    std::vector<Line> lines;
    Vector2 size;

    // Width and height of `text` set at `pixelSize` (one line).
    using Measure = std::function<Vector2(std::string_view text, int pixelSize, bool bold)>;

    // Lays out `runs` (sizes of 0 take `fontSize`) breaking at spaces to stay within `wrapWidth`
    // (no wrapping when 0) and at newlines; a word wider than the whole width stands alone.
    static TextLayout Build(const std::vector<RichTextRun>& runs, int fontSize, float wrapWidth,
                            float lineSpacing, const Measure& measure);
};

}  // namespace engine
