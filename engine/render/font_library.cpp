/*
 * Opens TrueType faces on demand, keeps them in one process-wide state keyed by pixel size and
 * face, and measures or renders UTF-8 text with them. Measure and Render choose the face by
 * scanning the text for CJK code points, then go through Get, which opens or reuses it.
 * SetFontFiles and CloseAll close the open faces, so a TTF_Font pointer obtained earlier must not
 * be used after either call.
 */
#include "engine/render/font_library.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/sdl_video.h"

namespace engine {

namespace {

struct FontState {
    std::string mainFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string cjkFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    // A null value records a failed open, so that size is not tried again until the faces are
    // closed.
    std::map<std::pair<int, bool>, TTF_Font*> open;
    bool reported[2] = {false, false};
    // -1 means not probed yet, 0 missing, 1 present.
    int cjkAvailable = -1;

    ~FontState() { Close(); }
    void Close() {
        for (auto& [key, font] : open)
            if (font) TTF_CloseFont(font);
        open.clear();
    }
};

FontState& State() {
    static FontState state;
    return state;
}

constexpr int kMaxPixelSize = 512;

// Decodes one UTF-8 sequence; malformed bytes count as single characters.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the number of bytes that follow: 0xE4 gives 2, so E4 B8 AD decodes to
    // 0x4E2D.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    uint32_t cp = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : extra == 1 ? c & 0x1F : c;
    ++i;
    // The size check stops a sequence cut off at the end of the text from reading past it.
    for (int k = 0; k < extra && i < s.size(); ++k, ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return cp;
}

}  // namespace

void FontLibrary::SetFontFiles(std::string mainFile, std::string cjkFile) {
    FontState& s = State();
    s.Close();
    s.mainFile = std::move(mainFile);
    s.cjkFile = std::move(cjkFile);
    s.reported[0] = s.reported[1] = false;
    s.cjkAvailable = -1;
}

TTF_Font* FontLibrary::Get(int pixelSize, bool cjk) {
    FontState& s = State();
    if (!SdlVideo::EnsureTtf()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    // Falls back before the key is built, so CJK requests without that face share the main face's
    // entries.
    if (cjk && !HasCjkFont()) cjk = false;
    auto key = std::make_pair(pixelSize, cjk);
    if (auto it = s.open.find(key); it != s.open.end()) return it->second;
    const std::string& file = cjk ? s.cjkFile : s.mainFile;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font && !s.reported[cjk]) {
        s.reported[cjk] = true;
        Log::Error(Str("font '", file, "' could not be opened: ", TTF_GetError()));
    }
    s.open[key] = font;
    return font;
}

bool FontLibrary::HasCjkFont() {
    FontState& s = State();
    if (s.cjkAvailable < 0) {
        // Tests that the file opens for reading, not that it holds a usable font.
        SDL_RWops* probe = SDL_RWFromFile(s.cjkFile.c_str(), "rb");
        s.cjkAvailable = probe ? 1 : 0;
        if (probe) SDL_RWclose(probe);
    }
    return s.cjkAvailable == 1;
}

bool FontLibrary::NeedsCjk(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        const uint32_t cp = NextCodepoint(utf8, i);
        if ((cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
            (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
            (cp >= 0x20000 && cp <= 0x2FA1F))
            return true;
    }
    return false;
}

Vector2 FontLibrary::Measure(std::string_view text, int pixelSize, int wrapWidth) {
    if (text.empty()) return {0, 0};
    TTF_Font* font = Get(pixelSize, NeedsCjk(text));
    if (!font) return {0, 0};
    // Wrapped text is measured by rendering it, so the line breaks match those of Render, at the
    // cost of a full render per call.
    if (wrapWidth > 0) {
        SDL_Surface* s = Render(text, pixelSize, wrapWidth, HorizontalAlign::Left);
        if (!s) return {0, 0};
        Vector2 size(static_cast<float>(s->w), static_cast<float>(s->h));
        SDL_FreeSurface(s);
        return size;
    }
    int widest = 0, lines = 0;
    size_t start = 0;
    // With <=, a trailing newline counts as one more line: for "a\n" (size 2) start reaches 2 and
    // a second, empty line is added.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        int w = 0, h = 0;
        if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &w, &h);
        widest = std::max(widest, w);
        ++lines;
        start = end + 1;
    }
    return {static_cast<float>(widest), static_cast<float>(lines * TTF_FontLineSkip(font))};
}

SDL_Surface* FontLibrary::Render(std::string_view text, int pixelSize, int wrapWidth,
                                 HorizontalAlign align) {
    if (text.empty()) return nullptr;
    TTF_Font* font = Get(pixelSize, NeedsCjk(text));
    if (!font) return nullptr;
    const int wrapped = align == HorizontalAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                        : align == HorizontalAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                          : TTF_WRAPPED_ALIGN_LEFT;
    // The alignment is kept on the shared font, so it has to be set before each render.
    TTF_SetFontWrappedAlign(font, wrapped);
    const std::string copy(text);
    // Clamping at 0 keeps a negative width from becoming a huge unsigned one; 0 breaks only at
    // newlines.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, copy.c_str(), SDL_Color{255, 255, 255, 255},
                                       static_cast<Uint32>(std::max(0, wrapWidth)));
    if (!surface) Log::Error(Str("text could not be set: ", TTF_GetError()));
    return surface;
}

void FontLibrary::CloseAll() {
    State().Close();
}

}  // namespace engine
