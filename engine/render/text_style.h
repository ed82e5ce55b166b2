#pragma once

#include "engine/core/color.h"

namespace engine {

enum class HorizontalAlign { Left = 0, Center = 1, Right = 2 };
enum class VerticalAlign { Top = 0, Middle = 1, Bottom = 2 };

// How screen text is drawn in its box.
struct TextStyle {
    int size = 24;  // pixels
    Color color = Color::White();
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = false;  // break lines at the box width
};

}  // namespace engine
