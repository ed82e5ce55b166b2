#pragma once

#include <string>
#include <string_view>

#include "engine/core/vector2.h"
#include "engine/render/text_style.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// The TrueType faces text is set in: DejaVu Sans, and a CJK face (WenQuanYi Micro Hei) used for
// any text holding CJK characters when it is installed. Faces open once per pixel size.
class FontLibrary {
public:
    static void SetFontFiles(std::string mainFile, std::string cjkFile);
    // Null (reported once) when the face cannot be opened.
    static TTF_Font* Get(int pixelSize, bool cjk);
    static bool HasCjkFont();
    // True when the text holds characters from the CJK blocks.
    static bool NeedsCjk(std::string_view utf8);
    // Width and height of the set text in pixels; `wrapWidth` > 0 breaks lines there.
    static Vector2 Measure(std::string_view text, int pixelSize, int wrapWidth = 0);
    // White text on transparent (tinted when drawn); null for empty text or no face. The caller
    // frees the surface.
    static SDL_Surface* Render(std::string_view text, int pixelSize, int wrapWidth,
                               HorizontalAlign align);
    // Closes every open face (tests, shutdown).
    static void CloseAll();
};

}  // namespace engine
