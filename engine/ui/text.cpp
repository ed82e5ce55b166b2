/*
 * Sets a label's text and draws it. LayoutFor turns the text into runs, has TextLayout::Build
 * arrange them with the shared measure function, and keeps the result until one of its inputs
 * changes. Drawing and preferred sizes read those cached layouts; alignment, truncation and the
 * transform are applied in Draw, so changing them needs no new layout.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/core/affine2d.h"
#include "engine/core/game_object.h"
#include "engine/render/canvas2d.h"
#include "engine/render/font_library.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

Vector2 FontMeasure(std::string_view text, int pixelSize, bool bold) {
    Vector2 size = FontLibrary::Measure(text, pixelSize);
    // Text measured without height still gets the height of a normal line.
    if (size.y == 0) size.y = FontLibrary::Measure("Ag", pixelSize).y;
    // Bold is drawn twice, a pixel apart.
    if (bold && size.x > 0) size.x += 1;
    return size;
}

TextLayout::Measure& MeasureSlot() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static TextLayout::Measure measure = FontMeasure;
    return measure;
}

}  // namespace

void Text::SetMeasure(TextLayout::Measure measure) {
    // An empty function restores FontMeasure. The measure isn't among the inputs the cache
    // compares, so set it before labels are laid out.
    MeasureSlot() = measure ? std::move(measure) : TextLayout::Measure(FontMeasure);
}

const TextLayout::Measure& Text::measure() {
    return MeasureSlot();
}

const TextLayout& Text::LayoutFor(float wrapWidth) const {
    // Two slots keep a preferred width query and a wrapped draw from throwing out each other's
    // layout.
    Cache& c = wrapWidth > 0 ? wrapped_ : unwrapped_;
    // Any new field that affects the layout must be compared here and stored below. The cache's
    // initial width of -1 matches no request, so the first call builds.
    if (c.text != text || c.fontSize != fontSize || c.fontStyle != static_cast<int>(fontStyle) ||
        c.richText != richText || c.lineSpacing != lineSpacing || c.wrapWidth != wrapWidth) {
        std::vector<RichTextRun> runs;
        if (richText) {
            runs = RichText::Parse(text);
        } else if (!text.empty()) {
            runs.push_back(RichTextRun{text});
        }
        const bool bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
        // The font style can only add bold; markup can't take it away.
        for (RichTextRun& run : runs) run.bold |= bold;
        c.layout = TextLayout::Build(runs, fontSize, wrapWidth, lineSpacing, measure());
        c.text = text;
        c.fontSize = fontSize;
        c.fontStyle = static_cast<int>(fontStyle);
        c.richText = richText;
        c.lineSpacing = lineSpacing;
        c.wrapWidth = wrapWidth;
    }
    return c.layout;
}

const TextLayout& Text::layout() const {
    RectTransform* rt = rectTransform();
    const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap && rt;
    // At least 1, because a width of 0 means no wrapping to LayoutFor and Build.
    return LayoutFor(wrap ? std::max(1.0f, rt->rect().width) : 0);
}

float Text::preferredWidth() const {
    return text.empty() ? 0 : LayoutFor(0).size.x;
}

float Text::preferredHeight() const {
    // The height depends on the rectangle's present width when wrapping. Empty text is handled
    // apart because Build gives even that one line.
    return text.empty() ? 0 : layout().size.y;
}

float Text::LayoutPreferred(int axis) const {
    return axis == 0 ? preferredWidth() : preferredHeight();
}

void Text::Draw(Canvas2D& canvas, const Color& drawColor) {
    RectTransform* rt = rectTransform();
    if (!rt || text.empty() || drawColor.a <= 0) return;
    const TextLayout& l = layout();
    const Rect box = rt->rect();

    // Lines that fit whole when truncating.
    size_t lineCount = l.lines.size();
    if (verticalOverflow == VerticalWrapMode::Truncate) {
        lineCount = 0;
        while (lineCount < l.lines.size() &&
               l.lines[lineCount].top + l.lines[lineCount].height <= box.height + 0.5f)
            ++lineCount;
    }
    if (lineCount == 0) return;
    const float usedHeight = l.lines[lineCount - 1].top + l.lines[lineCount - 1].height;
    // Only the lines shown are aligned: 40 used of 50, set in the middle, starts 5 below the top
    // edge.
    const float top = box.yMax() - (box.height - usedHeight) * VerticalFraction(alignment);
    const float hFraction = HorizontalFraction(alignment);

    // Drawn in the rectangle's own space, so scale and rotation apply to the glyphs too.
    const Matrix4x4& m = transform()->localToWorldMatrix();
    canvas.PushTransform(Affine2D{m(0, 0), m(1, 0), m(0, 1), m(1, 1), m(0, 3), m(1, 3)});
    for (const TextLayout::Piece& piece : l.pieces) {
        // Pieces are stored in line order, so the first one past the limit ends the drawing.
        if (static_cast<size_t>(piece.line) >= lineCount) break;
        const TextLayout::Line& line = l.lines[piece.line];
        const float x = box.xMin() + (box.width - line.width) * hFraction + piece.x;
        // Line tops count downwards while the box's y runs upwards, hence the subtraction.
        const float bottom = top - line.top - line.height;
        TextStyle style;
        style.size = piece.run.size > 0 ? piece.run.size : fontSize;
        // Markup replaces the colour but its alpha is multiplied by the label's, so coloured parts
        // fade along with the rest.
        style.color = piece.run.hasColor ? Color(piece.run.color.r, piece.run.color.g,
                                                 piece.run.color.b, piece.run.color.a * drawColor.a)
                                         : drawColor;
        style.vertical = VerticalAlign::Bottom;
        const Rect at(x, bottom, piece.width, line.height);
        canvas.DrawText(piece.run.text, at, style);
        if (piece.run.bold)
            canvas.DrawText(piece.run.text, Rect(x + 1, bottom, piece.width, line.height), style);
    }
    canvas.PopTransform();
}

}  // namespace engine
