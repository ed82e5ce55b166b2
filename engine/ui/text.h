#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/text_layout.h"

namespace engine {

// A label set in TrueType text inside its rectangle: `fontSize` pixels (canvas units), placed by
// `alignment`, wrapped at the rectangle's width unless horizontal overflow is allowed, and cut to
// whole lines that fit its height when vertical overflow is truncated. With `richText` the markup
// of RichText styles parts of it (so a typewriter that keeps tags whole can reveal it bit by bit).
// Its preferred layout size is the size of the set text.
class Text : public Graphic {
public:
    enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
    enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
    enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    float lineSpacing = 1;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;

    void SetText(std::string value) { text = std::move(value); }
    // The text as laid out for the current rectangle (for tests and custom drawing).
    const TextLayout& layout() const;
    float preferredWidth() const;
    float preferredHeight() const;

    float LayoutPreferred(int axis) const override;
    void Draw(Canvas2D& canvas, const Color& drawColor) override;

    // How text is measured; tests without fonts may replace it.
    static void SetMeasure(TextLayout::Measure measure);
    static const TextLayout::Measure& measure();

private:
    const TextLayout& LayoutFor(float wrapWidth) const;

    struct Cache {
        std::string text;
        int fontSize = -1;
        int fontStyle = -1;
        bool richText = false;
        float lineSpacing = 0;
        float wrapWidth = -1;
        TextLayout layout;
    };
    // Unwrapped (preferred width) and wrapped at the rectangle (drawing, preferred height).
    mutable Cache unwrapped_;
    mutable Cache wrapped_;
};

}  // namespace engine
