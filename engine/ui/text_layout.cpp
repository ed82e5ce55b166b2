/*
 * Arranges styled runs into lines and positioned pieces. Build cuts each run into words, measures
 * them with the caller's function and starts a new line when the visible part of a word would pass
 * the wrap width. Neighbouring words of the same style on a line join into one piece. Tops count
 * downwards from 0, and alignment is left to the caller.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

namespace engine {

namespace {

// A word with the spaces after it, or a line break.
struct Token {
    // A view into the run's text, so it is valid only as long as that run.
    std::string_view text;
    bool lineBreak = false;
};

std::vector<Token> Tokens(std::string_view text) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            out.push_back({text.substr(i, 1), true});
            ++i;
            continue;
        }
        // Spaces stay with the word before them: "ab  cd" gives "ab  " and "cd". Leading spaces
        // form a token of their own.
        size_t end = i;
        while (end < text.size() && text[end] != ' ' && text[end] != '\n') ++end;
        while (end < text.size() && text[end] == ' ') ++end;
        out.push_back({text.substr(i, end - i), false});
        i = end;
    }
    return out;
}

bool SameStyle(const RichTextRun& a, const RichTextRun& b) {
    return a.bold == b.bold && a.italic == b.italic && a.hasColor == b.hasColor &&
           (!a.hasColor || a.color == b.color) && a.size == b.size;
}

}  // namespace

TextLayout TextLayout::Build(const std::vector<RichTextRun>& runs, int fontSize, float wrapWidth,
                             float lineSpacing, const Measure& measure) {
    TextLayout layout;
    const float baseHeight = measure("Ag", fontSize, false).y;
    Line line;  // its width counts up to the last visible character
    float cursor = 0;
    float top = 0;
    auto endLine = [&] {
        if (line.height == 0) line.height = baseHeight;
        line.top = top;
        // Spacing stretches the step, not the line: two lines of 20 at spacing 1.5 have tops 0 and
        // 30 and a total height of 50.
        top += line.height * lineSpacing;
        layout.lines.push_back(line);
        layout.size.x = std::max(layout.size.x, line.width);
        line = Line{};
        cursor = 0;
    };
    for (const RichTextRun& run : runs) {
        const int size = run.size > 0 ? run.size : fontSize;
        for (const Token& token : Tokens(run.text)) {
            if (token.lineBreak) {
                endLine();
                continue;
            }
            const Vector2 measured = measure(token.text, size, run.bold);
            // Trailing spaces may hang past the edge.
            size_t visibleEnd = token.text.find_last_not_of(' ');
            const float visible =
                visibleEnd == std::string_view::npos
                    ? 0
                    : measure(token.text.substr(0, visibleEnd + 1), size, run.bold).x;
            // At cursor 60 with a limit of 100, a word 35 wide plus a space of 10 still fits. A
            // word wider than the limit stays on an empty line, as breaking before it would gain
            // nothing.
            if (wrapWidth > 0 && cursor > 0 && cursor + visible > wrapWidth) endLine();
            // Spaces alone don't widen the line, so they don't shift centred or right-aligned
            // text.
            if (visible > 0) line.width = cursor + visible;
            // Taken after the possible break above, so it names the line the word really lands on.
            const int lineIndex = static_cast<int>(layout.lines.size());
            Piece* last = layout.pieces.empty() ? nullptr : &layout.pieces.back();
            if (last && last->line == lineIndex && SameStyle(last->run, run)) {
                last->run.text += token.text;
                // The joined text is measured afresh because its width may differ from the sum of
                // its parts.
                last->width = measure(last->run.text, size, run.bold).x;
                last->height = std::max(last->height, measured.y);
                cursor = last->x + last->width;
            } else {
                Piece piece;
                piece.run = run;
                piece.run.text = std::string(token.text);
                piece.x = cursor;
                piece.width = measured.x;
                piece.height = measured.y;
                piece.line = lineIndex;
                layout.pieces.push_back(piece);
                cursor += measured.x;
            }
            line.height = std::max(line.height, measured.y);
        }
    }
    // Closes the last line, so even empty input has one and back() is valid. Text ending in a line
    // break gets an empty line after it.
    endLine();
    const Line& lastLine = layout.lines.back();
    layout.size.y = lastLine.top + lastLine.height;
    return layout;
}

}  // namespace engine
