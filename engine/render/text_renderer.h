#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/render/drawable.h"
#include "engine/render/text_style.h"

namespace engine {

// Text set in the world at its object's transform: `fontSize` pixels per glyph height, each pixel
// `characterSize` world units; aligned about the object's position.
class TextRenderer : public Drawable {
public:
    std::string text;
    int fontSize = 32;
    float characterSize = 0.02f;
    Color color = Color::White();
    HorizontalAlign alignment = HorizontalAlign::Center;
    VerticalAlign anchor = VerticalAlign::Middle;

    void Draw(RenderContext& context) override;
};

}  // namespace engine
